#pragma once
#include <cstdint>

namespace vellora::engine {

// PCG32 with our own distributions, so a seed gives the same game on every
// platform and standard library.
class Random {
public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL);

    void Seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL);
    uint32_t NextUInt();
    // Uniform in [0, bound); 0 when bound is 0.
    uint32_t NextBelow(uint32_t bound);

    // [0, 1] with both ends possible.
    float Value();
    // [min, max): min when max <= min.
    int Range(int min, int max);
    // [min, max] with both ends possible.
    float Range(float min, float max);

    // The game's one random source.
    static Random& Shared();

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

} // namespace vellora::engine
