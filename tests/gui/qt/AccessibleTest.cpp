// What a screen reader is told of the controls on Qt, beyond what every
// backend's screen reader finds.

#include "QtHandles.h"
#include "SampleForm.h"

#include <QAccessible>

// A label for a box is the label for it, and the box is labelled by
// nothing: a reader says a labelled box by its label's text, in place of
// the box's own name. The label is said by its caption.
TEST_F(Contract, ALabelForABoxIsItsLabelAndTheBoxKeepsItsName) {
    Form.First.SetAccessibleName("Пример 1, числитель ответа");
    Form.Verdict.SetCaption("1)");
    Form.Verdict.SetLabelFor(Form.First);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(WidgetOf(Form.Verdict));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(WidgetOf(Form.First));
    ASSERT_TRUE(label && box);
    const auto labelled = label->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first, box);
    EXPECT_TRUE(box->relations(QAccessible::Label).isEmpty());
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Пример 1, числитель ответа"));
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("1)"));
    EXPECT_EQ(label->role(), QAccessible::StaticText);
}
