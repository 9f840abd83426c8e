#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace vellora::engine {

// Sorts its object's subtree as one item: the renderers below it are drawn
// together at the group's order, sorted among themselves by their own
// orders. Groups nest.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;

    ~SortingGroup() override { ComponentRegistry<SortingGroup>::Remove(this); }

protected:
    void OnEnable() override { ComponentRegistry<SortingGroup>::Add(this); }
    void OnDisable() override { ComponentRegistry<SortingGroup>::Remove(this); }
};

} // namespace vellora::engine
