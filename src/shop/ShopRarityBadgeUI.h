#pragma once
#include "champions/Rarity.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
} // namespace engine

// A rarity badge of the shop, coloured by its rarity.
class ShopRarityBadgeUI : public engine::Component {
public:
    struct Look {
        Rarity rarity;
        engine::Color background;
        engine::Color amountBackground;
        const char* itemKey;
    };
    // Common to Legendary.
    static const Look Looks[5];

    engine::Ref<engine::Image> badgeIcon;
    engine::Ref<engine::Image> backgroundColor;
    engine::Ref<engine::Image> amountBackgroundColor;
    engine::Ref<engine::Image> bottomPanel;
    engine::Ref<engine::GameObject> sparkleBlue;
    engine::Ref<engine::GameObject> sparkleGreen;
    engine::Ref<engine::GameObject> sparklePurple;
    engine::Ref<engine::GameObject> sparkleRed;
    engine::Ref<engine::GameObject> sparkleYellow;

    // Another rarity value leaves the colours and the purchase as they were.
    void Init(Rarity rarity);
};

} // namespace vellora
