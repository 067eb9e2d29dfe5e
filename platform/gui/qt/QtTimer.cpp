// The library's timers on Qt: a timer is a QTimer.

#include "QtHandles.h"

#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <set>
#include <utility>

namespace {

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
                timer->Timer.start();
            }
        }
        return false;
    }

private:
    using QObject::QObject;

    static inline QPointer<TIdleGate> Gate;
    std::set<TTimer::THandle*> Held;
};

} // namespace

TTimer::TTimer(TForm&, std::string name)
    : TComponent(std::move(name)), FHandle(std::make_unique<THandle>()) {
    QObject::connect(&FHandle->Timer, &QTimer::timeout, [this] {
        if (FHandle->Timer.interval() == 0 && AWindowAwaitsPaint()) {
            TIdleGate::Hold(*FHandle);
            return;
        }
        Elapsed();
    });
}

TTimer::~TTimer() {
    SetEnabled(false);
}

TTimer::THandle::~THandle() {
    TIdleGate::Forget(*this);
}

void TTimer::Start(int milliseconds) {
    TIdleGate::Forget(*FHandle);
    FHandle->Timer.start(milliseconds);
}

// A timer held back by the gate is let go.
void TTimer::Stop() {
    TIdleGate::Forget(*FHandle);
    FHandle->Timer.stop();
}
