#pragma once
#include "engine/input/Collider2D.h"

namespace vellora::engine {

// A circle of `radius` local units around `offset`.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(Vec2 p) const override { return (p - offset).sqrMagnitude() <= radius * radius; }
};

} // namespace vellora::engine
