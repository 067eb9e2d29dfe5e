// Ten thousand tests in one window: start, answers of every kind (bad texts
// included), "Готово!", sometimes "Готово!" again after an error, sometimes a
// new start. After each test the verdicts, keys and grade on screen must match
// an exact computation from the operands shown and the texts typed, every
// error box must be one of the designed errors, and memory must stay flat.

#include "../quiz/Support.h"
#include "FormDriver.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>
#include <random>

namespace {

// Resident memory of this process, in KiB.
long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// SOAK_TESTS sets a shorter soak while working on it; memory is judged by
// the full one only, and not under AddressSanitizer, whose quarantine holds
// freed memory on purpose.
int TestCount() {
    const QByteArray count = qgetenv("SOAK_TESTS");
    return count.isEmpty() ? 10000 : count.toInt();
}

bool MemoryJudged() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return qEnvironmentVariableIsEmpty("SOAK_TESTS");
#endif
}

bool IsSum(int number) {
    return number == 1 || number == 2 || number == 5 || number == 9;
}

const char* kBoxes[] = {"V%1%2", "E%1"};

// The exact value of an exercise as its labels show it.
Rational ShownValue(const FormDriver& window, int number) {
    auto label = [&](const QString& name) { return window.Text(qPrintable(name)).toLongLong(); };
    auto l = [&](int digit) { return label(QStringLiteral("L%1%2").arg(number).arg(digit)); };
    auto h = [&](int digit) {
        return label(number == 10 ? QStringLiteral("H1%1").arg(digit)
                                  : QStringLiteral("H%1%2").arg(number).arg(digit));
    };
    Rational left, right;
    if (number <= 4) {
        left = Rational(l(0), l(1));
        right = Rational(l(2), l(3));
    } else if (number == 5) {
        left = Rational(h(0)) + Rational(l(0), l(1));
        right = Rational(h(1));
    } else if (number <= 7) {
        left = Rational(l(0));
        right = Rational(h(0)) + Rational(l(2), l(3));
    } else {
        left = Rational(h(0)) + Rational(l(0), l(1));
        right = Rational(h(1)) + Rational(l(2), l(3));
    }
    return IsSum(number) ? left + right : left - right;
}

// The key beside an exercise, read from its labels.
Rational ShownKey(const FormDriver& window, int number) {
    auto label = [&](const QString& name) { return window.Text(qPrintable(name)).toLongLong(); };
    const Rational fraction(label(QStringLiteral("O%1%2").arg(number).arg(0)),
                            label(QStringLiteral("O%1%2").arg(number).arg(1)));
    return number >= 5 ? Rational(label(QStringLiteral("C%1").arg(number))) + fraction : fraction;
}

// A box text as an integer: an optional sign and digits within 32 bits.
std::optional<int64_t> Integer(const QString& text) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return value;
}

struct Answer {
    QString Whole, Num, Den;
};

class Pupil {
public:
    explicit Pupil(uint32_t seed) : Random(seed) {}

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Random); }

    // An answer to an exercise whose exact value is known.
    Answer AnswerTo(int number, Rational value) {
        const int64_t whole = number >= 5 ? value.Num / value.Den : 0;
        const Rational fraction = value - Rational(whole);
        const QString w = QString::number(whole);
        const int64_t scale = Between(1, 50) * (Between(0, 3) == 0 ? -1 : 1);
        // Mostly answers a pupil gives; now and then a text that stops the
        // marking, so that about one test in four ends with an error box.
        const int kind = Between(0, 99);
        if (kind < 10) {
            return {};
        }
        if (kind < 15) {
            return {"0", QString::number(fraction.Num), "0"};
        }
        if (kind < 25) {
            return {w, QString::number(fraction.Num + 1), QString::number(fraction.Den)};
        }
        if (kind < 30) {
            return {QString::number(whole - 1), QString::number(fraction.Num + fraction.Den),
                    QString::number(fraction.Den)};
        }
        if (kind == 30) {
            return {w, BadText(), QString::number(fraction.Den)};
        }
        if (kind == 31) {
            return {w, QString::number(fraction.Num), Between(0, 1) ? "00" : "-0"};
        }
        if (kind == 32) {
            return {BadText(), QString::number(fraction.Num), QString::number(fraction.Den)};
        }
        if (kind < 45) {
            return {w, QString::number(Between(-100, 100)), QString::number(Between(-100, 100))};
        }
        return {w, QString::number(scale * fraction.Num), QString::number(scale * fraction.Den)};
    }

private:
    QString BadText() {
        const QStringList bad = {"12а",         " 5",   "5 ",  "abc", "1.5",
                                 "99999999999", "0x10", "+-1", "½"};
        return bad[Between(0, int(bad.size()) - 1)];
    }

    std::mt19937 Random;
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private:
    // Types the answers, presses "Готово!" and checks the window against the
    // exact outcome; returns whether the marking reached its end.
    bool MarkAndCheck(FormDriver& window, const std::vector<Answer>& answers,
                      QStringList& verdicts) {
        const int reportsBefore = int(window.Reports.size());
        window.Done();
        QCoreApplication::processEvents();
        int correct = 0;
        for (int number = 1; number <= 10; ++number) {
            const Rational value = ShownValue(window, number);
            if (!(ShownKey(window, number) == value)) {
                qWarning("exercise %d: the key beside it is wrong", number);
                return false;
            }
            const Answer& a = answers[number - 1];
            const bool filled = !a.Num.isEmpty() && !a.Den.isEmpty() && a.Den != "0" &&
                                (number < 5 || (!a.Whole.isEmpty() && a.Whole != "0"));
            if (!filled) {
                verdicts[number - 1] = "Не верно!";
                continue;
            }
            const auto num = Integer(a.Num);
            const auto den = Integer(a.Den);
            const auto whole = number >= 5 ? Integer(a.Whole) : std::optional<int64_t>(0);
            if (!num || !den || !whole || *den == 0) {
                const bool oneReport = window.Reports.size() == reportsBefore + 1;
                const QString expected = QStringLiteral("Пример %1").arg(number);
                if (!oneReport || !window.Reports.last().startsWith(expected)) {
                    qWarning("exercise %d: expected one error report, got %s", number,
                             qPrintable(window.Reports.mid(reportsBefore).join(" | ")));
                    verdicts.clear();
                }
                return false;
            }
            const int64_t keyWhole = number >= 5 ? value.Num / value.Den : 0;
            const bool equal =
                Rational(*num, *den) == value - Rational(keyWhole) && *whole == keyWhole;
            verdicts[number - 1] = equal ? "Верно!" : "";
            correct += equal ? 1 : 0;
        }
        const QStringList grades = {"Неудовлетворительно. Твоя оценка - 2",
                                    "Удовлитворительно. Твоя оценка - 3", "Хорошо. Твоя оценка - 4",
                                    "Отлично! Твоя оценка - 5"};
        const QString grade = grades[std::max(0, correct - 7)];
        if (window.Form->C->text() != grade || window.Reports.size() != reportsBefore) {
            qWarning("grade «%s», expected «%s»", qPrintable(window.Form->C->text()),
                     qPrintable(grade));
            verdicts.clear();
        }
        return true;
    }

private slots:
    void tenThousandTests() {
        FormDriver window;
        Pupil pupil(20261220);
        const int tests = TestCount();
        long residentAfterHundred = 0;
        int errors = 0;
        for (int test = 1; test <= tests; ++test) {
            // "Старт!" lies under the exercises after the first test: the
            // keyboard reaches it.
            window.Reports.clear(); // checked after each test; kept, they would fill memory
            window.Form->Button1->setFocus();
            QTest::keyClick(window.Form->Button1, Qt::Key_Space);
            if (pupil.Between(0, 20) == 0) {
                QTest::keyClick(window.Form->Button1, Qt::Key_Space); // a new start at once
            }
            std::vector<Answer> answers;
            for (int number = 1; number <= 10; ++number) {
                answers.push_back(pupil.AnswerTo(number, ShownValue(window, number)));
                const Answer& a = answers.back();
                window.Box(qPrintable(QString(kBoxes[0]).arg(number).arg(0)))->setText(a.Num);
                window.Box(qPrintable(QString(kBoxes[0]).arg(number).arg(1)))->setText(a.Den);
                if (number >= 5) {
                    window.Box(qPrintable(QString(kBoxes[1]).arg(number)))->setText(a.Whole);
                }
            }
            QStringList verdicts(10);
            bool finished = MarkAndCheck(window, answers, verdicts);
            if (!finished && pupil.Between(0, 1) == 0) {
                finished = MarkAndCheck(window, answers, verdicts); // the same error again
            }
            QVERIFY2(!verdicts.isEmpty(), qPrintable(QStringLiteral("test %1").arg(test)));
            for (int number = 1; number <= 10; ++number) {
                QCOMPARE(window.Verdict(number), verdicts[number - 1]);
            }
            QCOMPARE(window.Form->Button2->isVisible(), !finished);
            errors += finished ? 0 : 1;
            if (test == 100) {
                residentAfterHundred = ResidentKiB();
            }
            if (test % 1000 == 0) {
                qInfo("after %d tests: resident %ld KiB", test, ResidentKiB());
            }
        }
        const long residentAtEnd = ResidentKiB();
        qInfo(
            "%d tests, %d stopped by an error; resident memory %ld KiB after 100, %ld KiB after %d",
            tests, errors, residentAfterHundred, residentAtEnd, tests);
        if (MemoryJudged()) {
            QVERIFY2(residentAtEnd - residentAfterHundred <= 1024,
                     "memory grew by more than 1 MiB");
        }
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
