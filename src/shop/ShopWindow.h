#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class FreeBoxUI;

// The shop: one scroll list of sections (card offers, boxes, rarity badges
// with instant coins and tokens, the store's gem bundles), a row of jump
// buttons, a sticky title naming the section at the top and the countdown to
// the next card offers. Every open rebuilds the sections.
class ShopWindow : public WindowBase, public engine::SingleInstance<ShopWindow> {
public:
    enum class ShopArea { SpecialOffers = 0, Permanents = 1, Cards = 2, Boxes = 3, Currency = 4, Gems = 5 };

    engine::Ref<engine::GameObject> specialOfferPanel;
    engine::Ref<engine::GameObject> permanentsPanel;
    engine::Ref<engine::GameObject> cardsPanel;
    engine::Ref<engine::GameObject> cardsGrid;
    engine::Ref<engine::GameObject> boxesPanel;
    engine::Ref<engine::GameObject> currencyPanel;
    engine::Ref<engine::GameObject> rarityBadgePanel;
    engine::Ref<engine::GameObject> gemsPanel;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> autoScrollButtonsPanel;
    // Template names.
    std::string scrollButtonPrefab;
    std::string cardOfferPrefab;
    std::string boxPrefab;
    std::string rarityBadgePrefab;
    std::string currencyPrefab;
    std::string gemsPrefab;
    engine::Ref<engine::GameObject> staticSpacer;
    engine::Ref<engine::Text> staticSpacerTitle;
    engine::Ref<engine::GameObject> specialOfferSpacer;
    engine::Ref<engine::GameObject> permanentsSpacer;
    engine::Ref<engine::GameObject> cardsSpacer;
    engine::Ref<engine::GameObject> boxesSpacer;
    engine::Ref<engine::GameObject> currencySpacer;
    engine::Ref<engine::GameObject> gemsSpacer;
    engine::Ref<engine::Text> newCardOffersInText;
    // The free-box tile standing in the box row.
    engine::Ref<FreeBoxUI> freeBoxUI;

    // Rebuilt on every open, in insertion order.
    std::vector<ShopArea> activeShopAreas;

    // Slides in from the bottom with every section rebuilt, and out again.
    void Open() override;
    void Close() override;

    void InitCardOffers();
    void RefreshTimes();
    void ScrollSpacerRefresh();

    // The panel a jump button scrolls to.
    engine::GameObject* PanelOf(ShopArea area) const;

protected:
    void Awake() override { ClaimInstance(false, false); }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool IsActive(ShopArea area) const;
    void InitRarityBadges();
    void InitBoxes();
    void InitCurrencies(bool full);
    void InitGems();
    void PanelActivation();
    void InitializeScrollButtons();
    void LayOut();

    float scrolledTo_ = 0.0f;
};

} // namespace vellora
