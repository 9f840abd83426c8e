#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec2.h"

namespace vellora {
namespace engine {
class RectTransform;
}

// Sizes the cells of the grid layout beside it from the width it has: a
// fixed number of rows (the columns follow from the children), or a fixed
// number of columns with a cell aspect ratio. Paddings and spacings can be
// set as fractions of the width. Runs twice when enabled (the rectangles
// settle in between) and whenever the children change.
class GridLayoutCellScaleHelper : public engine::Component {
public:
    enum class Priority { AspectRatio = 0, FixedRows = 1 };

    Priority priority = Priority::AspectRatio;
    // Measured in place of the own rectangle when set.
    engine::Ref<engine::RectTransform> optionalWidthReferencePanel;
    engine::Vec2 cellAspectRatio{1.0f, 1.0f};
    int columnCount = 0;
    int rowCount = 0;
    bool overridePadding = false;
    float relPaddingLeft = 0.0f;
    float relPaddingRight = 0.0f;
    bool overrideSpacing = false;
    float relSpacingX = 0.0f;
    float relSpacingY = 0.0f;

    void UpdateCellSizes();

protected:
    void OnEnable() override;
    void OnTransformChildrenChanged() override { UpdateCellSizes(); }

private:
    engine::Routine UpdateTwice();
};

} // namespace vellora
