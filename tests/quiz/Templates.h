#pragma once

#include "Support.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a template makes of its letters, worked out exactly, independently of
// the generator, the key procedures and the table of exercises: the oracle the
// keys and the marking are held against.
struct Expectation {
    std::string Exercise;
    Rational Value;
    // Stays 0 for exercises 1 to 4, whose keys have no whole part.
    int64_t KeyWhole;
    // The key's fraction exactly as shown where the procedure does not reduce;
    // empty where the key must be in lowest terms.
    std::optional<std::pair<int64_t, int64_t>> UnreducedFraction;
};

inline std::string FractionString(int64_t num, int64_t den) {
    return std::to_string(num) + "/" + std::to_string(den);
}
inline std::string WholeString(int64_t n) {
    return std::to_string(n);
}

struct Template {
    int Number;
    std::vector<int> DrawIndices; // which of the eleven draws the exercise takes
    // The counts equal the bounds in kDrawBounds; {10, 2} gives letters 2 to 11.
    std::vector<std::pair<int32_t, int32_t>>
        Ranges; // letter = draw + first, per draw: {count, first}
    std::function<Expectation(const std::vector<int64_t>&)> Expect;
};

inline const std::vector<Template> kTemplates = {
    {1,
     {0},
     {{10, 2}},
     [](auto l) {
         const int64_t a = l[0];
         return Expectation{FractionString(1, a) + " + " + FractionString(1, a + 1),
                            Rational(1, a) + Rational(1, a + 1),
                            0,
                            {}};
     }},
    {2,
     {1},
     {{10, 2}},
     [](auto l) {
         const int64_t b = l[0];
         return Expectation{FractionString(1, b) + " + " + FractionString(1, 2 * b),
                            Rational(1, b) + Rational(1, 2 * b),
                            0,
                            {}};
     }},
    {3,
     {2},
     {{10, 2}},
     [](auto l) {
         const int64_t c = l[0];
         return Expectation{FractionString(1, c) + " - " + FractionString(1, c + 1),
                            Rational(1, c) - Rational(1, c + 1),
                            0,
                            {}};
     }},
    {4,
     {3},
     {{10, 2}},
     [](auto l) {
         // The difference is 2/(3e), which may need reducing: e = 2 gives 1/2 - 1/6 = 2/6, so the
         // key is 1/3.
         const int64_t e = l[0];
         return Expectation{FractionString(1, e) + " - " + FractionString(1, 3 * e),
                            Rational(1, e) - Rational(1, 3 * e),
                            0,
                            {}};
     }},
    {5,
     {4},
     {{8, 2}},
     [](auto l) {
         const int64_t v = l[0];
         return Expectation{"1 " + FractionString(1, v) + " + 2", Rational(3) + Rational(1, v), 3,
                            std::pair<int64_t, int64_t>{1, v}};
     }},
    {6,
     {5},
     {{9, 2}},
     [](auto l) {
         // m - m/(m + 1) equals m - 1 + 1/(m + 1): for m = 2 it is 4/3, or 1 1/3.
         const int64_t m = l[0];
         return Expectation{WholeString(m) + " - " + FractionString(m, m + 1),
                            Rational(m) - Rational(m, m + 1),
                            m - 1,
                            {}};
     }},
    {7,
     {6, 7},
     {{7, 4}, {7, 3}},
     [](auto l) {
         // Taking 1/d away borrows one from w - 2, which leaves w - 3 and (d - 1)/d: 4 - 2 1/3 is
         // 1 2/3. With w at least 4 the whole part never falls below 1.
         const int64_t w = l[0], d = l[1];
         return Expectation{WholeString(w) + " - 2 " + FractionString(1, d),
                            Rational(w) - Rational(2) - Rational(1, d),
                            w - 3,
                            {}};
     }},
    {8,
     {8},
     {{8, 2}},
     [](auto l) {
         const int64_t y = l[0];
         return Expectation{"2 " + FractionString(1, y) + " - 1 " + FractionString(1, y + 1),
                            Rational(2) + Rational(1, y) - Rational(1) - Rational(1, y + 1), 1,
                            std::pair<int64_t, int64_t>{1, y * (y + 1)}};
     }},
    {9,
     {9},
     {{8, 2}},
     [](auto l) {
         // The sum 3t/(2t + 1) is 1 and (t - 1)/(2t + 1). For t = 4 the key shows 3/9 unreduced,
         // while Value holds 4/3.
         const int64_t t = l[0];
         return Expectation{FractionString(t, 2 * t + 1) + " + " + FractionString(2 * t, 2 * t + 1),
                            Rational(t, 2 * t + 1) + Rational(2 * t, 2 * t + 1), 1,
                            std::pair<int64_t, int64_t>{t - 1, 2 * t + 1}};
     }},
    {10,
     {10},
     {{8, 3}},
     [](auto l) {
         // The value is 1 + 1/d + 1/(2d + 1), and the two fractions stay below one together: d = 3
         // gives 1 10/21.
         const int64_t d = l[0];
         return Expectation{"2 " + FractionString(1, d) + " - " + FractionString(2 * d, 2 * d + 1),
                            Rational(2) + Rational(1, d) - Rational(2 * d, 2 * d + 1),
                            1,
                            {}};
     }},
};

// What the template of exercise `number` makes of a script of eleven draws.
inline Expectation ExpectedFor(int number, const std::vector<int32_t>& script) {
    // The lookup goes by position and not by Number, so the entries must stay in order from 1 to
    // 10. A number outside that range makes at() throw.
    const Template& t = kTemplates.at(number - 1);
    std::vector<int64_t> letters;
    for (std::size_t i = 0; i < t.DrawIndices.size(); ++i) {
        // For exercise 7, draws 6 and 6 become w = 10 and d = 9, the exercise "10 - 2 1/9".
        letters.push_back(int64_t{script.at(t.DrawIndices[i])} + t.Ranges[i].second);
    }
    return t.Expect(letters);
}

// Every combination of draws the template can get.
inline std::vector<std::vector<int32_t>> AllDraws(const Template& t) {
    std::vector<std::vector<int32_t>> all = {{}};
    for (const auto& [count, first] : t.Ranges) {
        std::vector<std::vector<int32_t>> longer;
        for (const auto& prefix : all) {
            for (int32_t draw = 0; draw < count; ++draw) {
                longer.push_back(prefix);
                longer.back().push_back(draw);
            }
        }
        all = longer;
    }
    return all;
}

// The script of eleven draws that gives the template these draws, the
// others 0.
inline std::vector<int32_t> ScriptOf(const Template& t, const std::vector<int32_t>& draws) {
    std::vector<int32_t> script(11, 0);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        script[t.DrawIndices[i]] = draws[i];
    }
    return script;
}
