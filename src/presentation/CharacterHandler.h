#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// A walking character built from sprite parts. So far its sorting mode and
// amount panel flags; the rig, outfits and animations fill it later.
class CharacterHandler : public engine::Component {
public:
    enum class LayerManagementType {
        initial = 0,    // draw order set when placed and when asked
        continuous = 1, // draw order follows the character while it moves
    };

    void SetLayerType(LayerManagementType newType) { currentType = newType; }
    // Shows or hides the amount panel and its slider icon.
    void EnableAmount(bool active, bool showSliderIcon) {
        amountShown = active;
        sliderIconShown = showSliderIcon;
    }

    LayerManagementType currentType = LayerManagementType::initial;
    bool amountShown = false;
    bool sliderIconShown = false;
};

} // namespace vellora
