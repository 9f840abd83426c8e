/*
 * Builds the shop's sections from game data and the purchase catalog, shows those whose area is
 * active and keeps the sticky title and the offer countdown current. Open fills activeShopAreas
 * first, because PanelActivation and InitializeScrollButtons both read it. While the window is
 * enabled, the local-time event calls RefreshTimes, and LateUpdate refreshes the title when the
 * scroll content has moved.
 */
#include "shop/ShopWindow.h"

#include <algorithm>
#include <cmath>

#include "champions/items/ItemCardUI.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "production/locks/ProgressLockCatalog.h"
#include "shop/PurchaseCatalog.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopBoxUI.h"
#include "shop/ShopCurrencyUI.h"
#include "shop/ShopIAPGemsUI.h"
#include "shop/ShopRarityBadgeUI.h"
#include "shop/ShopScrollButtonUI.h"
#include "ui/layout/AutoScrollHelper.h"
#include "ui/layout/StackedListLayout.h"

namespace vellora {
namespace {

// Puts a new instance of the prefab under the parent and returns its T component, or null without
// a parent or an instance. Callers test the result, so a tile that can't be made is left out and
// the rest of the section is still built.
template <class T>
T* Tile(const std::string& prefab, const engine::Ref<engine::GameObject>& parent) {
    if (!parent) return nullptr;
    engine::GameObject* go = engine::Resources::Instantiate(prefab, {}, parent->transform());
    return go ? go->GetComponent<T>() : nullptr;
}

void Clear(const engine::Ref<engine::GameObject>& parent) {
    if (parent) parent->DestroyChildren();
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// Reads the object's own flag, so an inactive parent does not change the answer. A missing object
// counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

} // namespace

void ShopWindow::Open() {
    activeShopAreas.clear();
    const bool online = ServerTimeManager::IsOnline();
    // The order of these pushes is also the order of the jump buttons. Offline the list is Boxes,
    // Currency; online on Android with card offers unlocked it is Cards, Boxes, Currency, Gems.
    if (online && ProgressLockCatalog::ShopCanShowCardOffers()) activeShopAreas.push_back(ShopArea::Cards);
    activeShopAreas.push_back(ShopArea::Boxes);
    activeShopAreas.push_back(ShopArea::Currency);
    if (online && engine::Platform::Current().kind() == engine::PlatformKind::Android)
        activeShopAreas.push_back(ShopArea::Gems);

    InitCardOffers();
    InitRarityBadges();
    InitBoxes();
    InitCurrencies(true);
    InitGems();
    OpenFullScreenFromBottomAnimated();
    PanelActivation();
    InitializeScrollButtons();
    // Goes over the tiles built above once more, now that the window has been opened and the
    // panels are switched.
    InitCurrencies(false);
    RefreshTimes();
    // The layout has to follow the panel switches. The title refresh comes last because it
    // compares top edges, which the layout and the scroll reset can move.
    LayOut();
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 1});
    ScrollSpacerRefresh();
}

void ShopWindow::Close() { CloseFullScreenFromBottomAnimated(); }

bool ShopWindow::IsActive(ShopArea area) const {
    return std::find(activeShopAreas.begin(), activeShopAreas.end(), area) != activeShopAreas.end();
}

void ShopWindow::InitCardOffers() {
    Clear(cardsGrid);
    auto add = [this](const StorePersistModel::ShopCardOfferModel& offer) {
        if (auto* card = Tile<ItemCardUI>(cardOfferPrefab, cardsGrid)) card->InitForShopCardOffer(offer);
    };
    // Two passes put the free offers first and keep the stored order within each group: prices 50,
    // 0, 20 come out as 0, 50, 20.
    for (const auto& offer : GameData::ShopCardOffers())
        if (offer.Price == 0) add(offer);
    for (const auto& offer : GameData::ShopCardOffers())
        if (offer.Price > 0) add(offer);
    // A rebuild while the window is already open needs its own layout; Open lays everything out
    // later in any case.
    if (IsOpen()) LayOut();
}

void ShopWindow::InitRarityBadges() {
    Clear(rarityBadgePanel);
    for (const ShopRarityBadgeUI::Look& look : ShopRarityBadgeUI::Looks)
        if (auto* tile = Tile<ShopRarityBadgeUI>(rarityBadgePrefab, rarityBadgePanel)) tile->Init(look.rarity);
}

// Clears the row except for children whose name contains "Free", then adds one tile per key in the
// order given. The match is case-sensitive, so renaming the free tile without that word would get
// it destroyed here.
void ShopWindow::InitBoxes() {
    if (!boxesPanel) return;
    // The free-box tile stands in the row.
    for (engine::Transform* child : boxesPanel->transform()->children())
        if (child->gameObject()->name().find("Free") == std::string::npos) engine::Object::Destroy(child->gameObject());
    for (const char* key : {"BigBox", "MegaBox", "RoyalBox"})
        if (auto* tile = Tile<ShopBoxUI>(boxPrefab, boxesPanel)) tile->Init(key);
}

// With full set the tiles are destroyed and created anew; otherwise the existing ones stay and are
// only initialised again.
void ShopWindow::InitCurrencies(bool full) {
    if (!currencyPanel) return;
    if (!full) {
        // Open clears and refills this panel shortly before this pass, so children that are no
        // longer alive are passed over.
        for (engine::Transform* child : currencyPanel->transform()->children())
            if (child->gameObject()->IsAlive())
                if (auto* tile = child->gameObject()->GetComponent<ShopCurrencyUI>()) tile->InitAgain();
        return;
    }
    Clear(currencyPanel);
    for (const char* key : {"InstantCoinsS", "InstantCoinsM", "InstantCoinsL", "TokensS", "TokensM", "TokensL"})
        if (auto* tile = Tile<ShopCurrencyUI>(currencyPrefab, currencyPanel)) tile->Init(key);
}

void ShopWindow::InitGems() {
    Clear(gemsPanel);
    for (const auto& [productId, bundles] : PurchaseCatalog::GemPurchasesCatalog()) {
        // A product without bundles gets no tile; where there are several, the first one supplies
        // the ID.
        if (!bundles || bundles->empty()) continue;
        if (auto* tile = Tile<ShopIAPGemsUI>(gemsPrefab, gemsPanel)) tile->Init(bundles->front().ID, productId);
    }
}

void ShopWindow::PanelActivation() {
    SetShown(specialOfferPanel, IsActive(ShopArea::SpecialOffers));
    SetShown(permanentsPanel, IsActive(ShopArea::Permanents));
    SetShown(cardsPanel, IsActive(ShopArea::Cards));
    SetShown(boxesPanel, IsActive(ShopArea::Boxes));
    SetShown(currencyPanel, IsActive(ShopArea::Currency));
    // The badges have no area of their own and follow Currency.
    SetShown(rarityBadgePanel, IsActive(ShopArea::Currency));
    SetShown(gemsPanel, IsActive(ShopArea::Gems));
    // The spacers copy the flags set above, so they must come after the panels. The currency
    // spacer serves two panels and shows if either of them does.
    SetShown(specialOfferSpacer, Shown(specialOfferPanel));
    SetShown(permanentsSpacer, Shown(permanentsPanel));
    SetShown(cardsSpacer, Shown(cardsPanel));
    SetShown(boxesSpacer, Shown(boxesPanel));
    SetShown(gemsSpacer, Shown(gemsPanel));
    SetShown(currencySpacer, Shown(currencyPanel) || Shown(rarityBadgePanel));
}

// Null comes back for an unset panel as well as for a value outside the enum, and the jump action
// tests for it. Currency leads to currencyPanel, not to the badges that share its area.
engine::GameObject* ShopWindow::PanelOf(ShopArea area) const {
    switch (area) {
    case ShopArea::SpecialOffers: return specialOfferPanel.get();
    case ShopArea::Permanents: return permanentsPanel.get();
    case ShopArea::Cards: return cardsPanel.get();
    case ShopArea::Boxes: return boxesPanel.get();
    case ShopArea::Currency: return currencyPanel.get();
    case ShopArea::Gems: return gemsPanel.get();
    }
    return nullptr;
}

void ShopWindow::InitializeScrollButtons() {
    Clear(autoScrollButtonsPanel);
    if (!autoScrollButtonsPanel) return;
    for (ShopArea area : activeShopAreas) {
        auto* button = Tile<ShopScrollButtonUI>(scrollButtonPrefab, autoScrollButtonsPanel);
        if (!button) continue;
        const float height = engine::RectTransform::For(autoScrollButtonsPanel.get())->rect().height;
        // Three quarters of the button row's height, cut to a whole number: a height of 150 gives
        // 112.5 and so 112.
        const int offset = static_cast<int>(std::trunc(0.75f * height));
        engine::Ref<engine::GameObject> panel = PanelOf(area);
        // The checks run at the tap and not here, because the helper, the scroll rect or the panel
        // may be gone by then.
        button->Init(area, [this, panel, offset] {
            if (!AutoScrollHelper::instance || !scrollRect || !panel) return;
            AutoScrollHelper::instance->ScrollVertical(scrollRect.get(), engine::RectTransform::For(panel.get()), 0.1f,
                                                       0.16f, offset);
        });
    }
}

// Offline the text stays as it was. While the time left is zero or less, each call asks for new
// offers again and shows "REFRESHING"; the countdown returns once a call finds time left.
void ShopWindow::RefreshTimes() {
    if (!ServerTimeManager::IsOnline()) return;
    const engine::TimeSpan left = PurchaseManager::NewCardOffersIn();
    if (left <= engine::TimeSpan{}) {
        PurchaseManager::RenewShopCardOffers();
        if (newCardOffersInText) newCardOffersInText->text = "REFRESHING";
    } else if (newCardOffersInText) {
        newCardOffersInText->text = "NEW IN: " + NumberFormat::TimeStringFromTimeSpanAbb(left);
    }
}

// Names the section whose spacer was the last to reach the sticky title's top edge. The table runs
// from gems back to permanents, so the first spacer at or above that edge wins.
void ShopWindow::ScrollSpacerRefresh() {
    if (!staticSpacer) return;
    const float top = StackedListLayout::TopEdgeY(staticSpacer.get());
    const std::pair<engine::Ref<engine::GameObject>*, const char*> titles[] = {{&gemsSpacer, "GEMS"},
                                                                               {&currencySpacer, "CURRENCY & RARITY"},
                                                                               {&boxesSpacer, "BOXES"},
                                                                               {&cardsSpacer, "CARD OFFERS"},
                                                                               {&permanentsSpacer, "PERMANENTS"}};
    const char* title = nullptr;
    // One unit of tolerance counts a spacer that has just about arrived. With top at 500, currency
    // at 200, boxes at 499.5 and cards at 900, currency fails, boxes passes 499 and the title is
    // "BOXES"; cards is not tested.
    for (const auto& [spacer, text] : titles)
        if (Shown(*spacer) && StackedListLayout::TopEdgeY(spacer->get()) >= top - 1.0f) {
            title = text;
            break;
        }
    // Tested after the others and without the tolerance, so this spacer must be at the edge or
    // above it.
    if (!title && Shown(specialOfferSpacer) && StackedListLayout::TopEdgeY(specialOfferSpacer.get()) >= top)
        title = "SPECIAL OFFERS";
    // With no section at the edge the sticky title hides and its text is left alone.
    staticSpacer->SetActive(title != nullptr);
    if (title && staticSpacerTitle) staticSpacerTitle->text = title;
}

void ShopWindow::LayOut() {
    if (scrollRect && scrollRect->content) StackedListLayout::LayOut(scrollRect->content.get());
}

void ShopWindow::OnEnable() {
    WindowBase::OnEnable();
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &ShopWindow::RefreshTimes);
}

// Must remove exactly what OnEnable added, or the event would go on calling a disabled window.
void ShopWindow::OnDisable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &ShopWindow::RefreshTimes);
    WindowBase::OnDisable();
}

void ShopWindow::LateUpdate() {
    if (!scrollRect || !scrollRect->content) return;
    const float y = scrollRect->content->anchoredPosition().y;
    // Only a changed position triggers the refresh. Reopening at the same y changes nothing here,
    // which is why Open refreshes the title itself.
    if (y != scrolledTo_) {
        scrolledTo_ = y;
        ScrollSpacerRefresh();
    }
}

} // namespace vellora
