#pragma once

namespace vellora {
namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

// A scroll list of sections stacked from the top: each shown child of the
// content takes the height its grid's rows need (or its own height without
// a grid), and the content grows to hold them all.
//
//   StackedListLayout::LayOut(scrollContent);
class StackedListLayout {
public:
    StackedListLayout() = delete;

    static void LayOut(engine::RectTransform* content);
    // Children not being destroyed.
    static int LiveChildren(const engine::GameObject* go);
    // The top edge of an object's rectangle in world units (y up).
    static float TopEdgeY(engine::GameObject* go);
    // The height a grid's rows take.
    static float GridHeight(engine::GameObject* panel);
};

} // namespace vellora
