#pragma once

#include "Generator.h"
#include "Types.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The controls of one exercise row that the test reads or writes.
struct TRowControls {
    QLabel* Number = nullptr;         // "1)" .. "10)"
    std::array<QLabel*, 4> Operand{}; // L: first num, first den, second num, second den
    QLabel* FirstWhole = nullptr;     // H
    QLabel* SecondWhole = nullptr;    // H
    QLineEdit* AnswerNum = nullptr;   // V, digit 0
    QLineEdit* AnswerDen = nullptr;   // V, digit 1
    QLineEdit* AnswerWhole = nullptr; // E, exercises 5 to 10
    QLabel* Verdict = nullptr;        // B
    QLabel* KeyNum = nullptr;         // O, digit 0
    QLabel* KeyDen = nullptr;         // O, digit 1
    QLabel* KeyWhole = nullptr;       // C, exercises 5 to 10
};

// The test's one window: the introduction and "Старт!", the ten exercises,
// "Готово!", the grade and the ten-minute timer.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The test length: ten minutes.
    static constexpr int kTestLengthMs = 600000;

    explicit TForm1(TDrawSource draws = RandomBelow);

    // The window has been created.
    void FormCreate();
    // "Старт!": a new test.
    void Button1Click();
    // "Готово!" or the end of the ten minutes: the keys, the marks, the grade.
    void Button2Click();

    // Built with the window: the introduction, "Старт!", the timer and the
    // still empty group box.
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    // Built once the window has been painted, or at "Старт!" if that comes
    // first: the exercises in the group box, "Готово!" and the grade.
    QLabel* Label34 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* C = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateIntroduction();
    void CreateExercises();
    void CreateRow(const struct TRowSpec& row);
    void SetTabOrder();
    void ShowOperands(int number);
    void ShowKey(int number);
    void ShowVerdict(int number, TVerdict verdict);
    void ClearResults();

    TRowControls& Row(int number) { return Rows.at(number - 1); }

    QWidget* ExerciseArea = nullptr;
    bool ExercisesQueued = false;
    TDrawSource Draws;
    TQuiz Quiz;
    std::array<TRowControls, kProblemCount> Rows{};
};

// The program's window, created by the application object.
extern TForm1* Form1;
