#pragma once

#include <cstdint>

// The runtime's pseudo-random generator, one per program.
void SeedGenerator(uint32_t seed);

// Seeds the generator from the operating system's entropy mixed with a
// high-resolution clock and the process id, so that programs started in the
// same instant, on one computer or on thirty, draw differently.
void SeedGeneratorFreshly();

// The next non-negative pseudo-random value R, 0 <= R < 2^32.
uint32_t NextRandom();
