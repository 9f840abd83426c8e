#pragma once
#include "engine/input/Collider2D.h"

namespace vellora::engine {

// A circle of `radius` local units around `offset`.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void LocalBounds(Vec2& min, Vec2& max) const override {
        min = offset - Vec2{radius, radius};
        max = offset + Vec2{radius, radius};
    }

protected:
    bool ContainsLocal(Vec2 p) const override { return (p - offset).sqrMagnitude() <= radius * radius; }
};

} // namespace vellora::engine
