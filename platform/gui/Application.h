#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

// Shows an error to the pupil: by default a message box over the active
// window. Tests put a recorder in its place.
using TExceptionReporter = std::function<void(const QString& message)>;
void SetExceptionReporter(TExceptionReporter reporter);
void ShowException(const std::exception& error);

// Runs one event handler; an error that leaves it is reported and control
// goes back to the message loop, so no exception unwinds through Qt.
void Guarded(const std::function<void()>& handler);

// The application object: the toolkit, the program's one window and its
// message loop.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();

    // Creates the window and makes it the main window, shown by Run.
    template <typename TForm> void CreateForm(TForm*& form) {
        form = new TForm();
        MainForm.reset(form);
    }

    // The message loop, until the main window is closed.
    void Run();

    void ShowException(const std::exception& error) { ::ShowException(error); }

private:
    std::unique_ptr<QApplication> Toolkit;
    std::unique_ptr<QWidget> MainForm;
};
