#include "Random.h"

#include <ctime>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

} // namespace

void SeedGenerator(uint32_t seed) {
    Generator().seed(seed);
}

void SeedGeneratorFromTime() {
    SeedGenerator(static_cast<uint32_t>(std::time(nullptr)));
}

uint32_t NextRandom() {
    return Generator()();
}
