// The library's controls on Qt 6 Widgets: a label is a QLabel, a box a
// QLineEdit, a button a QPushButton, a group box a QGroupBox with a plain
// area for its controls, a form a top-level QWidget.

#include "QtHandles.h"

#include "fraction-quiz.xpm"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

QWidget* ClientOf(TWinControl& parent) {
    return parent.Handle().Client;
}

template <typename T> T* As(const TControl& control) {
    return static_cast<T*>(WidgetOf(control));
}

// A new control shows with its parent unless it is hidden.
std::unique_ptr<TControl::THandle> Made(QWidget* widget, QWidget* client = nullptr) {
    auto handle = std::make_unique<TControl::THandle>();
    handle->Widget = widget;
    handle->Client = client ? client : widget;
    const QRect geometry = widget->geometry();
    handle->Bounds = {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    if (!widget->isWindow()) {
        widget->show();
    }
    return handle;
}

// The widget's default: boxes and buttons take the focus by Tab and by click.
Qt::FocusPolicy DefaultFocus(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPushButton*>(widget)
               ? Qt::StrongFocus
               : Qt::NoFocus;
}

// Asks the form before its window closes, whoever closes it: the window
// manager for the title bar's ✕ or Alt+F4, or the program.
class TCloseGuard : public QObject {
public:
    TCloseGuard(TForm& form, QWidget& window) : QObject(&window), Form(form) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && !Form.CloseQuery()) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    TForm& Form;
};

// The form's zoom: design-time pixels to the toolkit's.
double ZoomOf(const TControl& control) {
    const TControl* form = &control;
    while (form->Parent()) {
        form = form->Parent();
    }
    return form->Handle().Zoom;
}

int Zoomed(int pixels, double zoom) {
    return static_cast<int>(std::lround(pixels * zoom));
}

// A measured extent in design-time pixels, rounded up so that the text fits.
int Unzoomed(int pixels, double zoom) {
    return static_cast<int>(std::ceil(pixels / zoom - 1e-9));
}

// The widget where the control's design-time bounds are, at the zoom. Edges
// are zoomed, not sizes, so that controls that touch still touch.
void ApplyBounds(const TControl& control) {
    const double zoom = ZoomOf(control);
    const TRect& bounds = control.Handle().Bounds;
    const int left = Zoomed(bounds.Left, zoom);
    const int top = Zoomed(bounds.Top, zoom);
    const int width = Zoomed(bounds.Right(), zoom) - left;
    const int height = Zoomed(bounds.Bottom(), zoom) - top;
    QWidget* widget = control.Handle().Widget;
    if (widget->isWindow()) {
        widget->setFixedSize(Zoomed(bounds.Width, zoom), Zoomed(bounds.Height, zoom));
        return;
    }
    widget->setGeometry(left, top, width, height);
    if (control.Handle().Client != widget) {
        control.Handle().Client->setGeometry(0, 0, width, height);
    }
}

void ApplyFontPixels(const TControl& control) {
    const int pixels = control.Handle().FontPixels;
    if (pixels == 0) {
        return;
    }
    QWidget* widget = control.Handle().Widget;
    QFont font = widget->font();
    font.setPixelSize(std::max(1, Zoomed(pixels, ZoomOf(control))));
    widget->setFont(font);
}

// The whole form at its zoom: fonts first, so that autosized labels take
// the size of their text in them.
void ApplyZoom(TForm& form) {
    ApplyFontPixels(form);
    ApplyBounds(form);
    std::vector<TControl*> controls;
    for (const auto& component : form.Components()) {
        if (auto* control = dynamic_cast<TControl*>(component.get())) {
            ApplyFontPixels(*control);
            controls.push_back(control);
        }
    }
    for (TControl* control : controls) {
        ApplyBounds(*control);
        if (auto* label = dynamic_cast<TLabel*>(control)) {
            label->SetAutoSize(label->AutoSize());
        }
    }
}

// Room for the window manager's frame, which is not known before the window
// is first shown: a title bar and thin borders.
constexpr QMargins kFrameAllowance{8, 40, 8, 8};
// Below this the letters are too small to read anyway.
constexpr double kLeastZoom = 0.25;

int Within(int at, int first, int last) {
    return std::max(first, std::min(at, last));
}

// The work area of the screen the form's position is on: the screen
// without its panels.
QRect WorkAreaOf(const TForm& form) {
    const TRect& bounds = form.Handle().Bounds;
    QScreen* screen = QGuiApplication::screenAt({bounds.Left, bounds.Top});
    return (screen ? screen : WidgetOf(form)->screen())->availableGeometry();
}

// The form, frame and all, is drawn smaller if its work area is too small
// for it. Chosen while the window has not been shown: its controls are
// measured as they are made, so the zoom must not change once they are.
void ChooseZoom(TForm& form) {
    TControl::THandle& handle = form.Handle();
    if (handle.Placed || handle.Bounds.Width <= 0 || handle.Bounds.Height <= 0) {
        return;
    }
    const QRect area = WorkAreaOf(form);
    const double room = std::min(
        static_cast<double>(area.width() - kFrameAllowance.left() - kFrameAllowance.right()) /
            handle.Bounds.Width,
        static_cast<double>(area.height() - kFrameAllowance.top() - kFrameAllowance.bottom()) /
            handle.Bounds.Height);
    const double zoom = std::clamp(room, kLeastZoom, 1.0);
    if (zoom != handle.Zoom) {
        handle.Zoom = zoom;
        ApplyZoom(form);
    }
}

// The window opens inside its work area, frame and all: where the form
// says if it fits there, moved as little as it takes if not.
void PlaceOnScreen(TForm& form) {
    const TControl::THandle& handle = form.Handle();
    const TRect& design = handle.Bounds;
    const QRect area = WorkAreaOf(form);
    const int outerWidth =
        Zoomed(design.Width, handle.Zoom) + kFrameAllowance.left() + kFrameAllowance.right();
    const int outerHeight =
        Zoomed(design.Height, handle.Zoom) + kFrameAllowance.top() + kFrameAllowance.bottom();
    WidgetOf(form)->move(Within(design.Left, area.left(), area.left() + area.width() - outerWidth),
                         Within(design.Top, area.top(), area.top() + area.height() - outerHeight));
}

} // namespace

TControl* ControlOf(const TForm& form, const QWidget* widget) {
    if (widget == WidgetOf(form)) {
        return const_cast<TForm*>(&form);
    }
    for (const auto& component : form.Components()) {
        auto* control = dynamic_cast<TControl*>(component.get());
        if (control && WidgetOf(*control) == widget) {
            return control;
        }
    }
    return nullptr;
}

TControl::TControl(TWinControl* parent, std::string name)
    : TComponent(std::move(name)), FParent(parent) {}

TControl::~TControl() = default;

void TControl::Attach(std::unique_ptr<THandle> handle) {
    FHandle = std::move(handle);
}

void TControl::SetBounds(const TRect& bounds) {
    FHandle->Bounds = bounds;
    ApplyBounds(*this);
}

TRect TControl::Bounds() const {
    return FHandle->Bounds;
}

void TControl::SetVisible(bool visible) {
    FHandle->Widget->setVisible(visible);
}

bool TControl::Visible() const {
    return !FHandle->Widget->isHidden();
}

bool TControl::Showing() const {
    return FHandle->Widget->isVisible();
}

void TControl::SetEnabled(bool enabled) {
    FHandle->Widget->setEnabled(enabled);
}

bool TControl::Enabled() const {
    return FHandle->Widget->isEnabled();
}

void TControl::SetNativeFont(const TFont& font) {
    QFont qfont;
    qfont.setFamilies(InstalledFamily(font.Families));
    FHandle->FontFamilies = font.Families;
    FHandle->FontPixels = font.Pixels;
    qfont.setPixelSize(std::max(1, Zoomed(font.Pixels, ZoomOf(*this))));
    qfont.setBold(font.Style.Bold);
    qfont.setItalic(font.Style.Italic);
    qfont.setUnderline(font.Style.Underline);
    qfont.setStrikeOut(false);
    QWidget* widget = FHandle->Widget;
    widget->setFont(qfont);
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ToQt(font.Color));
    }
    widget->setPalette(palette);
}

TFont TControl::Font() const {
    const QWidget* widget = FHandle->Widget;
    const QFont qfont = widget->font();
    TFont font;
    // A control whose font was never set has its parent's.
    if (!FHandle->FontFamilies.empty()) {
        font.Families = FHandle->FontFamilies;
    } else if (Parent()) {
        font.Families = Parent()->Font().Families;
    } else {
        for (const QString& family : qfont.families()) {
            font.Families.push_back(FromQt(family));
        }
    }
    if (FHandle->FontPixels != 0) {
        font.Pixels = FHandle->FontPixels;
    } else if (Parent()) {
        font.Pixels = Parent()->Font().Pixels;
    } else {
        font.Pixels = qfont.pixelSize();
    }
    font.Style = {qfont.bold(), qfont.italic(), qfont.underline()};
    font.Color = FromQt(widget->palette().color(QPalette::WindowText));
    return font;
}

void TControl::SetColor(TColor color) {
    QWidget* widget = FHandle->Widget;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQt(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void TControl::SetTabStop(bool tabStop) {
    QWidget* widget = FHandle->Widget;
    widget->setFocusPolicy(tabStop ? DefaultFocus(widget) : Qt::NoFocus);
}

bool TControl::TabStop() const {
    return (FHandle->Widget->focusPolicy() & Qt::TabFocus) != 0;
}

// Only a control that is a tab stop takes the focus.
void TControl::SetFocus() {
    if (TabStop()) {
        FHandle->Widget->setFocus(Qt::OtherFocusReason);
    }
}

bool TControl::Focused() const {
    return FHandle->Widget->hasFocus();
}

void TControl::SetAccessibleName(const std::string& name) {
    FHandle->Widget->setAccessibleName(ToQt(name));
}

std::string TControl::AccessibleName() const {
    return FromQt(FHandle->Widget->accessibleName());
}

void TControl::SetAccessibleDescription(const std::string& description) {
    FHandle->Widget->setAccessibleDescription(ToQt(description));
}

std::string TControl::AccessibleDescription() const {
    return FromQt(FHandle->Widget->accessibleDescription());
}

TLabel::TLabel(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    auto* label = new QLabel(ClientOf(parent));
    label->setObjectName(ToQt(Name()));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Attach(Made(label));
}

void TLabel::SetNativeCaption(const std::string& caption) {
    As<QLabel>(*this)->setText(ToQt(caption));
}

std::string TLabel::Caption() const {
    return FromQt(As<QLabel>(*this)->text());
}

void TLabel::SetWordWrap(bool wordWrap) {
    As<QLabel>(*this)->setWordWrap(wordWrap);
}

bool TLabel::WordWrap() const {
    return As<QLabel>(*this)->wordWrap();
}

// A label's news is a notification, which a screen reader says as it
// shows: a widget of no size beside the label, shown again with each.
void TLabel::Announce() {
    QWidget* label = WidgetOf(*this);
    const QString name = label->objectName() + QStringLiteral("-news");
    auto* news = label->parentWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (!news) {
        news = new QWidget(label->parentWidget());
        news->setObjectName(name);
        news->setProperty(kNotification, true);
        news->setAttribute(Qt::WA_TransparentForMouseEvents);
        news->setGeometry(label->x(), label->y(), 0, 0);
    }
    news->hide();
    news->setAccessibleName(ToQt(AccessibleName().empty() ? Caption() : AccessibleName()));
    news->show();
}

// Not the toolkit's buddy, whose label takes an "&" in its caption for a
// mnemonic and gives the box its text as the box's label.
void TLabel::SetLabelFor(TEdit& box) {
    SetLabelForWidget(*WidgetOf(*this), *WidgetOf(box));
}

void TLabel::SetDecorative(bool decorative) {
    SetDecorativeWidget(*WidgetOf(*this), decorative);
}

bool TLabel::Decorative() const {
    return IsDecorativeWidget(*WidgetOf(*this));
}

void TLabel::SetStatus(bool status) {
    SetStatusWidget(*WidgetOf(*this), status);
}

bool TLabel::Status() const {
    return IsStatusWidget(*WidgetOf(*this));
}

TSize TLabel::TextExtent() const {
    const QSize size = As<QLabel>(*this)->sizeHint();
    const double zoom = ZoomOf(*this);
    return {Unzoomed(size.width(), zoom), Unzoomed(size.height(), zoom)};
}

TSize TLabel::TextExtent(int wrapWidth) const {
    const double zoom = ZoomOf(*this);
    const int height = As<QLabel>(*this)->heightForWidth(Zoomed(wrapWidth, zoom));
    return {wrapWidth, Unzoomed(height, zoom)};
}

namespace {

// The text of a box stands a pixel further in than the style's contents,
// Qt's own margin of two pixels included, whatever frame the style draws:
// so four characters of its font ("-132") show whole in a box of 33
// pixels. A style with a thick frame would leave room for three, and the
// box would scroll the first out of sight.
void SetBoxMargins(QLineEdit& box) {
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box);
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
    const int left = contents.left() - frame.rect.left();
    const int right = frame.rect.right() - contents.right();
    box.setContentsMargins(0, 0, 0, 0);
    box.setTextMargins(1 - left, 0, 1 - right, 0);
}

} // namespace

TEdit::TEdit(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    InstallAccessibility();
    auto* box = new QLineEdit(ClientOf(parent));
    box->setObjectName(ToQt(Name()));
    SetBoxMargins(*box);
    Attach(Made(box));
    // The toolkit's screen-reader interface writes a read-only box as any
    // other: what it writes is undone.
    QObject::connect(box, &QLineEdit::textChanged, [this, box] {
        if (box->isReadOnly() && box->text() != Handle().ReadOnlyText) {
            box->setText(Handle().ReadOnlyText);
        }
    });
}

void TEdit::SetText(const std::string& text) {
    Handle().ReadOnlyText = ToQt(text);
    As<QLineEdit>(*this)->setText(ToQt(text));
}

std::string TEdit::Text() const {
    return FromQt(As<QLineEdit>(*this)->text());
}

void TEdit::SelectAll() {
    As<QLineEdit>(*this)->selectAll();
}

std::string TEdit::SelText() const {
    return FromQt(As<QLineEdit>(*this)->selectedText());
}

void TEdit::SetReadOnly(bool readOnly) {
    auto* box = As<QLineEdit>(*this);
    Handle().ReadOnlyText = box->text();
    box->setReadOnly(readOnly);
}

bool TEdit::ReadOnly() const {
    return As<QLineEdit>(*this)->isReadOnly();
}

void TEdit::SetMaxLength(int characters) {
    As<QLineEdit>(*this)->setMaxLength(characters);
}

int TEdit::MaxLength() const {
    return As<QLineEdit>(*this)->maxLength();
}

TButton::TButton(TWinControl& parent, std::string name) : TControl(&parent, std::move(name)) {
    auto* button = new QPushButton(ClientOf(parent));
    button->setObjectName(ToQt(Name()));
    // Enter and the keypad's Enter press the focused button, as Space does.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
    Attach(Made(button));
}

void TButton::SetCaption(const std::string& caption) {
    As<QPushButton>(*this)->setText(ToQt(caption));
}

std::string TButton::Caption() const {
    return FromQt(As<QPushButton>(*this)->text());
}

TGroupBox::TGroupBox(TWinControl& parent, std::string name)
    : TWinControl(&parent, std::move(name)) {
    auto* box = new QGroupBox(ClientOf(parent));
    box->setObjectName(ToQt(Name()));
    // The controls stand on a plain area of the group box's size: a screen
    // reader would otherwise give every empty label the group box's title.
    auto* area = new QWidget(box);
    area->show();
    Attach(Made(box, area));
}

void TGroupBox::SetCaption(const std::string& caption) {
    As<QGroupBox>(*this)->setTitle(ToQt(caption));
}

std::string TGroupBox::Caption() const {
    return FromQt(As<QGroupBox>(*this)->title());
}

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
    InstallAccessibility();
    auto* window = new QWidget();
    window->setObjectName(ToQt(Name()));
    new TCloseGuard(*this, *window);
    Attach(Made(window));
}

void TForm::SetCaption(const std::string& caption) {
    WidgetOf(*this)->setWindowTitle(ToQt(caption));
}

std::string TForm::Caption() const {
    return FromQt(WidgetOf(*this)->windowTitle());
}

// The position is the frame's, in the screen's own pixels.
void TForm::SetPosition(int left, int top) {
    Handle().Bounds.Left = left;
    Handle().Bounds.Top = top;
    ChooseZoom(*this);
    WidgetOf(*this)->move(left, top);
}

void TForm::SetClientSize(int width, int height) {
    Handle().Bounds.Width = width;
    Handle().Bounds.Height = height;
    ChooseZoom(*this);
    ApplyBounds(*this);
}

// A window has any width it asks for: it is scaled as a whole where its
// screen is smaller.
int TForm::RoomWidth() const {
    return std::numeric_limits<int>::max();
}

// A hidden widget is still one of its window's accessible children.
bool TForm::ConcealsHidden() const {
    return false;
}

void TForm::SetProgramIcon() {
    // Read straight from the picture compiled in: a picture file would have
    // the toolkit look through its image plugins first.
    WidgetOf(*this)->setWindowIcon(QIcon(QPixmap(fraction_quiz)));
}

void TForm::Show() {
    if (!Handle().Placed) {
        Handle().Placed = true;
        PlaceOnScreen(*this);
    }
    WidgetOf(*this)->show();
}

void TForm::Close() {
    WidgetOf(*this)->close();
}

void TForm::SetTabOrder(const std::vector<TControl*>& order) {
    FTabOrder = order;
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(WidgetOf(*order[i - 1]), WidgetOf(*order[i]));
    }
}

TControl* TForm::FocusedControl() const {
    return ControlOf(*this, QApplication::focusWidget());
}
