#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/Vec3.h"

namespace vellora::engine {

// Base of the 2D shapes that make scene objects tappable (see
// PointerHandler). A collider counts while it is enabled and its object
// active; its shape follows the transform (position, turn, scale).
class Collider2D : public Component {
public:
    Vec2 offset;

    // Whether a world point lies inside the shape.
    bool OverlapPoint(Vec2 world) const;
    // The sorting order it is hit by: its object's renderer's, else the
    // nearest sorting group's above it, else 0.
    int hitSortingOrder() const;
    // The shape's bounding box in its own local units.
    virtual void LocalBounds(Vec2& min, Vec2& max) const = 0;

    // The enabled colliders under a world point, top-most first (highest
    // sorting order, then the newest).
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
    static Collider2D* TopmostAt(Vec2 world);

    ~Collider2D() override;

protected:
    Collider2D() = default;
    // The test in the shape's own local units.
    virtual bool ContainsLocal(Vec2 local) const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora::engine
