#pragma once

#include "Controls.h"
#include "Generator.h"
#include "Layout.h"
#include "LearningPlatform.h"
#include "Marking.h"
#include "TimeLeft.h"
#include "Types.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The test's one window: the introduction and "Старт!", the ten exercises,
// "Готово!", the grade and the ten-minute timer.
class TForm1 : public TForm {
public:
    // The test length: ten minutes.
    static constexpr int kTestLengthMs = 600000;

    explicit TForm1(TDrawSource draws = RandomBelow);

    // Asked before the window closes while a test is answered.
    static constexpr const char* kCloseQuestion =
        "Тест ещё не сдан. Если закрыть окно, все ответы пропадут. Закрыть окно?";

    // Launched from a learning platform after the test was handed in.
    static constexpr const char* kHandedInBefore =
        "      Тест уже решён, и результат сдан учителю. Начать его заново можно, только если "
        "учебная платформа даст новую попытку.";

    // The window has been created.
    void FormCreate();
    // The window is about to close: false keeps it open.
    bool FormCloseQuery();
    // "Старт!": a new test.
    void Button1Click();
    // "Готово!", or the end of the ten minutes: the keys, the marks, the
    // grade. Pressed, it first takes the pupil to a box that cannot be
    // marked; at the time-out such a box is a wrong answer.
    void Button2Click(TMarkMode mode = TMarkMode::Checked);

    // Made with the window: the introduction, "Старт!" and the timer.
    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;
    TTimer* Timer1 = nullptr;
    // Made a few at a time while the window waits for "Старт!", or at once
    // at "Старт!" if that comes first: the group box of the exercises, the
    // exercises, "Готово!" and the grade.
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label34 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* TimeLeft = nullptr;
    TLabel* C = nullptr;
    // Inside a learning platform, once the marked test has been handed in.
    TLabel* Label2 = nullptr;

    // Every control of the exercises has been made: the grade is the last.
    bool ExercisesMade() const { return C != nullptr; }
    // The first test has been drawn and written into the hidden exercises
    // while the introduction is read, where the form conceals them.
    bool TestPrepared() const { return RowsPrepared == kProblemCount; }

private:
    void MakeIntroduction();
    void StartTest(const TDrawSource& draws, std::optional<std::chrono::milliseconds> left,
                   const std::vector<std::string>& texts);
    void ResumeTest(const TKeptTest& kept);
    std::optional<TKeptTest> TestToKeep() const;
    TTestResult Result(const TMarking& marking) const;
    void ShowHandedIn();
    void MakeSomeExercises();
    void MakeExercises();
    bool Building() const;
    void BuildNext();
    void PrepareNextRow();
    void DrawTest(const TDrawSource& draws, const std::vector<std::string>& texts);
    void Draw(const TDrawSource& draws);
    void MakeNextControl();
    void MakeNextRowControl();
    TControl& MakePiece(int number, std::size_t index);
    void FitIntroduction();
    void Arrange(TArrangement arrangement);
    void PlaceAll(TArrangement arrangement);
    void ShowOperands(int number);
    void ShowKey(int number);
    void ShowVerdict(int number, TVerdict verdict);
    void ShowMarkedSpeech(int number);
    void ClearResults();
    void SetAnswersReadOnly(bool readOnly);
    TAnswerSheet AnswerSheet() const;
    void ShowMarking(const TMarking& marking);
    void TakeToBox(const TBoxError& failure);
    void OfferStart(bool offered);
    void StartTimeLeft();
    void ShowTimeLeft();
    void WriteTimeLeft(const TTimeLeft& now);
    void StopTimeLeft();

    TRowControls& Row(int number) { return Rows.at(number - 1); }

    // How long one tick of the builder may take.
    static constexpr std::chrono::microseconds kBuilderTick{200};

    TTimer* Builder = nullptr;
    // Shows the time left whenever its text changes.
    TTimer* Countdown = nullptr;
    std::optional<TTimeLeft> ShownTimeLeft; // none before the first is shown
    int RowsMade = 0;
    // Of the first test, drawn before "Старт!" while Preparing.
    int RowsPrepared = 0;
    bool Preparing = false;
    std::size_t PiecesMade = 0; // of the row being made, its number first
    bool Answering = false;
    TArrangement Arranged = TArrangement::Wide;
    // What the exercises of the test were drawn from, in order.
    std::vector<int32_t> DrawsMade;
    TDrawSource Draws;
    TQuiz Quiz;
    std::array<TRowControls, kProblemCount> Rows{};
};

// The program's window, made by the application object.
extern TForm1* Form1;
