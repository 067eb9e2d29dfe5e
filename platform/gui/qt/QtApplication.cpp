#include "Application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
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
    // The whole program speaks Russian, whatever the machine's locale: so do
    // the toolkit's own texts, such as a box's context menu and the buttons
    // of the error box.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    auto* translator = new QTranslator(Toolkit.get());
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

void TApplication::Run() {
    if (MainForm) {
        MainForm->show();
    }
    QApplication::exec();
}
