#pragma once
#include "engine/input/Collider2D.h"

namespace vellora::engine {

// A rectangle of `size` local units centred at `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size = Vec2::one();

    void LocalBounds(Vec2& min, Vec2& max) const override {
        min = offset - size * 0.5f;
        max = offset + size * 0.5f;
    }

protected:
    bool ContainsLocal(Vec2 p) const override {
        return p.x >= offset.x - size.x * 0.5f && p.x <= offset.x + size.x * 0.5f && p.y >= offset.y - size.y * 0.5f &&
               p.y <= offset.y + size.y * 0.5f;
    }
};

} // namespace vellora::engine
