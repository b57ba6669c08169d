/*
 * A 64-bit linear congruential state is scrambled into 32-bit outputs, which both Range overloads
 * scale.
 */
#include "Random.h"

namespace farm {

void Random::Seed(uint64_t seed) {
    _state = 0;
    // The increment must be odd for the state to run its full period.
    _inc = (seed << 1u) | 1u;
    Next();
    _state += seed + 0x853c49e6748fea9bULL;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales by the high half of the product: span 10 and a draw of 2^31 give 5.
    return static_cast<int>(minInclusive + static_cast<int64_t>((Next() * span) >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double unit = Next() / 4294967295.0;
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace farm
