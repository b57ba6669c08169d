// Random: the one random source of the app. A small PCG generator with our own
// range mapping, so a seed gives the same game on every compiler and on the web.
#pragma once

#include <cstdint>

namespace farm {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    // Uniform integer in [minInclusive, maxExclusive); the minimum when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform real number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    uint32_t Next();

private:
    uint64_t _state = 0;
    uint64_t _inc = 0;
};

}  // namespace farm
