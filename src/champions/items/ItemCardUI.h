#pragma once
#include <string>

#include "champions/boxes/BoxCatalog.h"
#include "champions/Rarity.h"
#include "core/save/StorePersistModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class ChampionCardFullUI;

// The card of one item, badge, champion or loot element: the box window's
// results and presentation, and the shop's champion-card offers.
//
//   card->InitForLootbox(element); // its face and "+" the amount
//
// Its template is built by content/windows/RewardPrefabs.cpp.
class ItemCardUI : public engine::Component {
public:
    engine::Ref<engine::Button> cardClick;
    engine::Ref<engine::GameObject> amountAddPanel;
    engine::Ref<engine::Text> amountAddText;
    engine::Ref<engine::GameObject> costPanel;
    engine::Ref<engine::Image> costPanelImage;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> costCurrencyIcon;
    engine::Ref<engine::GameObject> checkPanel;
    engine::Ref<engine::GameObject> itemContent;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> backgroundColor;
    engine::Ref<ChampionCardFullUI> championCard;

    void InitGeneric(const std::string& itemKey);
    // A value outside Common to Legendary keeps the colour.
    void InitRarityBadge(Rarity rarity);
    void InitChampion(int id);
    // Shows the cards just added.
    void UpdateChampionCard();
    void InitForLootbox(const BoxCatalog::LootReturnElement& loot);
    // A shop offer of the save; buying it marks the offer of the same window
    // and champion that the save holds then.
    void InitForShopCardOffer(const StorePersistModel::ShopCardOfferModel& offer);

private:
    void ShowItemFace(bool item);
};

} // namespace vellora
