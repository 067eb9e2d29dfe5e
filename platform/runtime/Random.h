#pragma once

#include <cstdint>

// The runtime's pseudo-random generator, one per program.
void SeedGenerator(uint32_t seed);

// Seeds the generator with the calendar time in whole seconds.
void SeedGeneratorFromTime();

// The next non-negative pseudo-random value R, 0 <= R < 2^32.
uint32_t NextRandom();
