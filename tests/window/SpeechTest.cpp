// The numbers a screen reader says: the word after a whole part agrees with
// it in Russian, for every exercise and key a draw can give.

#include "Speech.h"
#include "Templates.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// A whole part as it is said, written out by hand: «целая» after a number
// that ends in 1, but not in 11; «целых» after every other.
const std::map<int32_t, std::string> kWholeForms = {
    {1, "1 целая"},       {2, "2 целых"},       {3, "3 целых"},       {4, "4 целых"},
    {5, "5 целых"},       {6, "6 целых"},       {7, "7 целых"},       {8, "8 целых"},
    {9, "9 целых"},       {10, "10 целых"},     {11, "11 целых"},     {12, "12 целых"},
    {13, "13 целых"},     {14, "14 целых"},     {15, "15 целых"},     {19, "19 целых"},
    {20, "20 целых"},     {21, "21 целая"},     {22, "22 целых"},     {31, "31 целая"},
    {100, "100 целых"},   {101, "101 целая"},   {102, "102 целых"},   {111, "111 целых"},
    {112, "112 целых"},   {114, "114 целых"},   {121, "121 целая"},   {211, "211 целых"},
    {1001, "1001 целая"}, {1011, "1011 целых"}, {2021, "2021 целая"},
};

TEST(Speech, TheWordAfterAWholePartAgreesWithIt) {
    for (const auto& [whole, said] : kWholeForms) {
        EXPECT_EQ(KeySpeech(5, {whole, 1, 3}), said + " 1/3");
    }
    EXPECT_EQ(KeySpeech(5, {0, 1, 3}), "1/3") << "no whole part is said when it is 0";
    EXPECT_EQ(KeySpeech(1, {2, 5, 6}), "5/6") << "a key without a whole-part box";
}

// A text as the pupil sees it ("2 1/3 - 1 1/4", "3 1/2") as a screen reader
// must say it ("2 целых 1/3 минус 1 целая 1/4"), the whole parts' words
// taken from the table.
std::string Said(const std::string& shown) {
    std::istringstream words(shown);
    std::vector<std::string> tokens;
    for (std::string token; words >> token;) {
        tokens.push_back(token);
    }
    std::string said;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        const bool wholePart = i + 1 < tokens.size() &&
                               tokens[i + 1].find('/') != std::string::npos &&
                               token.find('/') == std::string::npos && token != "+" && token != "-";
        std::string word = token == "+" ? "плюс" : token == "-" ? "минус" : token;
        if (wholePart) {
            const auto form = kWholeForms.find(std::stoi(token));
            word = form != kWholeForms.end() ? form->second : "(no form for " + token + ")";
        }
        said += (said.empty() ? "" : " ") + word;
    }
    return said;
}

TEST(Speech, EveryExerciseAndKeyOfEveryDraw) {
    for (const Template& t : kTemplates) {
        for (const std::vector<int32_t>& draws : AllDraws(t)) {
            const std::vector<int32_t> script = ScriptOf(t, draws);
            const Expectation expected = ExpectedFor(t.Number, script);
            SCOPED_TRACE("exercise " + std::to_string(t.Number) + ": " + expected.Exercise);
            const TQuiz quiz = GeneratedWithKeys(script);
            const TProblem& problem = ProblemOf(quiz, t.Number);
            EXPECT_EQ(ExerciseSpeech(t.Number, problem),
                      ExerciseTitle(t.Number) + ": " + Said(expected.Exercise));
            EXPECT_EQ(KeySpeech(t.Number, problem.Key), Said(KeyText(t.Number, problem.Key)));
        }
    }
}

} // namespace
