// The application object on Qt: the toolkit in Russian, its message loop and
// the error box.

#include "QtHandles.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <stdexcept>

namespace {

// The last safety net: an exception that got past a handler's guard. Qt's
// own frames are built without exceptions, so handlers are guarded first.
class TToolkit : public QApplication {
public:
    using QApplication::QApplication;

    // A timer whose time came while the computer slept fires before the
    // pupil's first key or click after waking is handled.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            if (event->isInputEvent() || event->type() == QEvent::InputMethod) {
                TTimer::FireDue();
            }
            if (AskScreenReaderFirst(receiver, event)) {
                return true;
            }
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            Report(error);
        } catch (...) {
            Report(std::runtime_error("непредвиденная ошибка"));
        }
        return false;
    }

private:
    static void Report(const std::exception& error) {
        if (Application) {
            Application->ShowException(error);
        }
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : FHandle(std::make_unique<THandle>()) {
    FHandle->Toolkit = std::make_unique<TToolkit>(argc, argv);
    Application = this;
}

TApplication::~TApplication() {
    FForms.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    QApplication::setApplicationName(QStringLiteral("fraction-quiz"));
    // The whole program speaks Russian, whatever the machine's locale: so do
    // the toolkit's own texts, such as a box's context menu and the buttons
    // of the error box.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    auto* translator = new QTranslator(FHandle->Toolkit.get());
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

void TApplication::Run() {
    if (TForm* form = MainForm()) {
        form->Show();
    }
    QApplication::exec();
}

void TApplication::ProcessMessages() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// A box stands over the main window, whether or not it is active; a
// minimised window is brought back so that the pupil sees it.
QWidget* BoxOwner(const TApplication& application) {
    QWidget* window = application.MainForm() ? WidgetOf(*application.MainForm()) : nullptr;
    if (window && window->isMinimized()) {
        window->showNormal();
    }
    return window;
}

} // namespace

void TApplication::ShowErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QString::fromStdString(message), QMessageBox::Ok, BoxOwner(*this));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The box blocks: it is closed once ShowErrorBox returns.
bool TApplication::ErrorBoxOpen() const {
    return false;
}

// The buttons say «Да» and «Нет» whether or not the toolkit's translation
// is installed; Enter and Escape answer «Нет».
bool TApplication::ShowQuestionBox(const std::string& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                    BoxOwner(*this));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
