// Linked into a program for the start-up benchmark only: when the first
// window has been painted, writes the monotonic clock in nanoseconds to
// standard output; a little later, once the program has done what it does
// right after its first paint, quits it as if its window had been closed.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// Long enough for what a program does right after its first paint, so that
// its peak memory counts it.
constexpr int kSettleMs = 300;

class TFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!Seen && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            Seen = true;
            // The paint runs once this event is delivered; take the time after it.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QTimer::singleShot(kSettleMs, [] { QCoreApplication::quit(); });
            });
        }
        return false;
    }

private:
    bool Seen = false;
};

void InstallProbe() {
    QCoreApplication::instance()->installEventFilter(new TFirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
