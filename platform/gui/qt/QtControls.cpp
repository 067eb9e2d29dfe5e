// The library's controls on Qt 6 Widgets: a label is a QLabel, a box a
// QLineEdit, a button a QPushButton, a group box a QGroupBox with a plain
// area for its controls, a form a top-level QWidget, a timer a QTimer.

#include "QtHandles.h"

#include "fraction-quiz.xpm"

#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

std::string FromQt(const QString& text) {
    return text.toStdString();
}

QColor ToQt(TColor color) {
    return QColor(color.Red, color.Green, color.Blue);
}

TColor FromQt(const QColor& color) {
    return {static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
            static_cast<uint8_t>(color.blue())};
}

// The first of the families that is installed, or all of them for the
// toolkit to choose from if none is. Asked once per list: a family that is
// missing makes the toolkit search every installed font again for each new
// size and style. A family that several foundries make is listed once for
// each, as "P052 [UKWN]".
QStringList InstalledFamily(const std::vector<std::string>& families) {
    static std::map<std::vector<std::string>, QStringList> chosen;
    auto found = chosen.find(families);
    if (found != chosen.end()) {
        return found->second;
    }
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&](const QString& family) {
        return std::any_of(installed.begin(), installed.end(), [&](const QString& listed) {
            return listed.compare(family, Qt::CaseInsensitive) == 0 ||
                   listed.startsWith(family + QStringLiteral(" ["), Qt::CaseInsensitive);
        });
    };
    QStringList all;
    for (const std::string& family : families) {
        all << ToQt(family);
    }
    const auto first = std::find_if(all.begin(), all.end(), isInstalled);
    return chosen.emplace(families, first == all.end() ? all : QStringList{*first}).first->second;
}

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

// A shown window whose paint is still to come from the window system: it
// has not been painted yet, or not since it was restored.
bool AWindowAwaitsPaint() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow* window) {
        return window->isVisible() && !window->isExposed();
    });
}

// Timers of interval 0 wait here while a window awaits its paint, as they
// wait for a paint message on Windows: their ticks would otherwise come
// first and keep the window from showing. Made at the first tick held back;
// it goes with the application.
class TIdleGate : public QObject {
public:
    static void Hold(TTimer::THandle& timer) {
        if (!Gate) {
            Gate = new TIdleGate(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(Gate);
        }
        timer.Timer.stop();
        Gate->Held.insert(&timer);
    }

    static void Forget(TTimer::THandle& timer) {
        if (Gate) {
            Gate->Held.erase(&timer);
        }
    }

    // A window is painted while its expose is handled, so a timer started
    // here fires after the paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shownOrHidden = event->type() == QEvent::Expose || event->type() == QEvent::Hide;
        if (shownOrHidden && !Held.empty() && qobject_cast<QWindow*>(watched) &&
            !AWindowAwaitsPaint()) {
            for (TTimer::THandle* timer : std::exchange(Held, {})) {
                if (timer->Enabled) {
                    timer->Timer.start();
                }
            }
        }
        return false;
    }

private:
    using QObject::QObject;

    static inline QPointer<TIdleGate> Gate;
    std::set<TTimer::THandle*> Held;
};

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
    QWidget* widget = FHandle->Widget;
    widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    if (FHandle->Client != widget) {
        FHandle->Client->setGeometry(0, 0, bounds.Width, bounds.Height);
    }
}

TRect TControl::Bounds() const {
    const QRect geometry = FHandle->Widget->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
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

void TControl::SetFont(const TFont& font) {
    QFont qfont;
    qfont.setFamilies(InstalledFamily(font.Families));
    FHandle->FontFamilies = font.Families;
    qfont.setPixelSize(font.Pixels);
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
    font.Pixels = qfont.pixelSize();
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

void TControl::SetFocus() {
    FHandle->Widget->setFocus(Qt::OtherFocusReason);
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

void TLabel::SetCaption(const std::string& caption) {
    As<QLabel>(*this)->setText(ToQt(caption));
    Fit();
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

TSize TLabel::TextExtent() const {
    const QSize size = As<QLabel>(*this)->sizeHint();
    return {size.width(), size.height()};
}

TSize TLabel::TextExtent(int wrapWidth) const {
    return {wrapWidth, As<QLabel>(*this)->heightForWidth(wrapWidth)};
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
    auto* box = new QLineEdit(ClientOf(parent));
    box->setObjectName(ToQt(Name()));
    SetBoxMargins(*box);
    Attach(Made(box));
}

void TEdit::SetText(const std::string& text) {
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
    As<QLineEdit>(*this)->setReadOnly(readOnly);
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

TTimer::TTimer(TForm&, std::string name)
    : TComponent(std::move(name)), FHandle(std::make_unique<THandle>()) {
    QObject::connect(&FHandle->Timer, &QTimer::timeout, [this] {
        if (FHandle->Timer.interval() == 0 && AWindowAwaitsPaint()) {
            TIdleGate::Hold(*FHandle);
            return;
        }
        Fire();
    });
}

TTimer::~TTimer() = default;

TTimer::THandle::~THandle() {
    TIdleGate::Forget(*this);
}

void TTimer::SetInterval(int milliseconds) {
    FHandle->Timer.setInterval(milliseconds);
}

int TTimer::Interval() const {
    return FHandle->Timer.interval();
}

// Enabling a running timer leaves it running; disabling and enabling it
// starts its interval afresh. A timer held back by the gate stays enabled.
void TTimer::SetEnabled(bool enabled) {
    if (!enabled) {
        FHandle->Enabled = false;
        FHandle->Timer.stop();
    } else if (!FHandle->Enabled) {
        FHandle->Enabled = true;
        FHandle->Timer.start();
    }
}

bool TTimer::Enabled() const {
    return FHandle->Enabled;
}

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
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

void TForm::SetPosition(int left, int top) {
    WidgetOf(*this)->move(left, top);
}

void TForm::SetClientSize(int width, int height) {
    WidgetOf(*this)->setFixedSize(width, height);
}

void TForm::SetProgramIcon() {
    // Read straight from the picture compiled in: a picture file would have
    // the toolkit look through its image plugins first.
    WidgetOf(*this)->setWindowIcon(QIcon(QPixmap(fraction_quiz)));
}

void TForm::Show() {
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
