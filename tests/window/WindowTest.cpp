#include "FormDriver.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QTimer>

namespace {

// A correct answer to each exercise of the all-zero test (keys 5/6; 3/4; 1/6;
// 1/3; 3 1/2; 1 1/3; 1 2/3; 1 1/6; 1 1/5; 1 10/21), reduced or not, with
// both signs negative or not: {whole, num, den}.
const QStringList kCorrect[10] = {
    {"", "10", "12"},  {"", "-3", "-4"}, {"", "1", "6"},  {"", "2", "6"},   {"3", "2", "4"},
    {"1", "-1", "-3"}, {"1", "2", "3"},  {"1", "1", "6"}, {"1", "2", "10"}, {"1", "10", "21"},
};

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

void AnswerCorrectly(FormDriver& window, int number) {
    const QStringList& a = kCorrect[number - 1];
    window.Answer(number, a[0], a[1], a[2]);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void waitsWithTheIntroduction() {
        FormDriver window;
        QCOMPARE(window.Form->windowTitle(),
                 QString(" Тест \"Сложение и вычитание дробей с разными знаменателями\" "));
        QVERIFY(window.Form->Label1->isVisible());
        QVERIFY(window.Form->Label1->text().startsWith("      Вам предстоит решить 10 примеров"));
        QCOMPARE(window.Form->Button1->text(), QString("Старт!"));
        QVERIFY(window.Form->Button1->isVisible());
        QVERIFY(!window.Form->GroupBox1->isVisible());
        QVERIFY(!window.Form->Button2->isVisible());
        QVERIFY(!window.Form->C->isVisible());
        QVERIFY(!window.Form->Timer1->isActive());
        QVERIFY(window.Label("L52")->isHidden());
        QVERIFY(window.Label("L53")->isHidden());
        QVERIFY(window.Text("L10").isEmpty());
        QVERIFY(window.Box("V101")->text().isEmpty());
    }

    void showsTheOperands_data() {
        QTest::addColumn<QVector<int32_t>>("script");
        QTest::addColumn<QStringList>("exercises");
        QTest::addRow("all draws 0")
            << QVector<int32_t>{}
            << QStringList{"1/2 + 1/3", "1/2 + 1/4", "1/2 - 1/3",     "1/2 - 1/6", "1 1/2 + 2",
                           "2 - 2/3",   "4 - 2 1/3", "2 1/2 - 1 1/3", "2/5 + 4/5", "2 1/3 - 6/7"};
        QTest::addRow("all draws largest")
            << QVector<int32_t>{9, 9, 9, 9, 7, 8, 6, 6, 7, 7, 7}
            << QStringList{"1/11 + 1/12",  "1/11 + 1/22",   "1/11 - 1/12", "1/11 - 1/33",
                           "1 1/9 + 2",    "10 - 10/11",    "10 - 2 1/9",  "2 1/9 - 1 1/10",
                           "9/19 + 18/19", "2 1/10 - 20/21"};
    }

    void showsTheOperands() {
        QFETCH(QVector<int32_t>, script);
        QFETCH(QStringList, exercises);
        FormDriver window({script.begin(), script.end()});
        window.Start();
        QVERIFY(window.Form->GroupBox1->isVisible());
        QVERIFY(window.Form->Button2->isVisible());
        for (int number = 1; number <= 10; ++number) {
            QCOMPARE(window.Exercise(number), exercises[number - 1]);
        }
        for (const char* never : {"H60", "H90", "H91", "H11"}) {
            QVERIFY2(window.Text(never).isEmpty(), never);
        }
        QCOMPARE(window.Text("H50"), QString("1"));
        QCOMPARE(window.Text("H51"), QString("2"));
        QVERIFY(window.Label("L52")->isHidden());
    }

    void doneAtOnceMarksEverythingNotFilled() {
        FormDriver window;
        window.Start();
        window.Done();
        for (int number = 1; number <= 10; ++number) {
            QCOMPARE(window.Verdict(number), QString("Не верно!"));
            QCOMPARE(window.VerdictColor(number), kRed);
        }
        QCOMPARE(window.Form->C->text(), QString("Неудовлетворительно. Твоя оценка - 2"));
        QVERIFY(window.Form->C->isVisible());
        QVERIFY(!window.Form->Button2->isVisible());
        QVERIFY(!window.Form->Timer1->isActive());
        QVERIFY(window.Reports.isEmpty());
    }

    void showsTheKeys() {
        FormDriver window;
        window.Start();
        window.Done();
        const QStringList keys = {"5/6",   "3/4",   "1/6",   "1/3",   "3 1/2",
                                  "1 1/3", "1 2/3", "1 1/6", "1 1/5", "1 10/21"};
        for (int number = 1; number <= 10; ++number) {
            QCOMPARE(window.Key(number), keys[number - 1]);
        }
    }

    void grades_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("grade");
        QTest::addRow("10") << 10 << "Отлично! Твоя оценка - 5";
        QTest::addRow("9") << 9 << "Хорошо. Твоя оценка - 4";
        QTest::addRow("8") << 8 << "Удовлитворительно. Твоя оценка - 3";
        QTest::addRow("7") << 7 << "Неудовлетворительно. Твоя оценка - 2";
    }

    void grades() {
        QFETCH(int, correct);
        QFETCH(QString, grade);
        FormDriver window;
        window.Start();
        for (int number = 1; number <= 10; ++number) {
            if (number <= correct) {
                AnswerCorrectly(window, number);
            } else {
                window.Answer(number, "5", "1", "1000");
            }
        }
        window.Done();
        for (int number = 1; number <= 10; ++number) {
            if (number <= correct) {
                QCOMPARE(window.Verdict(number), QString("Верно!"));
                QCOMPARE(window.VerdictColor(number), kGreen);
            } else {
                QVERIFY2(window.Verdict(number).isEmpty(), "a wrong answer gets no mark");
            }
        }
        QCOMPARE(window.Form->C->text(), grade);
        QVERIFY(window.Reports.isEmpty());
    }

    void aWrongAnswerShowsItsKeyAndNoMark() {
        FormDriver window;
        window.Start();
        window.Answer(1, "", "5", "7");
        window.Done();
        QVERIFY(window.Verdict(1).isEmpty());
        QCOMPARE(window.Key(1), QString("5/6"));
        QCOMPARE(window.Box("V10")->text(), QString("5"));
        QCOMPARE(window.Box("V11")->text(), QString("7"));
    }

    void badTextStopsTheMarkingAndKeepsEverything_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addRow("a Cyrillic letter") << 3 << "V30"
                                           << "12а"
                                           << "Пример 3, числитель ответа: «12а» — не целое число";
        QTest::addRow("00 as denominator")
            << 3 << "V31"
            << "00"
            << "Пример 3, знаменатель ответа равен нулю: деление на ноль";
        QTest::addRow("beyond 32 bits")
            << 7 << "E7"
            << "99999999999"
            << "Пример 7, целая часть ответа: «99999999999» — слишком длинное число";
    }

    void badTextStopsTheMarkingAndKeepsEverything() {
        QFETCH(int, number);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        FormDriver window;
        window.Start();
        for (int n = 1; n <= 10; ++n) {
            AnswerCorrectly(window, n);
        }
        const QString correctText = window.Box(qPrintable(box))->text();
        window.Type(qPrintable(box), text);
        window.Done();

        QCOMPARE(window.Reports, QStringList{message});
        for (int n = 1; n < number; ++n) {
            QCOMPARE(window.Verdict(n), QString("Верно!"));
        }
        for (int n = number; n <= 10; ++n) {
            QVERIFY(window.Verdict(n).isEmpty());
        }
        QCOMPARE(window.Key(10), QString("1 10/21"));
        QVERIFY(window.Form->C->text().isEmpty());
        QVERIFY(window.Form->Button2->isVisible());
        QCOMPARE(window.Box(qPrintable(box))->text(), text);
        QCOMPARE(window.Box("V10")->text(), QString("10"));

        window.Type(qPrintable(box), correctText);
        window.Done();
        QCOMPARE(window.Reports.size(), 1);
        QCOMPARE(window.Form->C->text(), QString("Отлично! Твоя оценка - 5"));
        QVERIFY(!window.Form->Button2->isVisible());
    }

    void theTimerRunsFromStart() {
        FormDriver window;
        QVERIFY(!window.Form->Timer1->isActive());
        window.Start();
        QVERIFY(window.Form->Timer1->isActive());
        QCOMPARE(window.Form->Timer1->interval(), 600000);
        QVERIFY(window.Form->Timer1->remainingTime() > 599000);
    }

    void theTimeOutMarksTheTest() {
        FormDriver window;
        window.Form->Timer1->setInterval(50);
        QTest::qWait(150); // nothing fires before "Старт!"
        QVERIFY(window.Reports.isEmpty());
        window.Start();
        AnswerCorrectly(window, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!window.Form->Button2->isVisible(), 5000);
        QVERIFY(!window.Form->Timer1->isActive());
        QCOMPARE(window.Verdict(1), QString("Верно!"));
        QCOMPARE(window.Verdict(2), QString("Не верно!"));
        QCOMPARE(window.Form->C->text(), QString("Неудовлетворительно. Твоя оценка - 2"));
        QTest::qWait(150);
        QVERIFY(window.Reports.isEmpty());
        QVERIFY(window.Box("V10")->isEnabled());
    }

    void aVerdictShowsTheLatestCheck() {
        FormDriver window;
        window.Start();
        AnswerCorrectly(window, 1);
        AnswerCorrectly(window, 2);
        window.Type("V50", "x"); // the marking stops at exercise 5
        window.Done();
        QCOMPARE(window.Verdict(1), QString("Верно!"));
        QCOMPARE(window.Verdict(2), QString("Верно!"));

        window.Type("V10", "");
        window.Type("V11", "");
        window.Type("V20", "1"); // now wrong
        window.Type("V50", "1");
        window.Done();
        QCOMPARE(window.Verdict(1), QString("Не верно!"));
        QCOMPARE(window.VerdictColor(1), kRed);
        QVERIFY(window.Verdict(2).isEmpty());
    }

    void aNewStartIsANewTest() {
        FormDriver window;
        window.Start();
        AnswerCorrectly(window, 1);
        window.Done();
        QVERIFY(!window.Form->Timer1->isActive());

        // "Старт!" lies under the exercises: the keyboard still reaches it.
        window.Form->Button1->setFocus();
        QTest::keyClick(window.Form->Button1, Qt::Key_Space);

        QVERIFY(window.Form->Timer1->isActive());
        QVERIFY(window.Form->Button2->isVisible());
        QVERIFY(window.Box("V10")->hasFocus());
        QVERIFY(window.Box("V10")->text().isEmpty());
        QVERIFY(window.Text("O10").isEmpty());
        QVERIFY(window.Text("C5").isEmpty());
        QVERIFY(window.Verdict(1).isEmpty());
        QCOMPARE(window.VerdictColor(1), kRed);
        QVERIFY(window.Form->C->text().isEmpty());
        QCOMPARE(window.Exercise(1), QString("1/2 + 1/3"));
    }

    void aStraySpaceAfterDoneKeepsTheMarkedTest() {
        FormDriver window;
        window.Start();
        AnswerCorrectly(window, 1);
        window.Form->Button2->setFocus();
        QTest::keyClick(window.Form->Button2, Qt::Key_Space);
        QVERIFY(!window.Form->Button2->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(window.Verdict(1), QString("Верно!"));
        QCOMPARE(window.Form->C->text(), QString("Неудовлетворительно. Твоя оценка - 2"));
        QVERIFY(!window.Form->Timer1->isActive());
    }

    void typingGoesToTheAnswersAfterStart() {
        FormDriver window;
        window.Start();
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QCOMPARE(window.Box("V10")->text(), QString("5"));
    }

    void tabWalksTheBoxesInOrder() {
        FormDriver window;
        window.Start();
        window.Form->Button1->setFocus();
        const QStringList order = {"V10", "V11", "V31",  "V61",  "V30", "V20",     "V21",
                                   "V60", "V41", "V40",  "V51",  "V50", "V71",     "V70",
                                   "V81", "V80", "V101", "V100", "V91", "V90",     "E5",
                                   "E6",  "E7",  "E8",   "E9",   "E10", "Button2", "Button1"};
        for (const QString& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void nothingIsCutOff() {
        FormDriver window({9, 9, 9, 9, 7, 8, 6, 6, 7, 7, 7}); // the widest numbers
        window.Start();
        window.Done();
        for (const QLabel* label : window.Form->findChildren<QLabel*>()) {
            QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                     qPrintable(label->text() + " lies outside its box"));
            if (label == window.Form->Label34) {
                continue; // the column of bars between the two columns ends where its box ends
            }
            const QFontMetrics metrics = label->fontMetrics();
            // A wrapped text needs its lines; one line needs the ink of its
            // letters, which stand on the baseline below the top.
            const QRect lines =
                metrics.boundingRect(QRect(QPoint(), label->size()),
                                     int(label->alignment()) | Qt::TextWordWrap, label->text());
            const QRect ink =
                metrics.tightBoundingRect(label->text()).translated(0, metrics.ascent());
            const QSize needed =
                label->wordWrap() ? lines.size() : QSize(ink.right() + 1, ink.bottom() + 1);
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(QStringLiteral("«%1» needs %2 × %3, has %4 × %5")
                                    .arg(label->text())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(label->width())
                                    .arg(label->height())));
        }
        for (const QPushButton* button : window.Form->findChildren<QPushButton*>()) {
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        }
        QVERIFY(window.Form->Label1->geometry().bottom() < window.Form->Button1->geometry().top());
        QVERIFY(window.Form->rect().contains(window.Form->GroupBox1->geometry()));
        QVERIFY(window.Form->rect().contains(window.Form->Button2->geometry()));
        QVERIFY(window.Form->rect().contains(window.Form->C->geometry()));
    }

    void aScreenReaderSaysEachExerciseAsAWhole() {
        FormDriver window;
        window.Start();
        auto number = [&](int n) {
            for (const QLabel* label : window.Form->GroupBox1->findChildren<QLabel*>()) {
                if (label->text() == QStringLiteral("%1)").arg(n)) {
                    return label->accessibleName();
                }
            }
            return QString();
        };
        QCOMPARE(number(1), QString("Пример 1: 1/2 плюс 1/3"));
        QCOMPARE(number(5), QString("Пример 5: 1 целая 1/2 плюс 2"));
        QCOMPARE(number(6), QString("Пример 6: 2 минус 2/3"));
        QCOMPARE(number(7), QString("Пример 7: 4 минус 2 целых 1/3"));
        QCOMPARE(number(10), QString("Пример 10: 2 целых 1/3 минус 6/7"));
        QCOMPARE(window.Box("E8")->accessibleDescription(),
                 QString("Пример 8: 2 целых 1/2 минус 1 целая 1/3"));
        window.Done();
        QCOMPARE(window.Label("B6")->accessibleDescription(),
                 QString("Правильный ответ: 1 целая 1/3"));
        QCOMPARE(window.Label("B1")->accessibleDescription(), QString("Правильный ответ: 5/6"));
    }

    void everyBoxHasASpokenName() {
        FormDriver window;
        QCOMPARE(window.Box("V31")->accessibleName(), QString("Пример 3, знаменатель ответа"));
        QCOMPARE(window.Box("V100")->accessibleName(), QString("Пример 10, числитель ответа"));
        QCOMPARE(window.Box("E6")->accessibleName(), QString("Пример 6, целая часть ответа"));
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
