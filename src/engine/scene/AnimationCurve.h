#pragma once
#include <initializer_list>
#include <vector>

namespace vellora::engine {

// A curve of Hermite keys (time, value, in and out tangents). Outside its
// keys it holds the first or last value; with no key it is 0.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys);
    explicit AnimationCurve(std::vector<Key> keys);

    // The common shapes.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    void AddKey(Key key);
    const std::vector<Key>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    void Sort();
    std::vector<Key> keys_;
};

} // namespace vellora::engine
