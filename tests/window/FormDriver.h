#pragma once

// Drives the real window the way a pupil does: clicks and typing. Controls
// are found by their names.

#include "Application.h"
#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

struct FormDriver {
    std::unique_ptr<TForm1> Form;
    QStringList Reports; // error messages the window showed

    explicit FormDriver(std::vector<int32_t> script = {}) {
        SetExceptionReporter([this](const QString& message) { Reports << message; });
        // Draws of a scripted test; past the script every draw is 0.
        auto draws = std::make_shared<std::vector<int32_t>>(std::move(script));
        auto next = std::make_shared<std::size_t>(0);
        Form = std::make_unique<TForm1>([draws, next](int32_t) {
            const std::size_t i = (*next)++;
            return i < draws->size() ? (*draws)[i] : 0;
        });
        Form->show();
        if (!QTest::qWaitForWindowExposed(Form.get())) {
            qFatal("the window did not appear");
        }
        // The exercises are built right after the first paint.
        if (!QTest::qWaitFor([this] { return Form->Button2 != nullptr; })) {
            qFatal("the exercises were not built");
        }
    }

    ~FormDriver() { SetExceptionReporter({}); }

    template <typename T> T* Find(const char* name) const {
        T* widget = Form->findChild<T*>(QString::fromLatin1(name));
        if (!widget) {
            qFatal("no control named %s", name);
        }
        return widget;
    }

    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    QString Text(const char* name) const { return Label(name)->text(); }

    void Start() { Click(Form->Button1); }
    void Done() { Click(Form->Button2); }

    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Clicks into a box, empties it and types the text, one key at a time
    // (Cyrillic letters included).
    void Type(const char* name, const QString& text) {
        QLineEdit* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Types "whole num/den" or "num/den" into the boxes of an exercise.
    void Answer(int number, const QString& whole, const QString& num, const QString& den) {
        Type(qPrintable(QStringLiteral("V%1%2").arg(number).arg(0)), num);
        Type(qPrintable(QStringLiteral("V%1%2").arg(number).arg(1)), den);
        if (number >= 5) {
            Type(qPrintable(QStringLiteral("E%1").arg(number)), whole);
        }
    }

    // An exercise as the labels show it: "2 1/2 - 1 1/3".
    QString Exercise(int number) const {
        auto l = [&](int digit) {
            return Text(qPrintable(QStringLiteral("L%1%2").arg(number).arg(digit)));
        };
        auto h = [&](int digit) {
            const QString name = number == 10 ? QStringLiteral("H1%1").arg(digit)
                                              : QStringLiteral("H%1%2").arg(number).arg(digit);
            const QString text = Text(qPrintable(name));
            return text.isEmpty() ? text : text + ' ';
        };
        const QString op =
            (number == 1 || number == 2 || number == 5 || number == 9) ? " + " : " - ";
        if (number <= 4) {
            return l(0) + '/' + l(1) + op + l(2) + '/' + l(3);
        }
        if (number == 5) {
            return h(0) + l(0) + '/' + l(1) + op + h(1).trimmed();
        }
        if (number <= 7) {
            return l(0) + op + h(0) + l(2) + '/' + l(3);
        }
        return h(0) + l(0) + '/' + l(1) + op + h(1) + l(2) + '/' + l(3);
    }

    // The key beside an exercise: "1 1/3" or "5/6".
    QString Key(int number) const {
        const QString num = Text(qPrintable(QStringLiteral("O%1%2").arg(number).arg(0)));
        const QString den = Text(qPrintable(QStringLiteral("O%1%2").arg(number).arg(1)));
        const QString whole =
            number >= 5 ? Text(qPrintable(QStringLiteral("C%1").arg(number))) : "";
        return (whole.isEmpty() ? "" : whole + ' ') + num + '/' + den;
    }

    QString Verdict(int number) const {
        return Text(qPrintable(QStringLiteral("B%1").arg(number)));
    }

    QColor VerdictColor(int number) const {
        return Label(qPrintable(QStringLiteral("B%1").arg(number)))
            ->palette()
            .color(QPalette::WindowText);
    }
};
