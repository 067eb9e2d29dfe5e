#include "TimeLeft.h"

#include "Fraction.h"
#include "Plural.h"

#include <algorithm>
#include <array>

namespace {

using std::chrono::milliseconds;

// The times left at which a screen reader says it unasked, in seconds.
constexpr std::array<int, 2> kAnnouncedAt = {5 * 60, 60};

std::string CountSpeech(int count, const char* one, const char* few, const char* many) {
    const TPluralForm form = PluralFormAfter(count);
    const char* verb = form == TPluralForm::One ? "Осталась " : "Осталось ";
    const char* noun = form == TPluralForm::One ? one : form == TPluralForm::Few ? few : many;
    return verb + IntText(count) + " " + noun;
}

} // namespace

TTimeLeft::TTimeLeft(milliseconds left)
    : FSeconds(static_cast<int>((std::max(left, milliseconds(0)).count() + 999) / 1000)) {}

std::string TTimeLeft::Text() const {
    return "Осталось " + IntText(Count()) + (InMinutes() ? " мин" : " с");
}

std::string TTimeLeft::Speech() const {
    return InMinutes() ? CountSpeech(Count(), "минута", "минуты", "минут")
                       : CountSpeech(Count(), "секунда", "секунды", "секунд");
}

std::string TTimeLeft::Description() const {
    return InMinutes() ? Speech() : "Осталось меньше минуты";
}

// The text changes when the time left drops below what it shows: below the
// whole minutes shown, or below the second shown.
milliseconds TTimeLeft::UntilChange(milliseconds left) const {
    return std::max(left - milliseconds((ShownFrom() - 1) * 1000), milliseconds(1));
}

bool TTimeLeft::Announced(const TTimeLeft& before) const {
    return std::any_of(kAnnouncedAt.begin(), kAnnouncedAt.end(),
                       [&](int at) { return before.ShownFrom() > at && ShownFrom() <= at; });
}
