// Waits until its standard input ends, the signal on which a test starts many
// of these at once; then seeds the random source as the window's creation does
// and prints the first four draws of the generator on one line.

#include "Generator.h"
#include "Random.h"

#include <cstdio>

int main() {
    while (std::getchar() != EOF) {
    }
    SeedRandom();
    for (int i = 0; i < 4; ++i) {
        std::printf("%08x ", static_cast<unsigned>(NextRandom()));
    }
    std::printf("\n");
    return 0;
}
