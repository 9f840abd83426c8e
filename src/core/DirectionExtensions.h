/*
 * Swaps left and right, also in constant expressions; none, and any value outside the enumerators,
 * comes back as none.
 */
#pragma once

#include "core/Direction_h.h"

namespace vellora::PellickExtensions {

class DirectionExtensions {
public:
    static constexpr Direction_h Opposite(Direction_h direction) {
        switch (direction) {
        case Direction_h::left: return Direction_h::right;
        case Direction_h::right: return Direction_h::left;
        default: return Direction_h::none;
        }
    }
};

} // namespace vellora::PellickExtensions
