#pragma once
#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
class CharacterMovementHandler;

// The root of a person of the world: its sorting mode, its draw order and
// amount panel flags. The rig, outfit and face components sit beside it on
// the same object (the template "CharacterPrefab").
class CharacterHandler : public engine::Component {
public:
    enum class LayerManagementType {
        initial = 0,    // draw order set when placed and when asked
        continuous = 1, // draw order follows the character while it moves
    };

    void SetLayerType(LayerManagementType newType) { currentType = newType; }
    // The draw order of the whole character (its parts sort among themselves).
    void SetLayer(int layer) {
        this->layer = layer;
        if (sortingGroup) sortingGroup->sortingOrder = layer;
    }
    // Shows or hides the amount panel and its slider icon.
    void EnableAmount(bool active, bool showSliderIcon) {
        amountShown = active;
        sliderIconShown = showSliderIcon;
    }

    LayerManagementType currentType = LayerManagementType::initial;
    // Walks it, and knows where its feet are.
    engine::Ref<CharacterMovementHandler> movement;
    engine::Ref<engine::SortingGroup> sortingGroup;
    int layer = 0;
    bool amountShown = false;
    bool sliderIconShown = false;
};

} // namespace vellora
