/*
 * Stacks the shown children of a scroll content from the top down and sizes the content to their
 * total height. LayOut walks the children with a running cursor, asks GridHeight for each one's
 * height, and places it at the cursor. GridHeight works from the cell count and the grid's
 * settings, so it doesn't depend on the cells having been arranged yet.
 */
#include "ui/layout/StackedListLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vellora {

int StackedListLayout::LiveChildren(const engine::GameObject* go) {
    if (!go) return 0;
    int live = 0;
    for (engine::Transform* child : go->transform()->children())
        if (child->gameObject()->IsAlive()) ++live;
    return live;
}

float StackedListLayout::TopEdgeY(engine::GameObject* go) {
    engine::Vec3 corners[4];
    engine::RectTransform::For(go)->GetWorldCorners(corners);
    return corners[1].y;
}

float StackedListLayout::GridHeight(engine::GameObject* panel) {
    auto* grid = panel->GetComponent<engine::GridLayoutGroup>();
    auto* rt = engine::RectTransform::For(panel);
    // This equals the height only while the top and bottom anchors coincide, which LayOut sees to
    // before calling.
    if (!grid) return rt->sizeDelta().y;
    const int cells = LiveChildren(panel);
    const float width = rt->rect().width - static_cast<float>(grid->padding.left + grid->padding.right);
    // n cells need n - 1 gaps, so one gap is added to the width before dividing. 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    int columns = grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount
                      ? grid->constraintCount
                      : static_cast<int>((width + grid->spacing.x) / (grid->cellSize.x + grid->spacing.x));
    // Keeps the division below valid when not even one cell fits.
    columns = std::max(columns, 1);
    // Rounds up: 7 cells in 3 columns need 3 rows. At 100 per cell and gaps of 10 that is 300 + 20
    // = 320 plus padding; with no cells only the padding remains.
    const int rows = (cells + columns - 1) / columns;
    return static_cast<float>(rows) * grid->cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * grid->spacing.y +
           static_cast<float>(grid->padding.top + grid->padding.bottom);
}

void StackedListLayout::LayOut(engine::RectTransform* content) {
    if (!content) return;
    float cursor = 0.0f;
    for (engine::Transform* child : content->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->IsAlive() || !go->activeSelf()) continue;
        auto* rt = engine::RectTransform::For(go);
        // Stretched along the top edge with the pivot at the top, a section has its height in
        // sizeDelta.y and its distance below the content's top in -anchoredPosition.y. This comes
        // before GridHeight, which reads the resulting width.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        const float height = GridHeight(go);
        rt->SetSizeDelta({rt->sizeDelta().x, height});
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -cursor});
        cursor += height;
    }
    // Also runs with no shown children, which shrinks the content to 0.
    content->SetSizeDelta({content->sizeDelta().x, cursor});
}

} // namespace vellora
