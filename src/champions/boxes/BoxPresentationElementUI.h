#pragma once
#include "champions/boxes/BoxCatalog.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine
class ItemCardUI;
class RisingNumbers;

// One loot element in the box window: its title and explanation, its card,
// and for badges and currencies the player's holding counting up to what
// the grant added.
//
// Its template is built by content/windows/RewardPrefabs.cpp.
class BoxPresentationElementUI : public engine::Component {
public:
    static constexpr float kCountDelayS = 0.18f;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> subTitleText;
    engine::Ref<ItemCardUI> itemCardUI;
    engine::Ref<engine::GameObject> currencyPanel;
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<RisingNumbers> currencyAmountText;
    engine::Ref<engine::GameObject> cardContentPanel;

    void Init(const BoxCatalog::LootReturnElement& loot, bool currencyAnimated);
    // Right after the element was granted.
    void UpdateAfterGrant();

    const BoxCatalog::LootReturnElement& loot() const { return loot_; }

private:
    void Refresh();

    BoxCatalog::LootReturnElement loot_;
};

} // namespace vellora
