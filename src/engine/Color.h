#pragma once

namespace vellora::engine {

// An RGBA colour with float components, nominally 0..1.
struct Color {
    float r, g, b, a;
};

} // namespace vellora::engine
