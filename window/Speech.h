#pragma once

#include "Types.h"

#include <string>

// What a screen reader says of an exercise, so that it reads the operands as
// one sentence rather than stray digits: "Пример 8: 2 целых 1/3 минус 1 целая 1/4".
std::string ExerciseSpeech(int number, const TProblem& problem);

// The correct answer as a screen reader says it: "1 целая 1/3", "5/6".
std::string KeySpeech(int number, const TMixedNumber& key);
