/*
 * Extends the arithmetic of Vec2 to three components, with an implicit way in from Vec2 at z 0 and
 * xy() as the way back, which drops z. Lengths, interpolation and MoveTowards follow the same
 * rules as in 2D. SmoothDamp is the one operation with state between calls, and that state belongs
 * to the caller.
 */
#pragma once
#include <cmath>

#include "engine/Vec2.h"

namespace vellora::engine {

// A 3D float vector; positions and scales of transforms.
struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {} // NOLINT: a 2D point is a 3D one at z 0

    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        const float m = magnitude();
        // Lengths up to 1e-5 become zero instead of being divided by.
        return m > 1e-5f ? *this / m : zero();
    }

    // Multiplies component by component; Dot sums the same products into one number.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // t is held to 0..1, so the result stays between a and b; LerpUnclamped goes past them, as t
    // 1.5 does by half the distance.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves towards target by at most maxDelta; an infinite step arrives.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        const Vec3 d = target - current;
        const float dist = d.magnitude();
        // Returning target itself makes arrival exact, so a caller may test with ==. It also keeps
        // a zero dist out of the division below.
        if (dist == 0.0f || (maxDelta >= 0.0f && dist <= maxDelta)) return target;
        return current + d / dist * maxDelta;
    }
    // The caller keeps velocity between frames and passes the same variable each time. The axes
    // are damped separately, so maxSpeed applies to each axis and not to the length of the
    // movement. Mathf::SmoothDamp takes maxSpeed before deltaTime, the reverse of the order here.
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                           float maxSpeed = Mathf::Infinity) {
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
    }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

} // namespace vellora::engine
