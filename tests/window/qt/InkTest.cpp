// The letters as Qt draws them: no label or button of the window cuts off
// the ink of its text, with the widest numbers the test can show.

#include "FormDriver.h"
#include "QtHandles.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

TEST(Ink, NothingIsCutOff) {
    FormDriver window({9, 9, 9, 9, 7, 8, 6, 6, 7, 7, 7}); // the widest numbers
    window.Start();
    window.Done();
    for (const auto& component : window.Form->Components()) {
        const auto* control = dynamic_cast<const TLabel*>(component.get());
        if (!control || !control->Visible() || control == window.Form->Label34) {
            continue; // the column of bars between the two columns ends where its box ends
        }
        const auto* label = static_cast<const QLabel*>(WidgetOf(*control));
        const QFontMetrics metrics = label->fontMetrics();
        // A wrapped text needs its lines; one line needs the ink of its
        // letters, which stand on the baseline below the top.
        const QRect lines =
            metrics.boundingRect(QRect(QPoint(), label->size()),
                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
        const QRect ink = metrics.tightBoundingRect(label->text()).translated(0, metrics.ascent());
        const QSize needed =
            label->wordWrap() ? lines.size() : QSize(ink.right() + 1, ink.bottom() + 1);
        EXPECT_TRUE(needed.width() <= label->width() && needed.height() <= label->height())
            << "«" << control->Caption() << "» needs " << needed.width() << " × " << needed.height()
            << ", has " << label->width() << " × " << label->height();
    }
    for (const TButton* control : {window.Form->Button1, window.Form->Button2}) {
        const auto* button = static_cast<const QPushButton*>(WidgetOf(*control));
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << control->Caption();
    }
    EXPECT_LT(window.Form->Label1->Bounds().Bottom(), window.Form->Button1->Top());
}
