/*
 * Sets up one berth from its template and switches its look as the slot's state changes. Init
 * comes first, since it stores the dock and slot numbers by which the other methods look up the
 * handler, the world config and the window. SetLockedState then picks the panels and records the
 * state, which UpdateLevelButton reads to decide whether the badge may show. InitLevelButton ties
 * the badge to the slot's handler, and until it has found the handler's data, coin and progress
 * events change nothing. A tap on the badge ends in OpenWindow.
 */
#include "stations/delivery/DockSectionUI.h"

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/economy/CurrencyManager.h"
#include "core/save/DataLoader.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "presentation/world/InitialLayerHelper.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/factory/FactoryCatalog.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/tutorial/TutorialElementUI.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/parts/StationTapUI.h"

namespace vellora {
namespace {

using Locked = DeliveryLockedState;

// A template may leave a panel out; an empty reference is skipped.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

DeliveryHandler* HandlerOf(int dockOrd, int shipOrd) {
    return WorldObjects::instance ? WorldObjects::instance->GetDeliveryShipHandler(dockOrd, shipOrd, true) : nullptr;
}

} // namespace

// The subscriptions follow the enabled state, so a disabled section does no badge work on coin or
// progress changes. OnDisable has to remove the same two pairs that are added here.
void DockSectionUI::OnEnable() {
    CurrencyManager::OnCoinsChangedEvent.Add(this, &DockSectionUI::UpdateLevelButton);
    ProgressLockCatalog::OnProgressEvent.Add(this, &DockSectionUI::UpdateLevelButton);
}

void DockSectionUI::OnDisable() {
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &DockSectionUI::UpdateLevelButton);
    ProgressLockCatalog::OnProgressEvent.Remove(this, &DockSectionUI::UpdateLevelButton);
}

void DockSectionUI::Init(Orientation orientation, int dockOrder, int shipOrder, const engine::Sprite* unlockedSprite,
                         const engine::Sprite* lockedSprite) {
    dockOrd = dockOrder;
    shipOrd = shipOrder;
    // Without a DataLoader there is no current world to ask for, so the berth is dressed as in
    // world 1.
    const int world = DataLoader::instance ? GameData::CurrentWorldID() : 1;
    if (pile) {
        pile->SetBoxSprites(SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(world, dockOrd, 0), false));
        pile->SetVisualType(PileUI::VisualType::OnlyStorage, true);
        pile->UpdateSortingLayer();
        // Shown with the open berth it stands on.
        pile->SetActive(true);
    }
    for (const auto& go : lastSprites)
        if (auto* renderer = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->sprite = lockedSprite;
    for (const auto& go : baseSprites) {
        auto* renderer = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!renderer) continue;
        // The floor keeps its drawn size whatever the picture's own.
        const engine::Sprite* old = renderer->sprite;
        renderer->sprite = unlockedSprite;
        if (old && unlockedSprite && unlockedSprite->size().x > 0.0f && unlockedSprite->size().y > 0.0f) {
            // The drawn size is scale times picture size, so the scale takes up the ratio of old
            // to new: a 4 by 2 picture at scale 1, replaced by a 2 by 2 one, gets scale 2 by 1.
            // The check above keeps the scale as it is when a picture is missing or the new one
            // has a zero side, which would divide by zero.
            const engine::Vec3 scale = go->transform()->localScale();
            go->transform()->SetLocalScale({scale.x * old->size().x / unlockedSprite->size().x,
                                            scale.y * old->size().y / unlockedSprite->size().y, scale.z});
        }
    }
    SetOrientation(orientation);
    // The layer helper works from the current position, so it runs after the mirroring above.
    for (const auto& go : baseSprites) {
        if (!go) continue;
        if (auto* layer = go->GetComponent<InitialLayerHelper>()) layer->SetLayerForCurrentPosition();
        else LogHelper::LogError("DockPathComponentPrefabUI: Sprite does not contain Layer Helper");
    }
    if (world == 1 && dockOrd == 1 && shipOrd == 2 && lockedNextPanel &&
        engine::Resources::HasTemplate("TutorialArrowSpritePrefab")) {
        // As a child of lockedNextPanel the arrow moves with that panel and shares its visibility.
        engine::GameObject* arrow =
            engine::Resources::Instantiate("TutorialArrowSpritePrefab", {}, lockedNextPanel->transform());
        if (arrow) {
            arrow->transform()->SetLocalPosition({1.84f, 4.0f, 0.0f});
            if (auto* element = arrow->GetComponent<TutorialElementUI>())
                element->type = TutorialCatalog::TutorialElementType::Ship2Unlock;
            if (auto* group = arrow->GetComponent<engine::SortingGroup>()) group->sortingOrder = 10;
        }
    }
}

void DockSectionUI::SetOrientation(Orientation orientation) {
    if (orientation == Orientation::R) {
        transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    } else if (orientation == Orientation::L) {
        // Mirroring the root flips its children too, so the notFlipped parts are negated once
        // more: a scale of 0.5 becomes -0.5, and times the root's -1 it is 0.5 again. The sign
        // turns on each call, so L expects a freshly made section.
        transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        for (const auto& go : notFlipped) {
            if (!go) continue;
            engine::Vec3 scale = go->transform()->localScale();
            scale.x = -scale.x;
            go->transform()->SetLocalScale(scale);
        }
    }
}

bool DockSectionUI::IsLast() const {
    if (!DataLoader::instance) return false;
    const auto& config = WorldCatalog::GetWorldConfig(GameData::CurrentWorldID());
    // A dock missing from the config has no last slot. With 6 stations configured, slot 6 gives
    // true and slot 5 false.
    const auto amount = config.AmountStationsPerDock.find(dockOrd);
    return amount != config.AmountStationsPerDock.end() && amount->second == shipOrd;
}

void DockSectionUI::SetLockedState(Locked state) {
    const int value = static_cast<int>(state);
    if (value < 1 || value > 7) return;
    currentLockedState = state;
    switch (state) {
    case Locked::unlocked:
    case Locked::unlockedLast:
        Show(unlockedPanel, true);
        Show(lockedNextPanel, false);
        // The end panel depends on IsLast, not on which of the two open states was passed.
        Show(lastPanel, IsLast());
        if (levelButton)
            levelButton->SetActive(
                ProgressLockCatalog::CanShowLevelButton(StationType::Delivery, GameData::CurrentWorldID(), dockOrd));
        break;
    case Locked::unlockable:
    case Locked::locked_next:
    case Locked::invisibleFirst:
        Show(unlockedPanel, false);
        Show(lockedNextPanel, true);
        Show(lastPanel, false);
        if (levelButton) levelButton->SetActive(false);
        break;
    // The remaining states within 1 to 7 leave the berth bare, with no panel and no badge.
    default:
        Show(unlockedPanel, false);
        Show(lockedNextPanel, false);
        Show(lastPanel, false);
        if (levelButton) levelButton->SetActive(false);
        break;
    }
}

void DockSectionUI::InitLevelButton() {
    DeliveryHandler* handler = HandlerOf(dockOrd, shipOrd);
    const DeliveryModel* data = handler ? handler->Data() : nullptr;
    // Without data the flag stays false, so this can be called again once the handler has its
    // model.
    if (!data) return;
    levelButtonInitialized = true;
    if (!levelButton) return;
    // The manager counts as purchasable only when the coins cover its cost and the model's
    // champion suits automation.
    const bool canPurchase =
        CurrencyManager::CanBuyWithCoins(handler->ManagerCost()) && data->ChampionSuitableForAutomation();
    levelButton->Init(engine::Bind(this, &DockSectionUI::OpenWindow), StationType::Delivery, data->Level,
                      handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(), 1, false, canPurchase, true);
}

void DockSectionUI::UpdateLevelButton() {
    if (!levelButtonInitialized || !levelButton || !WorldObjects::instance) return;
    DeliveryHandler* handler = WorldObjects::instance->GetDeliveryShipHandler(dockOrd, shipOrd, false);
    const DeliveryModel* data = handler ? handler->Data() : nullptr;
    if (!data) return;
    // Over a berth whose slot is not open nothing stands: no badge there.
    const bool open = currentLockedState == Locked::unlocked || currentLockedState == Locked::unlockedLast;
    levelButton->SetActive(
        open && ProgressLockCatalog::CanShowLevelButton(StationType::Delivery, GameData::CurrentWorldID(), dockOrd));
    const bool canPurchase =
        CurrencyManager::CanBuyWithCoins(handler->ManagerCost()) && data->ChampionSuitableForAutomation();
    // The content is refreshed even while the badge is hidden, so it is up to date when the badge
    // appears.
    levelButton->UpdateContent(data->Level, handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(), false,
                               data->AutoPurchased, canPurchase);
}

// DockUI binds this method of section 1 to the dock's champion and silhouette, so a tap on either
// leads to slot 1.
void DockSectionUI::OpenWindow() {
    if (StationTapUI::StarsMissing(StationType::Delivery, dockOrd)) return;
    if (DeliveryWindow::instance) DeliveryWindow::instance->Open(dockOrd, shipOrd);
}

// Falls back from the focus point to the station point, and from there to the origin.
engine::Vec3 DockSectionUI::GetViewFocusPosition() const {
    return viewFocusPoint ? viewFocusPoint->transform()->position() : GetStationPosition();
}

engine::Vec3 DockSectionUI::GetStationPosition() const {
    return stationPositionPoint ? stationPositionPoint->transform()->position() : engine::Vec3::zero();
}

// Switches these two panels only. The recorded state, the end panel and the badge stay as
// SetLockedState left them, and UpdateLevelButton keeps going by that state.
void DockSectionUI::SetUnlocked(bool unlocked) {
    Show(unlockedPanel, unlocked);
    Show(lockedNextPanel, !unlocked);
}

} // namespace vellora
