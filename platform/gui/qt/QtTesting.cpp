// Input for the tests on Qt: clicks and keys go through QTest into the
// widgets' own event handlers, as a pupil's would.

#include "Testing.h"

#include "QtHandles.h"

#include <QClipboard>
#include <QTest>
#include <QWindow>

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

void Click(TControl& control) {
    QWidget* widget = WidgetOf(control);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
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

void ProcessMessages() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

} // namespace Testing
