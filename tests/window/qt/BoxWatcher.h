#pragma once

// Looks at the error box while the code under test waits in it. The first
// box to open is handed to `Look`, then closed once `ReadyToClose` says so;
// a box opened while it is open is counted and closed at once. A box that
// never opens leaves `Boxes()` at 0; past the deadline every open dialog is
// closed, so that a test fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

class TBoxWatcher {
public:
    explicit TBoxWatcher(std::function<void(QMessageBox&)> look = {}, int deadlineMs = 10000)
        : Look(std::move(look)), DeadlineMs(deadlineMs) {
        Clock.start();
        QObject::connect(&Poll, &QTimer::timeout, [this] { Tick(); });
        Poll.start(10);
    }

    // The boxes that opened, nested ones included.
    int Boxes() const { return int(Seen.size()); }
    bool TimedOut() const { return FTimedOut; }

    std::function<bool()> ReadyToClose = [] { return true; };

private:
    void Tick() {
        if (Clock.elapsed() > DeadlineMs) {
            FTimedOut = true;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
                    dialog->reject();
                }
            }
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        if (std::find(Seen.begin(), Seen.end(), box) == Seen.end()) {
            Seen.emplace_back(box);
            if (Seen.size() > 1) {
                box->reject();
                return;
            }
            if (Look) {
                Look(*box);
            }
        }
        if (box == Seen.front() && ReadyToClose()) {
            box->done(QMessageBox::Ok);
        }
    }

    std::function<void(QMessageBox&)> Look;
    int DeadlineMs;
    QTimer Poll;
    QElapsedTimer Clock;
    std::vector<QPointer<QMessageBox>> Seen;
    bool FTimedOut = false;
};
