#pragma once
#include <cstdint>
#include <string_view>

namespace vellora::engine {

// 32-bit FNV-1a: a stable hash for generated content, identical on every
// platform and standard library (unlike std::hash).
class Fnv1a {
public:
    static constexpr uint32_t Hash32(std::string_view text, uint32_t seed = 2166136261u) {
        uint32_t h = seed;
        for (char c : text) {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        return h;
    }
    // A further well-mixed value from a hash, for drawing several
    // independent parameters from one name.
    static constexpr uint32_t Mix(uint32_t h, uint32_t salt) {
        uint32_t x = h ^ (salt * 0x9E3779B9u);
        x ^= x >> 16;
        x *= 0x7FEB352Du;
        x ^= x >> 15;
        x *= 0x846CA68Bu;
        x ^= x >> 16;
        return x;
    }
};

} // namespace vellora::engine
