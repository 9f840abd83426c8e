#pragma once

namespace vellora::engine {

// How much of a filled sprite or image shows: a bar growing from one side,
// or a pie growing around the centre.
struct SpriteFill {
    enum class Method { Horizontal, Vertical, Radial360 };

    Method method = Method::Radial360;
    float amount = 1.0f;             // 0..1, clamped when drawn
    bool clockwise = true;           // radial: the direction it grows
    bool fromEnd = false;            // horizontal from the right, vertical from the top
    float radialStartDegrees = 0.0f; // radial: where it starts, 0 = 12 o'clock, clockwise
};

} // namespace vellora::engine
