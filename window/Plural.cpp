/*
 * Picks the form from a count's last two digits: 111 is Many, 121 One.
 */
#include "Plural.h"

TPluralForm PluralFormAfter(int64_t count) {
    // Negated after the remainder, so the lowest int64_t cannot overflow.
    const int64_t lastTwo = count < 0 ? -(count % 100) : count % 100;
    const int64_t tens = lastTwo / 10;
    const int64_t ones = lastTwo % 10;
    if (tens == 1 || ones == 0 || ones >= 5) {
        return TPluralForm::Many;
    }
    return ones == 1 ? TPluralForm::One : TPluralForm::Few;
}
