/*
 * Times the quiz logic without a window: generating the problems, computing their keys, checking a
 * fixed set of answers, and all of these together with the grade. The stages share one TQuiz and
 * must run in that order, since each works on what the one before left in it.
 */
#include "AnswerKey.h"
#include "Checking.h"
#include "Generator.h"
#include "Random.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The answers a pupil typed: some right, some wrong, some empty.
const std::array<TAnswerTexts, kProblemCount> kAnswers = {{
    {"5", "6", ""},
    {"6", "8", ""},
    {"1", "7", ""},
    {"", "", ""},
    {"1", "2", "3"},
    {"2", "6", "1"},
    {"-2", "-3", "1"},
    {"1", "6", "2"},
    {"1", "5", "1"},
    {"10", "21", "1"},
}};

TQuiz Generated() {
    TQuiz quiz;
    GenerateProblems(quiz);
    return quiz;
}

void ComputeKeys(TQuiz& quiz) {
    for (int number = 1; number <= kProblemCount; ++number) {
        ComputeAnswerKey(quiz, number);
    }
}

void CheckAll(TQuiz& quiz) {
    // The same quiz is checked again in each iteration, so the count must not carry over from the
    // last pass.
    quiz.CorrectCount = 0;
    for (int number = 1; number <= kProblemCount; ++number) {
        // Problems are numbered from 1 but the array from 0: problem 10 takes kAnswers[9], {"10",
        // "21", "1"}.
        benchmark::DoNotOptimize(CheckAnswer(quiz, number, kAnswers[number - 1]));
    }
}

void BM_GenerateProblems(benchmark::State& state) {
    SeedGenerator(1);
    TQuiz quiz;
    for (auto _ : state) {
        GenerateProblems(quiz);
        benchmark::DoNotOptimize(quiz);
    }
}
BENCHMARK(BM_GenerateProblems);

void BM_ComputeTenKeys(benchmark::State& state) {
    SeedGenerator(1);
    TQuiz quiz = Generated();
    for (auto _ : state) {
        ComputeKeys(quiz);
        benchmark::DoNotOptimize(quiz);
    }
}
BENCHMARK(BM_ComputeTenKeys);

void BM_CheckTenAnswers(benchmark::State& state) {
    SeedGenerator(1);
    TQuiz quiz = Generated();
    // Done once before the loop, so that only the checking is timed.
    ComputeKeys(quiz);
    for (auto _ : state) {
        CheckAll(quiz);
        benchmark::DoNotOptimize(quiz);
    }
}
BENCHMARK(BM_CheckTenAnswers);

void BM_WholeTest(benchmark::State& state) {
    SeedGenerator(1);
    TQuiz quiz;
    for (auto _ : state) {
        GenerateProblems(quiz);
        ComputeKeys(quiz);
        CheckAll(quiz);
        benchmark::DoNotOptimize(GradeFor(quiz.CorrectCount));
    }
}
BENCHMARK(BM_WholeTest);

} // namespace

BENCHMARK_MAIN();
