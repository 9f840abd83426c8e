/*
 * Component-wise arithmetic, length and interpolation for pairs of floats passed by value. The
 * compound assignments go through the binary operators, so each formula is written once. Distance,
 * normalized and MoveTowards all rest on magnitude and its square root; sqrMagnitude skips the
 * root and is enough for comparing lengths.
 */
#pragma once
#include <cmath>

#include "engine/Mathf.h"

namespace vellora::engine {

// A 2D float vector.
struct Vec2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 one() { return {1.0f, 1.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const {
        const float m = magnitude();
        // A vector of length 1e-5 or less gives zero, so the division never meets a zero length.
        return m > 1e-5f ? *this / m : zero();
    }

    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves towards target by at most maxDelta; an infinite step arrives.
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        const Vec2 d = target - current;
        const float dist = d.magnitude();
        // Equal points return here, before the division by dist. An infinite maxDelta returns here
        // too; multiplied by a zero component below it would give NaN.
        if (dist == 0.0f || (maxDelta >= 0.0f && dist <= maxDelta)) return target;
        // From (0, 0) to (3, 4) with maxDelta 2, dist is 5 and the result is (1.2, 1.6). A
        // negative maxDelta steps away from target.
        return current + d / dist * maxDelta;
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

} // namespace vellora::engine
