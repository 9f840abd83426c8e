#pragma once
#include "engine/scene/Component.h"
#include "ui/layout/DisplayType.h"

namespace vellora {

// Places its rectangle's anchors for the screen's shape: the plain-screen
// anchors, with the top and bottom edges moved by the notch (or curved-edge)
// delta times |deltaYFactor| where the adjust types say so.
class NotchRectHelper : public engine::Component {
public:
    enum class AdjustType { None = 0, MoveUp = 1, Movedown = 2 };

    float xMin_basic = 0.0f;
    float xMax_basic = 1.0f;
    float yMin_basic = 0.0f;
    float yMax_basic = 1.0f;
    AdjustType adjustTypeTop = AdjustType::None;
    AdjustType adjustTypeBottom = AdjustType::None;
    // Only its size counts.
    float deltaYFactor = 1.0f;
    // Preview values for the editor form.
    DisplayType testDisplayType = DisplayType::basic;
    float testDeltaY = 0.1f;
    // The signs derived from the adjust types.
    int adj_min = 0;
    int adj_max = 0;

    // `editor` takes testDeltaY in place of the screen's delta.
    void SetDisplayType(DisplayType displayType, bool editor);

protected:
    void Start() override;
};

} // namespace vellora
