// Timers of interval 0 in a real X session, where a window shown is painted
// only once the server's expose has come through the window manager: their
// ticks wait for that paint, so that the window shows at once.

#include "QtHandles.h"
#include "SampleForm.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace {

// How many ticks had come when the window was first exposed, and so painted.
class TFirstExpose : public QObject {
public:
    explicit TFirstExpose(const int& ticks) : Ticks(ticks) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && TicksBefore < 0 &&
            static_cast<QWindow*>(watched)->isExposed()) {
            TicksBefore = Ticks;
        }
        return false;
    }

    const int& Ticks;
    int TicksBefore = -1;
};

} // namespace

TEST(IdleTimer, TicksOnlyOnceTheShownWindowIsPainted) {
    TForm form("Form");
    form.SetClientSize(200, 100);
    int ticks = 0;
    TTimer& idle = form.AddTimer("Idle");
    idle.SetInterval(0);
    idle.OnTimer = [&ticks] { ++ticks; };
    idle.SetEnabled(true);
    // Disabled while it waits for the paint, a timer stays disabled after it.
    int stoppedTicks = 0;
    TTimer& stopped = form.AddTimer("Stopped");
    stopped.SetInterval(0);
    stopped.OnTimer = [&stoppedTicks] { ++stoppedTicks; };
    stopped.SetEnabled(true);

    QWidget* window = WidgetOf(form);
    window->winId();
    TFirstExpose firstExpose(ticks);
    window->windowHandle()->installEventFilter(&firstExpose);
    form.Show();
    // Fires after the timers' first ticks, which are held back.
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&stopped] {
        EXPECT_TRUE(stopped.Enabled());
        stopped.SetEnabled(false);
    });
    later.start(0);

    ASSERT_TRUE(Testing::WaitUntil([&ticks] { return ticks >= 3; }))
        << "the timer never ticked; the window exposed: " << window->windowHandle()->isExposed();
    EXPECT_EQ(firstExpose.TicksBefore, 0);
    EXPECT_EQ(stoppedTicks, 0);
    EXPECT_FALSE(stopped.Enabled());
}
