/*
 * Evaluates a cubic Hermite curve over keys held in time order. The constructors and AddKey sort,
 * and Evaluate relies on that for its end checks and its binary search.
 */
#include "engine/scene/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace vellora::engine {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) : keys_(keys) { Sort(); }
AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Key{t0, v0, 0.0f, slope}, Key{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Key{t0, v0, 0.0f, 0.0f}, Key{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Key{t0, value, 0.0f, 0.0f}, Key{t1, value, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Key key) {
    keys_.push_back(key);
    Sort();
}

void AnimationCurve::Sort() {
    // Stable, so keys at the same time keep their order of insertion and can form a jump.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN would fail both range checks below and send the search to end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The time now lies strictly between the first and last keys, so `next` has a key before it
    // and is not end().
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // An infinite tangent makes a step, as the keys' author meant.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per unit of time, hence the dt factors. With flat tangents from 0 to 10,
    // t = 0.25 gives h01 = 0.15625 and the value 1.5625.
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace vellora::engine
