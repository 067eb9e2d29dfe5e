#pragma once

#include "AnswerKey.h"
#include "Exercises.h"
#include "Generator.h"
#include "Types.h"

#include <cstdint>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

// An exact rational number of 64-bit integers, kept in lowest terms with a
// positive denominator: the oracle the quiz's floating-point arithmetic is
// held against.
struct Rational {
    int64_t Num = 0;
    int64_t Den = 1;

    static int64_t Gcd(int64_t a, int64_t b) {
        a = a < 0 ? -a : a;
        b = b < 0 ? -b : b;
        while (b != 0) {
            const int64_t r = a % b;
            a = b;
            b = r;
        }
        return a;
    }

    Rational(int64_t num = 0, int64_t den = 1) : Num(num), Den(den) {
        if (Den < 0) {
            Num = -Num;
            Den = -Den;
        }
        const int64_t g = Gcd(Num, Den);
        if (g > 1) {
            Num /= g;
            Den /= g;
        }
    }

    friend Rational operator+(Rational a, Rational b) {
        return {a.Num * b.Den + b.Num * a.Den, a.Den * b.Den};
    }
    friend Rational operator-(Rational a, Rational b) {
        return {a.Num * b.Den - b.Num * a.Den, a.Den * b.Den};
    }
    friend bool operator==(Rational a, Rational b) { return a.Num == b.Num && a.Den == b.Den; }
};

// The exact value of a field that must hold a whole number.
inline int64_t Exact(float value) {
    const auto whole = static_cast<int64_t>(value);
    if (static_cast<float>(whole) != value) {
        throw std::logic_error("not a whole number: " + std::to_string(value));
    }
    return whole;
}

// whole + num/den, exactly.
inline Rational ValueOf(const TMixedNumber& n) {
    return Rational(n.Whole) + Rational(Exact(n.Num), Exact(n.Den));
}

// A source of draws that hands out a script, one value per draw, and keeps
// the bounds it was asked for. Past the end of the script it yields 0.
struct ScriptedDraws {
    std::vector<int32_t> Script;
    std::vector<int32_t> Bounds;

    int32_t operator()(int32_t bound) {
        const std::size_t index = Bounds.size();
        Bounds.push_back(bound);
        return index < Script.size() ? Script[index] : 0;
    }
};

// The bounds of the eleven draws of a generation, in their order.
inline const std::vector<int32_t> kDrawBounds = {10, 10, 10, 10, 8, 9, 7, 7, 8, 8, 8};

// A generation whose every draw is the largest its bound allows.
inline std::vector<int32_t> LargestDraws() {
    std::vector<int32_t> script;
    for (const int32_t bound : kDrawBounds) {
        script.push_back(bound - 1);
    }
    return script;
}

// A value as the pupil sees it: "2 1/3", "1/6", a bare "4".
inline std::string MixedText(int32_t whole, float num, float den) {
    const std::string fraction = std::to_string(Exact(num)) + "/" + std::to_string(Exact(den));
    return whole == 0 ? fraction : std::to_string(whole) + " " + fraction;
}

// An operand as the pupil sees it, in the shape its exercise gives it.
inline std::string OperandText(TOperandShape shape, const TMixedNumber& value) {
    switch (shape) {
    case TOperandShape::Fraction:
        return MixedText(0, value.Num, value.Den);
    case TOperandShape::Mixed:
        return MixedText(value.Whole, value.Num, value.Den);
    case TOperandShape::WholeNumber:
        return std::to_string(Exact(value.Num));
    case TOperandShape::WholePart:
        return std::to_string(value.Whole);
    }
    throw std::logic_error("no such operand shape");
}

// What an operand is worth, exactly, read in the shape its exercise gives it.
inline Rational OperandValue(TOperandShape shape, const TMixedNumber& value) {
    switch (shape) {
    case TOperandShape::Fraction:
        return Rational(Exact(value.Num), Exact(value.Den));
    case TOperandShape::Mixed:
        return ValueOf(value);
    case TOperandShape::WholeNumber:
        return Rational(Exact(value.Num));
    case TOperandShape::WholePart:
        return Rational(value.Whole);
    }
    throw std::logic_error("no such operand shape");
}

// An exercise as the pupil sees it: "2 1/2 - 1 1/3".
inline std::string ExerciseText(int number, const TProblem& p) {
    const TExercise& exercise = ExerciseOf(number);
    const char* operation = exercise.Operation == TOperation::Plus ? " + " : " - ";
    return OperandText(exercise.Left, p.Left) + operation + OperandText(exercise.Right, p.Right);
}

// The key of an exercise as shown: exercises 1 to 4 have no whole part.
inline std::string KeyText(int number, const TMixedNumber& key) {
    return MixedText(HasWholePart(number) ? key.Whole : 0, key.Num, key.Den);
}

// A test generated from a script of draws, its keys computed.
inline TQuiz GeneratedWithKeys(const std::vector<int32_t>& script) {
    TQuiz quiz;
    ScriptedDraws draws{script, {}};
    GenerateProblems(quiz, std::ref(draws));
    for (int number = 1; number <= kProblemCount; ++number) {
        ComputeAnswerKey(quiz, number);
    }
    return quiz;
}

// The key's own texts: a correct answer.
inline TAnswerTexts KeyAnswer(const TQuiz& quiz, int number) {
    const TMixedNumber& key = ProblemOf(quiz, number).Key;
    return {std::to_string(Exact(key.Num)), std::to_string(Exact(key.Den)),
            HasWholePart(number) ? std::to_string(key.Whole) : ""};
}
