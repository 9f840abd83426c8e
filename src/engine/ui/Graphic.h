#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace vellora::engine {

class Canvas;
class RectTransform;

// Base of the UI elements drawn on a canvas (Image, Text). A raycast target
// takes pointer presses and blocks them from what lies under it, whatever its
// colour or alpha.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform();
    // The root canvas above it; null when it is on none (then it is neither
    // drawn nor hit).
    Canvas* canvas() const;

protected:
    Graphic() = default;
};

} // namespace vellora::engine
