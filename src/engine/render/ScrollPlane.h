#pragma once
#include "engine/scene/Component.h"
#include "engine/Vec2.h"

namespace vellora::engine {

// A rectangle of the world that a camera's view is kept inside: its four
// edges, as offsets from its object's position, and whether each axis is
// limited at all.
//
//   auto* plane = go->AddComponent<ScrollPlane>();
//   plane->SetEdges(-16, 16, -26, 25);
//   Vec2 centre = plane->Constrain(cameraCentre, {size * aspect, size});
class ScrollPlane : public Component {
public:
    float left = -10.0f;
    float right = 10.0f;
    float bottom = -10.0f;
    float top = 10.0f;
    bool limitX = true;
    bool limitY = true;

    void SetEdges(float left, float right, float bottom, float top);

    // The edges in world units.
    float Left() const;
    float Right() const;
    float Bottom() const;
    float Top() const;

    // The view centre nearest to `centre` whose view of these half extents
    // stays inside the rectangle on each limited axis; on an axis narrower
    // than the view it is the middle of the rectangle.
    Vec2 Constrain(Vec2 centre, Vec2 halfExtent) const;
};

} // namespace vellora::engine
