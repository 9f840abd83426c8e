#pragma once
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

// Tints a group of sprites at once: each listed single sprite, and the
// direct children of each listed panel (not their children).
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class SpriteGroupRecoloringHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> singleSprites;
    std::vector<engine::Ref<engine::GameObject>> spritePanel;

    void SetColor(engine::Color color);
};

} // namespace vellora
