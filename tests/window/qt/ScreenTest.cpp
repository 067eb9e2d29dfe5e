// The window on its screen: inside the work area, frame and all, and drawn
// smaller as a whole where the screen is too small for it, each control
// and font in proportion, while the library still speaks design-time
// pixels. Run on the tests' screen and on a small one.

#include "FormDriver.h"
#include "QtHandles.h"

#include <QScreen>

#include <cmath>

TEST(Screen, TheWindowFitsItsScreenDrawnInProportion) {
    FormDriver window;
    window.Start();
    window.Done();
    const QWidget* form = WidgetOf(*window.Form);
    const QRect area = form->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(form->frameGeometry()))
        << "the window from " << form->frameGeometry().x() << ", " << form->frameGeometry().y()
        << " to " << form->frameGeometry().right() << ", " << form->frameGeometry().bottom()
        << ", the work area to " << area.right() << ", " << area.bottom();
    EXPECT_EQ(window.Form->Width(), 1000) << "in design-time pixels";
    EXPECT_EQ(window.Form->Height(), 498);
    const double zoom = form->width() / 1000.0;
    EXPECT_LE(zoom, 1.0);
    EXPECT_NEAR(form->height(), 498 * zoom, 1.0);
    for (const auto& component : window.Form->Components()) {
        const auto* control = dynamic_cast<const TControl*>(component.get());
        if (!control) {
            continue;
        }
        SCOPED_TRACE(control->Name());
        const TRect bounds = control->Bounds();
        const QRect geometry = WidgetOf(*control)->geometry();
        EXPECT_NEAR(geometry.x(), bounds.Left * zoom, 0.5);
        EXPECT_NEAR(geometry.y(), bounds.Top * zoom, 0.5);
        EXPECT_NEAR(geometry.right() + 1, bounds.Right() * zoom, 0.5);
        EXPECT_NEAR(geometry.bottom() + 1, bounds.Bottom() * zoom, 0.5);
        EXPECT_EQ(WidgetOf(*control)->font().pixelSize(),
                  std::max(1L, std::lround(control->Font().Pixels * zoom)));
    }
}
