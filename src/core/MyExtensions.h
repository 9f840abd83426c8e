/*
 * Linear membership test over a range or a braced list, needing only operator== and giving false
 * for an empty one.
 */
#pragma once
#include <initializer_list>
#include <ranges>

namespace vellora::PellickExtensions {

class MyExtensions {
public:
    // Whether value equals one of possibles.
    template <typename T, std::ranges::input_range R>
    static bool IsIn(const T& value, const R& possibles) {
        for (const auto& p : possibles)
            if (p == value) return true;
        return false;
    }
    template <typename T>
    static bool IsIn(const T& value, std::initializer_list<T> possibles) {
        // Two explicit template arguments fit only the range overload; without them this call
        // would pick itself again.
        return IsIn<T, std::initializer_list<T>>(value, possibles);
    }
};

} // namespace vellora::PellickExtensions
