// Linked into a program for the start-up benchmark only: when the first
// window has been painted and handed to the screen, writes "painted" and the
// monotonic clock in nanoseconds to standard output; a little later, once
// the program has done what it does after its first paint, quits it as if
// its window had been closed.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

// Long enough for what a program does right after its first paint, so that
// its peak memory counts it.
constexpr int kSettleMs = 300;

void PrintPainted() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("painted %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

class TProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (Painted) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
            WindowPaintSeen = true;
            return false;
        }
        // A window paints its widgets and flushes them to the screen while
        // it handles an expose or an update request: handle it here, so that
        // the clock is read once the whole window is on the screen.
        const QEvent::Type type = event->type();
        if (qobject_cast<QWindow*>(watched) &&
            (type == QEvent::Expose || type == QEvent::UpdateRequest)) {
            watched->event(event);
            if (WindowPaintSeen) {
                Painted = true;
                PrintPainted();
                QTimer::singleShot(kSettleMs, [] { QCoreApplication::quit(); });
            }
            return true;
        }
        return false;
    }

private:
    bool WindowPaintSeen = false;
    bool Painted = false;
};

void InstallProbe() {
    QCoreApplication::instance()->installEventFilter(new TProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
