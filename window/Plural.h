#pragma once

#include <cstdint>

// The form a Russian noun takes after a count: 1, 21 минута; 2, 22 минуты;
// 5, 11, 12 минут. The sign of the count does not change it.
enum class TPluralForm { One, Few, Many };

TPluralForm PluralFormAfter(int64_t count);
