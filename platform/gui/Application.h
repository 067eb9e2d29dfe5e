#pragma once

#include "Controls.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Shows an error to the pupil. By default the application object opens its
// error box over the main window; tests put a recorder in its place.
using TExceptionReporter = std::function<void(const std::string& message)>;

// Answers a question that «Да» or «Нет» answers: true for «Да». By default
// the application object opens its question box over the main window;
// tests put a scripted answer in its place.
using TQuestionAnswerer = std::function<bool(const std::string& question)>;

// The application object: the toolkit, the program's one window and its
// message loop.
class TApplication {
public:
    struct THandle; // the backend's toolkit

    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The toolkit's own texts in Russian, whatever the machine's language.
    void Initialize();

    // Makes the window and makes it the main window, shown by Run; then runs
    // its creation event.
    template <typename TFormClass> void CreateForm(TFormClass*& form) {
        auto made = std::make_unique<TFormClass>();
        form = made.get();
        AddForm(std::move(made));
    }
    TForm* MainForm() const { return FForms.empty() ? nullptr : FForms.front().get(); }

    // The message loop, until the main window is closed.
    void Run();
    // Handles the events that are waiting, then returns.
    void ProcessMessages();

    // The error box: the error's message as plain text, over the main window.
    void ShowException(const std::exception& error);
    // An error box is open: while it is being shown, and after, as long as
    // a box that does not block stays open.
    bool Reporting() const;
    void SetExceptionReporter(TExceptionReporter reporter) { FReporter = std::move(reporter); }

    // The question box: the question as plain text, over the main window,
    // with «Да» and «Нет», «Нет» the default. True for «Да». A question
    // asked while one is open is answered «Нет».
    bool Confirm(const std::string& question);
    void SetQuestionAnswerer(TQuestionAnswerer answerer) { FAnswerer = std::move(answerer); }

    THandle& Handle() const { return *FHandle; }

private:
    void AddForm(std::unique_ptr<TForm> form);
    void ShowErrorBox(const std::string& message);
    // The backend's error box is still open after ShowErrorBox returned: a
    // box that does not block stays open until the pupil closes it.
    bool ErrorBoxOpen() const;
    bool ShowQuestionBox(const std::string& question);

    std::unique_ptr<THandle> FHandle;
    std::vector<std::unique_ptr<TForm>> FForms; // the first is the main window
    TExceptionReporter FReporter;
    bool FReporting = false;
    TQuestionAnswerer FAnswerer;
    bool FAsking = false;
};

// The one application object of the program, set while it exists.
extern TApplication* Application;

// Runs an event handler; an error that leaves it is shown by the application
// object and control goes back to the message loop.
void Guarded(const std::function<void()>& handler);
