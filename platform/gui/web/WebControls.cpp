// The library's controls on the DOM: a form is a positioned <main> of its
// client size, a label a <span>, a box an <input>, a button a <button>, a
// group box a <div role="group"> with a frame and a title. Design-time
// pixels are CSS pixels.

#include "WebHandles.h"

#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace {

// The controls by the number of their element, for the page's events.
std::unordered_map<int, TControl*>& Controls() {
    static std::unordered_map<int, TControl*> controls;
    return controls;
}

// The text the page returns, freed once copied.
std::string Taken(char* text) {
    std::string copied = text ? text : "";
    std::free(text);
    return copied;
}

bool SameFont(const TFont& a, const TFont& b) {
    return a.Families == b.Families && a.Pixels == b.Pixels && a.Style == b.Style &&
           a.Color == b.Color;
}

std::unique_ptr<TControl::THandle> Made(TControl& control, THandleKind kind,
                                        const TWinControl* parent) {
    auto handle = std::make_unique<TControl::THandle>();
    handle->Kind = kind;
    handle->Id =
        fq_make(static_cast<int>(kind), parent ? parent->Handle().Id : 0, control.Name().c_str());
    handle->TabStop = kind == THandleKind::Edit || kind == THandleKind::Button;
    Controls()[handle->Id] = &control;
    return handle;
}

// A label whose text fits its bounds, as an autosized label's does, is
// drawn without a clip: a clip of its own for each of the exercises' many
// labels costs the page's paint as they show. A label whose text may not
// fit shows only what fits: a wrapped paragraph is not measured here, which
// would lay out the page.
bool Fits(const TLabel& label) {
    if (label.AutoSize()) {
        return true;
    }
    if (label.WordWrap()) {
        return false;
    }
    const TSize text = label.TextExtent();
    return text.Width <= label.Width() && text.Height <= label.Height();
}

void ClipLabel(TControl& control) {
    TControl::THandle& handle = control.Handle();
    if (handle.Kind != THandleKind::Label) {
        return;
    }
    const bool clipped = !Fits(static_cast<const TLabel&>(control));
    if (clipped != handle.Clipped) {
        handle.Clipped = clipped;
        fq_set_clipped(handle.Id, clipped);
    }
}

std::vector<TForm*>& FormsShown() {
    static std::vector<TForm*> shown;
    return shown;
}

} // namespace

const std::vector<TForm*>& ShownForms() {
    return FormsShown();
}

TForm& FormOf(TControl& control) {
    TControl* form = &control;
    while (form->Parent()) {
        form = form->Parent();
    }
    return static_cast<TForm&>(*form);
}

TControl::THandle::~THandle() {
    std::erase(FormsShown(), Form);
    Controls().erase(Id);
    fq_remove(Id);
}

std::string ElementId(const TControl& control) {
    return "control-" + std::to_string(control.Handle().Id);
}

TControl* ControlOf(int id) {
    const auto found = Controls().find(id);
    return found == Controls().end() ? nullptr : found->second;
}

TControl::TControl(TWinControl* parent, std::string name)
    : TComponent(std::move(name)), FParent(parent) {}

TControl::~TControl() = default;

void TControl::Attach(std::unique_ptr<THandle> handle) {
    FHandle = std::move(handle);
}

void TControl::SetBounds(const TRect& bounds) {
    FHandle->Bounds = bounds;
    if (FHandle->Kind != THandleKind::Form) {
        fq_set_bounds(FHandle->Id, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
    ClipLabel(*this);
}

TRect TControl::Bounds() const {
    return FHandle->Bounds;
}

// What the page already shows is not written again: a test's start writes
// much that has not changed, and each write costs the page's layout.
void TControl::SetVisible(bool visible) {
    if (visible == FHandle->Visible) {
        return;
    }
    FHandle->Visible = visible;
    if (FHandle->Kind != THandleKind::Form) {
        fq_set_visible(FHandle->Id, visible);
    }
}

bool TControl::Visible() const {
    return FHandle->Visible;
}

bool TControl::Showing() const {
    if (!FHandle->Visible) {
        return false;
    }
    return FParent ? FParent->Showing() : FHandle->Shown;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FHandle->Enabled) {
        return;
    }
    FHandle->Enabled = enabled;
    fq_set_enabled(FHandle->Id, enabled);
}

bool TControl::Enabled() const {
    return FHandle->Enabled;
}

void TControl::SetNativeFont(const TFont& font) {
    if (FHandle->FontSet && SameFont(font, FHandle->Font)) {
        return;
    }
    FHandle->Font = font;
    FHandle->FontSet = true;
    ClipLabel(*this);
    fq_set_font(FHandle->Id, CssFont(font).c_str(), font.Style.Underline, TextRgb(font.Color));
}

// A control whose font was never set has its parent's.
TFont TControl::Font() const {
    if (FHandle->FontSet || !FParent) {
        return FHandle->Font;
    }
    return FParent->Font();
}

void TControl::SetColor(TColor color) {
    fq_set_color(FHandle->Id, ToRgb(color));
}

void TControl::SetTabStop(bool tabStop) {
    const bool takesFocus =
        FHandle->Kind == THandleKind::Edit || FHandle->Kind == THandleKind::Button;
    FHandle->TabStop = tabStop && takesFocus;
    fq_set_tab_stop(FHandle->Id, FHandle->TabStop);
}

bool TControl::TabStop() const {
    return FHandle->TabStop;
}

// Only a control that is a tab stop takes the focus.
void TControl::SetFocus() {
    if (FHandle->TabStop) {
        fq_focus(FHandle->Id);
    }
}

bool TControl::Focused() const {
    return fq_focused() == FHandle->Id;
}

void TControl::SetAccessibleName(const std::string& name) {
    FHandle->AccessibleName = name;
    fq_set_accessible_name(FHandle->Id, name.c_str());
    // The marking's summary is said as soon as it stands on the group box,
    // and goes from the page's spoken region when it is taken off.
    if (FHandle->Kind == THandleKind::GroupBox) {
        fq_announce(name.c_str());
    }
}

std::string TControl::AccessibleName() const {
    return FHandle->AccessibleName;
}

void TControl::SetAccessibleDescription(const std::string& description) {
    if (description == FHandle->AccessibleDescription) {
        return;
    }
    FHandle->AccessibleDescription = description;
    fq_set_accessible_description(FHandle->Id, description.c_str());
}

std::string TControl::AccessibleDescription() const {
    return FHandle->AccessibleDescription;
}

TLabel::TLabel(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    Attach(Made(*this, THandleKind::Label, &parent));
}

void TLabel::SetNativeCaption(const std::string& caption) {
    if (caption != Handle().Caption) {
        Handle().Caption = caption;
        fq_set_text(Handle().Id, caption.c_str());
    }
    ClipLabel(*this);
}

// The page's spoken region is polite: said after what is being said.
void TLabel::Announce() {
    fq_announce((AccessibleName().empty() ? Caption() : AccessibleName()).c_str());
}

std::string TLabel::Caption() const {
    return Handle().Caption;
}

void TLabel::SetWordWrap(bool wordWrap) {
    Handle().WordWrap = wordWrap;
    fq_set_word_wrap(Handle().Id, wordWrap);
    ClipLabel(*this);
}

bool TLabel::WordWrap() const {
    return Handle().WordWrap;
}

void TLabel::SetDecorative(bool decorative) {
    Handle().Decorative = decorative;
    fq_set_decorative(Handle().Id, decorative);
}

bool TLabel::Decorative() const {
    return Handle().Decorative;
}

// A page relates a label to a box only by the box's aria-labelledby, which
// has the box said by the label's text in place of its own name; readers
// of a page read no text of a group again for the box in it.
void TLabel::SetLabelFor(TEdit&) {}

void TLabel::SetStatus(bool status) {
    Handle().Status = status;
    fq_set_status(Handle().Id, status);
}

bool TLabel::Status() const {
    return Handle().Status;
}

TSize TLabel::TextExtent() const {
    return TextExtent(0);
}

TSize TLabel::TextExtent(int wrapWidth) const {
    TSize size;
    fq_measure(CssFont(Font()).c_str(), Handle().Caption.c_str(), wrapWidth, &size.Width,
               &size.Height);
    return size;
}

TEdit::TEdit(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    Attach(Made(*this, THandleKind::Edit, &parent));
}

void TEdit::SetText(const std::string& text) {
    fq_set_text(Handle().Id, text.c_str());
}

std::string TEdit::Text() const {
    return Taken(fq_text(Handle().Id));
}

void TEdit::SelectAll() {
    fq_select_all(Handle().Id);
}

std::string TEdit::SelText() const {
    return Taken(fq_selected_text(Handle().Id));
}

void TEdit::SetReadOnly(bool readOnly) {
    if (readOnly == Handle().ReadOnly) {
        return;
    }
    Handle().ReadOnly = readOnly;
    fq_set_read_only(Handle().Id, readOnly);
}

bool TEdit::ReadOnly() const {
    return Handle().ReadOnly;
}

void TEdit::SetMaxLength(int characters) {
    Handle().MaxLength = characters;
    fq_set_max_length(Handle().Id, characters);
}

int TEdit::MaxLength() const {
    return Handle().MaxLength;
}

// Enter and Space press the focused button, as the browser does for every
// button; the page sends the click.
TButton::TButton(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    Attach(Made(*this, THandleKind::Button, &parent));
}

void TButton::SetCaption(const std::string& caption) {
    Handle().Caption = caption;
    fq_set_text(Handle().Id, caption.c_str());
}

std::string TButton::Caption() const {
    return Handle().Caption;
}

TGroupBox::TGroupBox(TWinControl& parent, std::string name)
    : TWinControl(&parent, std::move(name)) {
    Attach(Made(*this, THandleKind::GroupBox, &parent));
}

void TGroupBox::SetCaption(const std::string& caption) {
    Handle().Caption = caption;
    fq_set_text(Handle().Id, caption.c_str());
}

std::string TGroupBox::Caption() const {
    return Handle().Caption;
}

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
    Attach(Made(*this, THandleKind::Form, nullptr));
    Handle().Form = this;
}

void TForm::SetCaption(const std::string& caption) {
    Handle().Caption = caption;
    fq_set_text(Handle().Id, caption.c_str());
}

std::string TForm::Caption() const {
    return Handle().Caption;
}

// The page places the form; its position on a desktop means nothing there.
void TForm::SetPosition(int left, int top) {
    Handle().Bounds.Left = left;
    Handle().Bounds.Top = top;
}

// A form that is shown takes its new size at once.
void TForm::SetClientSize(int width, int height) {
    Handle().Bounds.Width = width;
    Handle().Bounds.Height = height;
    if (Handle().Shown) {
        fq_show_form(Handle().Id, width, height);
    }
}

// The viewport's width, less the page's margins.
int TForm::RoomWidth() const {
    return fq_room();
}

// A hidden control's element is neither drawn nor in the accessibility
// tree, and takes no focus or click (page.css).
bool TForm::ConcealsHidden() const {
    return true;
}

// The page's icon is the program's, named by the page itself.
void TForm::SetProgramIcon() {}

// A form shown takes the focus to its first control that can take it: of
// its keyboard order, or else of the order the controls were made in.
void TForm::Show() {
    Handle().Shown = true;
    std::erase(FormsShown(), this);
    FormsShown().push_back(this);
    fq_show_form(Handle().Id, Handle().Bounds.Width, Handle().Bounds.Height);
    if (FocusedControl()) {
        return;
    }
    const auto focusable = [](const TControl* control) {
        return control->TabStop() && control->Showing() && control->Enabled();
    };
    for (TControl* control : FTabOrder) {
        if (focusable(control)) {
            control->SetFocus();
            return;
        }
    }
    for (const auto& component : FComponents) {
        auto* control = dynamic_cast<TControl*>(component.get());
        if (control && focusable(control)) {
            control->SetFocus();
            return;
        }
    }
}

// A page cannot close its own tab: a closed form leaves the page empty.
void TForm::Close() {
    if (Handle().Shown && CloseQuery()) {
        Handle().Shown = false;
        std::erase(FormsShown(), this);
        fq_hide_form(Handle().Id);
    }
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
    FTabOrder = order;
}

TControl* TForm::FocusedControl() const {
    TControl* control = ControlOf(fq_focused());
    return control && &FormOf(*control) == this ? control : nullptr;
}
