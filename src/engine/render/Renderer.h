#pragma once
#include "engine/scene/Component.h"

namespace vellora::engine {

// Base of everything drawn in the world: sprites, particles, trails and world
// labels. The world is drawn in this order (stable):
//   1 sorting order, lower first; a SortingGroup above a renderer sorts its
//     whole subtree as one item at the group's order;
//   2 z, farther from the camera (larger z) first;
//   3 hierarchy order (depth first, as the scene lists the objects).
// A renderer draws while it is enabled and its object active.
class Renderer : public Component {
public:
    // The world objects use -trunc(100 * y), so lower objects come in front.
    int sortingOrder = 0;

    enum class Kind { Sprite, Particles, Trail, Label };
    Kind kind() const { return kind_; }

protected:
    explicit Renderer(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

} // namespace vellora::engine
