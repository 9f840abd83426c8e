/*
 * Advances one 64-bit state per draw and derives each distribution from NextUInt, so the order and
 * number of draws decide every later result.
 */
#include "engine/Random.h"

namespace vellora::engine {

Random::Random(uint64_t seed, uint64_t stream) { Seed(seed, stream); }

void Random::Seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (stream << 1u) | 1u;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift below 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint32_t Random::NextBelow(uint32_t bound) {
    if (bound == 0) return 0;
    // Rejection keeps the draw unbiased.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t r = NextUInt();
        // For bound 6 the threshold is 4: dropping 0 to 3 leaves a multiple of 6 values.
        if (r >= threshold) return r % bound;
    }
}

float Random::Value() {
    // 24 bits so every result is exact in a float and 1 is reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits avoids overflow when min is negative and max large.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + NextBelow(span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& Random::Shared() {
    static Random shared;
    return shared;
}

} // namespace vellora::engine
