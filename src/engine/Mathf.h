/*
 * Computes clamping, interpolation and smoothing on plain values, keeping no state of its own. The
 * spring's velocity belongs to the caller, who must pass the same variable on every step.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace vellora::engine {

// Float helpers for movers, fades and easing.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Values of t outside 0..1 extrapolate: from 0 to 10, t = 1.5 gives 15.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Hermite ease between from and to, t clamped to 0..1.
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The slope is zero at both ends; t = 0.25 becomes 0.15625 and 0.5 stays 0.5.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Moves current towards target by at most maxDelta; an infinite step arrives.
    static float MoveTowards(float current, float target, float maxDelta) {
        // Without this snap the value would step past the target and swing around it.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value, about 1 at a million; the tiny constant keeps
        // it above zero when both are zero.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8.0f);
    }
    // Rounding down makes negative input wrap upwards: Repeat(-1, 3) is -1 + 3 = 2.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // Critically damped spring towards target; velocity carries over between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
    }
};

inline float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                               float deltaTime) {
    // A zero time would divide by zero in omega.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to maxSpeed * smoothTime limits the speed; the target is then moved to
    // that distance, which is why originalTo keeps the real one.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // The output now equals the target, so the velocity becomes zero and the next call starts
        // at rest.
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

} // namespace vellora::engine
