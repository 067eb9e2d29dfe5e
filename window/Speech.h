#pragma once

#include "Types.h"

#include <string>

// What a screen reader says of an exercise, so that it reads the operands as
// one sentence rather than stray digits: "Пример 8: 2 целых 1/3 минус 1 целая 1/4".
std::string ExerciseSpeech(int number, const TProblem& problem);

// The correct answer as a screen reader says it: "1 целая 1/3", "5/6".
std::string KeySpeech(int number, const TMixedNumber& key);

// A marked exercise as a screen reader says it with each of its boxes: the
// exercise, its verdict as the window shows it, if any, and its key:
// "Пример 3: 1/7 минус 1/8. Верно! Правильный ответ: 1/56".
std::string MarkedExerciseSpeech(int number, const TProblem& problem, const std::string& verdict);

// What a screen reader says of a marked test: "Тест проверен. Верных
// ответов: 9 из 10. Хорошо. Твоя оценка - 4".
std::string MarkingSpeech(float correctCount, const std::string& grade);
