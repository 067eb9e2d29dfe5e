// From a click to the repainted window, in the real window: "Старт!" to the
// ten exercises painted, and "Готово!" to the keys, the verdicts and the
// grade painted.

#include "Application.h"
#include "Paints.h"
#include "Testing.h"
#include "Unit1.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

[[noreturn]] void Fail(const char* message) {
    std::fprintf(stderr, "bench_clicks: %s\n", message);
    std::exit(1);
}

// A new window, painted, with its exercises made as they are by the time a
// pupil has read the introduction; or just painted, its exercises still
// being made.
std::unique_ptr<TForm1> ShownWindow(bool exercisesMade) {
    auto window = std::make_unique<TForm1>();
    if (exercisesMade) {
        if (!Testing::ShowAndWait(*window) ||
            !Testing::WaitUntil([&] { return window->ExercisesMade(); })) {
            Fail("the window did not appear with its exercises");
        }
        return window;
    }
    // Waiting for the exposure would let the exercises be made meanwhile:
    // handle one round of events at a time until the window is painted.
    const int before = Paints(*window);
    window->Show();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Paints(*window) == before) {
        if (std::chrono::steady_clock::now() > deadline) {
            Fail("the window was not painted");
        }
        Testing::ProcessMessages();
    }
    return window;
}

// Clicks the button and handles what the click left to do, the repaint
// among it. False if the control that shows the outcome, which the click
// may have to make first, was not painted.
template <typename TOutcome> bool ClickAndRepaint(TButton& button, TOutcome outcome) {
    const TControl* shown = outcome();
    const int before = shown ? Paints(*shown) : 0;
    Testing::Click(button);
    Testing::ProcessMessages();
    shown = outcome();
    return shown && Paints(*shown) > before;
}

void BM_StartToPaintedExercises(benchmark::State& state) {
    const bool exercisesMade = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = ShownWindow(exercisesMade);
        state.ResumeTiming();
        if (!ClickAndRepaint(*window->Button1, [&window] { return window->GroupBox1; })) {
            state.SkipWithError("the exercises were not painted");
            break;
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
// Each iteration makes a window of its own: a fixed number of them.
BENCHMARK(BM_StartToPaintedExercises)->ArgName("made")->Arg(1)->Arg(0)->Iterations(20);

void FillAnswers(const TForm1& window) {
    int i = 0;
    for (const auto& component : window.Components()) {
        if (auto* box = dynamic_cast<TEdit*>(component.get())) {
            box->SetText(std::to_string(++i % 7));
        }
    }
}

void BM_DoneToRepaintedWindow(benchmark::State& state) {
    auto window = ShownWindow(true);
    for (auto _ : state) {
        state.PauseTiming();
        window->Button1->Click();
        FillAnswers(*window);
        Testing::ProcessMessages();
        state.ResumeTiming();
        if (!ClickAndRepaint(*window->Button2, [&window] { return window->C; })) {
            state.SkipWithError("the grade was not painted");
            break;
        }
    }
}
BENCHMARK(BM_DoneToRepaintedWindow);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    TApplication application(argc, argv);
    application.Initialize();
    // Errors would open a box that waits for a click: none is expected.
    application.SetExceptionReporter([](const std::string& message) { Fail(message.c_str()); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
