#pragma once

namespace vellora::engine {

// Where something sits in a box: labels align their text by it, grids their
// block of cells.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace vellora::engine
