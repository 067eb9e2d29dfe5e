// Input for the tests on Qt: clicks and keys go through QTest into the
// widgets' own event handlers, as a pupil's would.

#include "Testing.h"

#include "QtHandles.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWindow>

Testing::TImage ImageOf(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Testing::TImage image{rgb.width(), rgb.height(), {}};
    image.Pixels.reserve(static_cast<std::size_t>(image.Width) * image.Height);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            image.Pixels.push_back({static_cast<uint8_t>(qRed(pixel)),
                                    static_cast<uint8_t>(qGreen(pixel)),
                                    static_cast<uint8_t>(qBlue(pixel))});
        }
    }
    return image;
}

namespace {

std::vector<std::string>& HeardNews() {
    static std::vector<std::string> heard;
    return heard;
}

// A notification is said as it shows, which the toolkit tells the bridge to
// screen readers in a session that has one; offscreen, the show itself.
class THearing : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && widget) {
            const QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(widget);
            if (shown && shown->role() == QAccessible::Notification) {
                HeardNews().push_back(FromQt(shown->text(QAccessible::Name)));
            }
        }
        return false;
    }
};

} // namespace

namespace Testing {

bool ShowAndWait(TForm& form, int milliseconds) {
    form.Show();
    return QTest::qWaitForWindowExposed(WidgetOf(form), milliseconds);
}

// As the window manager does: through the window system's close event.
void CloseWindow(TForm& form) {
    if (QWindow* window = WidgetOf(form)->windowHandle()) {
        window->close();
    }
}

// Through the window, which gives the click to whatever control stands at
// the place, as it does a mouse's.
void Click(TControl& control) {
    QWidget* widget = WidgetOf(control);
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

namespace {

QWidget* KeyTarget() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : QApplication::activeWindow();
}

} // namespace

void Press(TKey key) {
    QWidget* target = KeyTarget();
    if (!target) {
        return;
    }
    switch (key) {
    case TKey::Tab:
        QTest::keyClick(target, Qt::Key_Tab);
        break;
    case TKey::BackTab:
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case TKey::Space:
        QTest::keyClick(target, Qt::Key_Space);
        break;
    case TKey::Enter:
        QTest::keyClick(target, Qt::Key_Return);
        break;
    case TKey::KeypadEnter:
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case TKey::Backspace:
        QTest::keyClick(target, Qt::Key_Backspace);
        break;
    case TKey::Escape:
        QTest::keyClick(target, Qt::Key_Escape);
        break;
    case TKey::Undo:
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        break;
    }
}

// QTest::keyClicks cannot send Cyrillic letters; a key event with the text
// can.
void Type(const std::string& text) {
    for (const QChar c : QString::fromStdString(text)) {
        if (QWidget* target = KeyTarget()) {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void Paste(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    if (QWidget* target = KeyTarget()) {
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
}

namespace {

// The message as the box's label shows it: markup, if the label takes its
// text as markup, is drawn, not shown.
QString ShownText(const QMessageBox& box) {
    const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) {
        return box.text();
    }
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

TMessageBoxView ViewOf(QMessageBox& box) {
    return {box.windowTitle().toStdString(), ShownText(box).toStdString(),
            ImageOf(box.grab().toImage())};
}

} // namespace

// The window draws itself, and whatever stands over the control, into the
// picture.
TImage Grab(const TControl& control) {
    QWidget* widget = WidgetOf(control);
    QWidget* window = widget->window();
    return ImageOf(
        window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage());
}

bool WatchMessageBox(const std::function<void()>& open,
                     const std::function<bool(const TMessageBoxView&)>& look, int milliseconds) {
    bool opened = false;
    bool content = false;
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        opened = true;
        if (!content) {
            content = look(ViewOf(*box));
        }
        if (content && !answered) {
            answered = true;
            QTest::keyClick(box, Qt::Key_Return);
        } else if (clock.elapsed() > milliseconds) {
            box->reject(); // a box that the look or Enter never closed
        }
    });
    poll.start(10);
    open();
    poll.stop();
    return opened && content;
}

void StartHearing() {
    HeardNews().clear();
    static THearing hearing;
    qApp->installEventFilter(&hearing);
}

std::vector<std::string> Heard() {
    return HeardNews();
}

void ProcessMessages() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

namespace {

// The control as a screen reader finds it among the children of its form or
// group box; null where it is not there.
QAccessibleInterface* FoundAmongChildren(const TControl& control) {
    QWidget* widget = WidgetOf(control);
    QAccessibleInterface* container = QAccessible::queryAccessibleInterface(widget->parentWidget());
    for (int i = 0; container && i < container->childCount(); ++i) {
        QAccessibleInterface* child = container->child(i);
        if (child && child->object() == widget) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

std::string StatusFound(const TControl& control) {
    const QAccessibleInterface* found = FoundAmongChildren(control);
    return found && found->role() == QAccessible::StatusBar
               ? found->text(QAccessible::Name).toStdString()
               : std::string();
}

bool ScreenReaderFinds(const TControl& control) {
    return FoundAmongChildren(control) != nullptr;
}

} // namespace Testing
