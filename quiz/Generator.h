#pragma once

#include "Types.h"

#include <cstdint>
#include <functional>

// Seeds the random source afresh: programs started in the same instant draw
// different tests.
void SeedRandom();

// R mod n for the next pseudo-random value R; 0 without drawing for n = 0.
int32_t RandomBelow(int32_t n);

// Where the draws of a generation come from: given a bound n, a value in
// 0..n-1. The program draws with RandomBelow; tests script the draws.
using TDrawSource = std::function<int32_t(int32_t bound)>;

// Fills the operands of all ten exercises with eleven fresh draws, in the
// order of the exercises (exercise 7 draws its whole number, then its
// denominator). Leaves the entered answers, the keys and the count alone.
void GenerateProblems(TQuiz& quiz, const TDrawSource& draw = RandomBelow);
