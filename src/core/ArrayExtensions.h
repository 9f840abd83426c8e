#pragma once
#include <iterator>
#include <ranges>

#include "engine/Random.h"

namespace vellora::PellickExtensions {

class ArrayExtensions {
public:
    // A uniformly random element from the shared random source. An empty array
    // gives the element type's default value and draws nothing.
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> GetRandom(const R& array) {
        const auto size = std::ranges::size(array);
        if (size == 0) return {};
        const int index = engine::Random::Shared().Range(0, static_cast<int>(size));
        return *(std::ranges::begin(array) + index);
    }
};

} // namespace vellora::PellickExtensions
