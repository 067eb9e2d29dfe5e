// The letters as Qt draws them: no label or button of the window cuts off
// the ink of its text, with the widest numbers the test can show, and no
// box scrolls what is typed into it.

#include "FormDriver.h"
#include "QtHandles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>

#include <functional>
#include <utility>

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

namespace {

// Fusion with a frame of four pixels around a box, as some desktops' styles
// draw it.
class TThickFrameStyle : public QProxyStyle {
public:
    TThickFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_DefaultFrameWidth ? 4
                                              : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Where a box puts its cursor, in the box's pixels, as it is painted: the
// left of the text when the box is empty. The box scrolls when it paints.
int CursorX(QLineEdit& box) {
    box.repaint();
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

} // namespace

// Every answer box shows four characters of its font whole, whatever the
// style's frame: what is typed does not scroll out of sight.
TEST(Ink, BoxesShowFourCharactersWhole) {
    const QString before = QApplication::style()->name();
    const std::pair<const char*, std::function<QStyle*()>> styles[] = {
        {"Fusion", [] { return QStyleFactory::create(QStringLiteral("Fusion")); }},
        {"Windows", [] { return QStyleFactory::create(QStringLiteral("Windows")); }},
        {"a thick frame", [] { return new TThickFrameStyle; }},
    };
    for (const auto& [name, style] : styles) {
        QApplication::setStyle(style());
        FormDriver window;
        window.Start();
        for (int number = 1; number <= 10; ++number) {
            for (const TAnswerBox which : AnswerBoxes(number)) {
                TEdit& control = window.Box(number, which);
                auto& box = *static_cast<QLineEdit*>(WidgetOf(control));
                const int start = CursorX(box);
                FormDriver::Type(control, "-132");
                ASSERT_EQ(control.Text(), "-132");
                EXPECT_EQ(CursorX(box) - start, box.fontMetrics().horizontalAdvance("-132"))
                    << control.Name() << " in " << name << " has scrolled";
            }
        }
    }
    QApplication::setStyle(QStyleFactory::create(before));
}
