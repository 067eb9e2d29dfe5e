// Linked into a program for the start-up benchmark only. It writes two
// readings of the monotonic clock, in nanoseconds, to standard output:
//   painted NS   the first window has been painted and handed to the screen
//   answered NS  the event loop has then handled an event posted right after
//                that paint, as it would a key press or a click
// A little later, once the program has done what it does after its first
// paint, it quits the program as if its window had been closed.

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

void Print(const char* what) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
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
                Print("painted");
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            }
            return true;
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        Print("answered");
        QTimer::singleShot(kSettleMs, [] { QCoreApplication::quit(); });
        return true;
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
