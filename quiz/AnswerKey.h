#pragma once

#include "Types.h"

// Works out the correct answer of exercise `number` (1..10) from its operands
// and stores it in its Key. Each exercise has its own fixed procedure, written
// for the shape of numbers its template produces. The keys of exercises 5, 8
// and 9 are not reduced; the others are.
void ComputeAnswerKey(TQuiz& quiz, int number);
