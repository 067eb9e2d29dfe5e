#pragma once

// The time left of a test, as the window shows it beside "Готово!" and a
// screen reader says it: the whole minutes left while a minute or more is
// left ("7 мин" from 7:59 to 7:00), then the seconds.

#include <chrono>
#include <string>

class TTimeLeft {
public:
    // The time left on the clock; a part of a second counts as a second.
    explicit TTimeLeft(std::chrono::milliseconds left);

    // "Осталось 7 мин", "Осталось 59 с".
    std::string Text() const;
    // "Осталось 7 минут", "Осталась 1 минута", "Осталось 59 секунд".
    std::string Speech() const;
    // What a screen reader may be told at any moment: the minutes, and
    // "Осталось меньше минуты" in the last, so that it changes once a minute.
    std::string Description() const;

    // How long before the text changes, from the time left it was made of.
    std::chrono::milliseconds UntilChange(std::chrono::milliseconds left) const;

    // The text turns to 5 minutes or to 1 minute left, or past it, from
    // `before`: the moments a screen reader says the time left unasked.
    bool Announced(const TTimeLeft& before) const;

    // The same text.
    friend bool operator==(const TTimeLeft& a, const TTimeLeft& b) {
        return a.ShownFrom() == b.ShownFrom();
    }

private:
    bool InMinutes() const { return FSeconds >= 60; }
    int Count() const { return InMinutes() ? FSeconds / 60 : FSeconds; }
    // The fewest seconds the text stands for: its whole minutes, or its
    // second.
    int ShownFrom() const { return InMinutes() ? Count() * 60 : FSeconds; }

    int FSeconds;
};
