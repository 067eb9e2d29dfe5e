#include "Application.h"

#include <QMessageBox>
#include <QWidget>

namespace {

TExceptionReporter& Reporter() {
    static TExceptionReporter reporter;
    return reporter;
}

void ShowMessageBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Ошибка"), message);
}

// Our messages start in lower case so that a context can stand before them;
// a message box starts with a capital.
QString Sentence(const char* text) {
    QString message = QString::fromUtf8(text);
    if (!message.isEmpty()) {
        message[0] = message[0].toUpper();
    }
    return message;
}

// The last safety net: an exception that got past a handler's guard.
class TToolkit : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ::ShowException(error);
        } catch (...) {
            ::ShowException(std::runtime_error("непредвиденная ошибка"));
        }
        return false;
    }
};

} // namespace

void SetExceptionReporter(TExceptionReporter reporter) {
    Reporter() = std::move(reporter);
}

void ShowException(const std::exception& error) {
    const QString message = Sentence(error.what());
    if (Reporter()) {
        Reporter()(message);
    } else {
        ShowMessageBox(message);
    }
}

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("непредвиденная ошибка"));
    }
}

TApplication::TApplication(int& argc, char** argv)
    : Toolkit(std::make_unique<TToolkit>(argc, argv)) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    QApplication::setApplicationName(QStringLiteral("fraction-quiz"));
}

void TApplication::Run() {
    if (MainForm) {
        MainForm->show();
    }
    QApplication::exec();
}
