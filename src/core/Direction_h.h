#pragma once

namespace vellora::PellickExtensions {

// A horizontal facing.
enum class Direction_h { left = 0, right = 1, none = 2 };

} // namespace vellora::PellickExtensions
