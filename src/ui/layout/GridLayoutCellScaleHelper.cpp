/*
 * Computes padding, spacing and cell size for a grid from a measured rectangle and writes them
 * into the grid component. The order matters: paddings and spacings are written first, then read
 * back to find the width left for cells. columnCount is a setting in the aspect-ratio mode but a
 * result in the fixed-rows mode, where each pass overwrites it.
 */
#include "ui/layout/GridLayoutCellScaleHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vellora {

void GridLayoutCellScaleHelper::OnEnable() { StartCoroutine(UpdateTwice()); }

engine::Routine GridLayoutCellScaleHelper::UpdateTwice() {
    co_await engine::EndOfFrame{};
    UpdateCellSizes();
    // The second pass reads the rectangle again a frame later, and in the fixed-rows mode it
    // starts from the column count the first pass stored.
    co_await engine::NextFrame{};
    co_await engine::EndOfFrame{};
    UpdateCellSizes();
}

void GridLayoutCellScaleHelper::UpdateCellSizes() {
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    engine::RectTransform* measured =
        optionalWidthReferencePanel ? optionalWidthReferencePanel.get() : engine::RectTransform::For(gameObject());
    const engine::RectTransform::Rect r = measured->rect();
    const float width = r.width;
    const float height = r.height;

    if (overridePadding) {
        // Paddings are whole pixels, rounded down: a width of 1090 at 0.05 gives 54. Top and
        // bottom keep the grid's own values.
        grid->padding.left = static_cast<int>(std::floor(width * relPaddingLeft));
        grid->padding.right = static_cast<int>(std::floor(width * relPaddingRight));
    }
    // Both gaps are fractions of the width, the vertical one too.
    if (overrideSpacing) grid->spacing = {width * relSpacingX, width * relSpacingY};

    // The columns as they were before this update; never a negative width.
    const float available =
        std::max(0.0f, width - static_cast<float>(grid->padding.left) - static_cast<float>(grid->padding.right) -
                           grid->spacing.x * static_cast<float>(columnCount - 1));
    engine::Vec2 cell = grid->cellSize;
    if (priority == Priority::FixedRows && rowCount > 0) {
        const int children = transform()->childCount();
        // Rounds up so that the last children get a column: 7 children in 3 rows give (7 + 2) / 3
        // = 3 columns. Without children the result is 0 and the cell size stays as it was.
        columnCount = (children + rowCount - 1) / rowCount;
        if (columnCount > 0) {
            const float rowsHeight = height - static_cast<float>(grid->padding.top) -
                                     static_cast<float>(grid->padding.bottom) -
                                     grid->spacing.y * static_cast<float>(rowCount - 1);
            cell = {available / static_cast<float>(columnCount),
                    std::max(0.0f, rowsHeight) / static_cast<float>(rowCount)};
        }
    } else if (priority == Priority::AspectRatio && columnCount > 0 && cellAspectRatio.x > 0.0f) {
        const float cellWidth = available / static_cast<float>(columnCount);
        // With 300 available, 3 columns and a ratio of 4 to 5, a cell is 100 wide and 100 / 4 * 5
        // = 125 high. The test for x above 0 guards this division.
        cell = {cellWidth, cellWidth / cellAspectRatio.x * cellAspectRatio.y};
    }
    grid->cellSize = cell;
}

} // namespace vellora
