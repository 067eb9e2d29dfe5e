/*
 * Keeps one Mersenne Twister for the whole program: either seeding function restarts its sequence,
 * and NextRandom takes the next 32-bit value from it.
 */
#include "Random.h"

#include <chrono>
#include <random>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {

// Built on first use with the library's fixed default seed, so draws made before any seeding
// repeat from run to run.
std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

uint32_t ProcessId() {
#ifdef _WIN32
    return static_cast<uint32_t>(_getpid());
#else
    return static_cast<uint32_t>(getpid());
#endif
}

} // namespace

void SeedGenerator(uint32_t seed) {
    Generator().seed(seed);
}

void SeedGeneratorFreshly() {
    std::random_device entropy;
    const auto ticks =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seeds{entropy(),
                        entropy(),
                        entropy(),
                        entropy(),
                        static_cast<uint32_t>(ticks),
                        static_cast<uint32_t>(ticks >> 32),
                        ProcessId()};
    Generator().seed(seeds);
}

uint32_t NextRandom() {
    return Generator()();
}
