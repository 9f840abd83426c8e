/*
 * Connects the export handler with what is seen of the harbour: handler states pass through
 * SetState to the ship, and the ship answers through ReportStateDone. Init sets up the building,
 * pile, level button and champion; LateInit sends the ship its first Wait once the
 * objects-initialised event fires. From then on the view follows events for coins, progress, level
 * ups, stage ups and champions, and reads the current values again each time. The ship is looked
 * up in WorldObjects at each use, because UpdateShipPrefab can replace it on an arrival.
 */
#include "stations/export/ExportUI.h"

#include <algorithm>
#include <string>

#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/boot/PrefabLoader.h"
#include "core/device/PlatformHelper.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/characters/CharacterHandler.h"
#include "production/boosts/BoostManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/export/ExportCatalog.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/export/ExportShipUI.h"
#include "stations/export/ExportWindow.h"
#include "stations/parts/SilhouetteUI.h"
#include "stations/parts/StationChampionPlace.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {
// A full harbour pile holds this many boosted loads of dock 1's carrier.
constexpr double PileLoads = 10.0;
} // namespace

ExportHandler* ExportUI::Handler() const { return GetComponent<ExportHandler>(); }

ExportShipUI* ExportUI::ExportShip() const {
    return WorldObjects::instance ? WorldObjects::instance->GetExportShipUI() : nullptr;
}

ButtonHandler* ExportUI::Button() const { return GetComponent<ButtonHandler>(); }

CarrierHandler* ExportUI::CarrierHandler1() const {
    return WorldObjects::instance ? WorldObjects::instance->GetCarrierHandler(1, false) : nullptr;
}

// Works from the current world, while ExportVisualLevel asks the handler for its world first. Both
// read VisualLevel from the same balancing entry, here for the ship and there for the building.
int ExportUI::visualShipLevel() const {
    return GameBalancing::GetExportLevelBoost(GameData::CurrentWorldID(), GameData::Export().Level).VisualLevel;
}

int ExportUI::ExportVisualLevel() const {
    const ExportHandler* handler = Handler();
    const int world = handler ? handler->WorldID() : GameData::CurrentWorldID();
    return GameBalancing::GetExportLevelBoost(world, GameData::Export().Level).VisualLevel;
}

// Falls back to the harbour's own position, so the ship still has a place to go when no loading
// point is set.
engine::Vec3 ExportUI::shipLoadingPosition() const {
    return shipLoadingPoint ? shipLoadingPoint->transform()->position() : transform()->position();
}

// Needs a handler, enough coins for ManagerCost() and a champion suitable for automation. The
// coins change all the time, so UpdateLevelButton asks again at each coin event.
bool ExportUI::CanPurchaseManager() const {
    const ExportHandler* handler = Handler();
    return handler && CurrencyManager::CanBuyWithCoins(handler->ManagerCost()) &&
           handler->Data().ChampionSuitableForAutomation();
}

void ExportUI::Init() {
    const ExportHandler* handler = Handler();
    if (levelButton && handler)
        levelButton->Init(engine::Bind(this, &ExportUI::BuildingClick), StationType::Export, handler->Data().Level,
                          handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(), 1, false, CanPurchaseManager(),
                          true);
    if (pile) {
        pile->SetVisualType(PileUI::VisualType::StorageAndCurrency, true);
        // The harbour is always shown, and its pile with it.
        pile->SetActive(true);
    }
    if (silhouette) silhouette->Init(engine::Bind(this, &ExportUI::BuildingClick));
    UpdateSilhouette();
    // Called directly and not through UpdateVisualLevel, so the new-building particles do not play
    // when the harbour is first set up.
    SetVisualLevel(ExportVisualLevel(), false);
    SetChampion();
    // Remembers the prefab name that fits the level at the start. UpdateShipPrefab compares
    // against it, so the ship is exchanged once the name differs and not before.
    currentExportShipPrefab = ExportCatalog::GetExportShipPrefab(GameData::CurrentWorldID(), visualShipLevel()).first;
}

// Passes true for updateLayer, so the ship is also sorted for the place where it stands; SetState
// passes false. Without a ship no answer comes.
void ExportUI::LateInit() {
    // This first answer lets the handler run.
    if (ExportShipUI* ship = ExportShip())
        ship->SetState(ExportHandlerState::Wait, 0.0f, engine::Bind(this, &ExportUI::ReportStateDone), true);
}

void ExportUI::SetState(ExportHandlerState handlerState, float timeToComplete) {
    if (recordCalls) calls.push_back({handlerState, timeToComplete});
    // The exchange comes before the ship is looked up, so a new ship is the one that plays the
    // arrival. Its currentState starts as Wait, so Arrive is not taken for a repeat.
    if (handlerState == ExportHandlerState::Arrive) UpdateShipPrefab();
    if (ExportShipUI* ship = ExportShip())
        ship->SetState(handlerState, timeToComplete, engine::Bind(this, &ExportUI::ReportStateDone), false);
}

void ExportUI::UpdatePile(float timeToComplete, const engine::Sprite* boxSprite) {
    const ExportHandler* handler = Handler();
    const CarrierHandler* carrier = CarrierHandler1();
    // Dock 1's carrier is the measure for the pile, so without it or its data the pile keeps its
    // last fill.
    if (!handler || !carrier || !carrier->Data() || !pile) return;
    const ExportModel& data = handler->Data();
    // With a boosted load of 50 a full pile is 500, so 125 coins give 0.25. If the load is 0,
    // coins show a full pile and no coins an empty one. The rate is not capped here: 1000 coins
    // would give 2.
    const double full = carrier->OutputBoosted() * PileLoads;
    const float rate =
        full > 0.0 ? static_cast<float>(data.StationCoins / full) : (data.StationCoins > 0.0 ? 1.0f : 0.0f);
    pile->SetFillRate(rate, data.StationCoins, data.StationMultCoins, timeToComplete, boxSprite);
}

StationWalkingPathHelper* ExportUI::Path(int dockOrder) const {
    // dockOrder counts from 1, so dock 1 uses paths[0]. An order outside the list or an empty
    // entry logs an error and falls back to the first path; the result is null when there is no
    // first path either.
    if (dockOrder >= 1 && dockOrder <= static_cast<int>(paths.size()))
        if (StationWalkingPathHelper* path = paths[static_cast<size_t>(dockOrder - 1)]) return path;
    LogHelper::LogError("ExportUI: Path for dockOrder " + std::to_string(dockOrder) + " not found.");
    return paths.empty() ? nullptr : paths.front().get();
}

void ExportUI::ShipClick() {
    ExportHandler* handler = Handler();
    if (!handler) return;
    handler->TriggerManually();
    // The state is read after the trigger: a handler still in Wait has not started anything, so
    // the player is told that there is nothing to ship.
    if (handler->CurrentState() == ExportHandlerState::Wait && PopUpInfoBarManager::instance)
        PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::ExportNothingToShip);
}

void ExportUI::BuildingClick() {
    if (ExportWindow::instance) ExportWindow::instance->Open();
}

engine::Vec3 ExportUI::GetViewFocusPosition() const {
    return viewFocusPoint ? viewFocusPoint->transform()->position() : transform()->position();
}

// Gives one sprite for each dock that ships, in dock order. The place in the list is therefore not
// the dock number: if docks 1 and 3 ship, dock 3 is at index 1.
std::vector<const engine::Sprite*> ExportUI::GetCurrentBoxSprites() const {
    std::vector<const engine::Sprite*> sprites;
    const int world = GameData::CurrentWorldID();
    const auto& docks = GameData::Docks();
    const auto& factories = GameData::Factories();
    for (int dock = 1; dock <= WorldCatalog::GetWorldConfig(world).AmountDocks(); ++dock) {
        const auto found = docks.find(dock);
        if (found == docks.end()) continue;
        // A dock counts as shipping once its delivery 1 is unlocked; a dock without that entry is
        // left out.
        const auto ship = found->second.Deliveries.find(1);
        if (ship == found->second.Deliveries.end() || !ship->second.Unlocked) continue;
        const auto factory = factories.find(dock);
        // A dock without a factory entry gets the boxes of stage 0.
        const int stage = factory != factories.end() ? factory->second.Stage : 0;
        sprites.push_back(SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(world, dock, stage)));
    }
    return sprites;
}

// Also runs at a factory stage up, so the harbour pile changes its boxes at once while the ship's
// cargo waits for the next arrival.
void ExportUI::SetInitialBoxSprites() {
    if (pile) pile->SetBoxSprites(GetCurrentBoxSprites());
}

// Runs at each coin change as well as on progress, so whatever is added here is run often.
void ExportUI::ReceiveUpdateEvent() {
    const ExportHandler* handler = Handler();
    const int world = handler ? handler->WorldID() : GameData::CurrentWorldID();
    UpdateLevelButton();
    if (ButtonHandler* tap = Button())
        tap->SetActive(ProgressLockCatalog::CanShowLevelButton(StationType::Export, world, 0));
    // A hidden ship still takes its states, but it is put at its goal and answers at once, so the
    // export goes on without being seen.
    if (ExportShipUI* ship = ExportShip())
        ship->gameObject()->SetActive(ProgressLockCatalog::CanShowStation(StationType::Export, world, 0, 0));
}

void ExportUI::UpdateLevelButton() {
    const ExportHandler* handler = Handler();
    if (!levelButton || !handler) return;
    // A hidden button gets no new content. It is not stale later, because each call that shows it
    // goes on to UpdateContent.
    if (!ProgressLockCatalog::CanShowLevelButton(StationType::Export, handler->WorldID(), 0)) {
        levelButton->gameObject()->SetActive(false);
        return;
    }
    levelButton->gameObject()->SetActive(true);
    const ExportModel& data = handler->Data();
    levelButton->UpdateContent(data.Level, handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(), false,
                               data.AutoPurchased, CanPurchaseManager());
}

// With `editor` true the handler, catalogue and sprite lookups are skipped, and just the level
// objects are switched.
void ExportUI::SetVisualLevel(int level, bool editor) {
    // The size is cast to int before 1 is taken off, so an empty list gives -1 and then 0, which
    // keeps the clamp range valid. With 3 entries, level 5 becomes 2 and level -1 becomes 0.
    const int last = std::max(static_cast<int>(visualLevels.size()) - 1, 0);
    level = std::clamp(level, 0, last);
    if (!editor) {
        const ExportHandler* handler = Handler();
        const auto [sprite, scale] =
            ExportCatalog::GetExportBuilding(handler ? handler->WorldID() : GameData::CurrentWorldID(), level);
        const engine::Sprite* picture = SpriteLoader::GetSpriteByName(sprite);
        for (const auto& renderer : mainBuildingSprites)
            if (renderer) renderer->sprite = picture;
        if (mainBuildingPanel) mainBuildingPanel->transform()->SetLocalScale({scale, scale, scale});
    }
    for (size_t i = 0; i < visualLevels.size(); ++i)
        if (visualLevels[i]) visualLevels[i]->SetActive(static_cast<int>(i) == level);
    currentVisualLevel = level;
}

void ExportUI::UpdateVisualLevel() {
    const int level = ExportVisualLevel();
    // Compared before SetVisualLevel overwrites currentVisualLevel. The particles play for a rise,
    // not when the level stays or falls.
    if (currentVisualLevel < level)
        for (const auto& effect : newBuildingParticles)
            if (effect) effect->Play();
    SetVisualLevel(level, false);
}

void ExportUI::UpdateShipPrefab() {
    const int world = GameData::CurrentWorldID();
    const auto [name, config] = ExportCatalog::GetExportShipPrefab(world, visualShipLevel());
    if (name != currentExportShipPrefab && PrefabLoader::instance && WorldObjects::instance) {
        engine::GameObject* spawned = PrefabLoader::instance->SpawnExportShip(world, visualShipLevel(), true);
        // The old ship goes only after the new one is known to carry an ExportShipUI. If nothing
        // is spawned, the ship and the stored name stay as they are and the next arrival tries
        // again.
        if (auto* ship = spawned ? spawned->GetComponent<ExportShipUI>() : nullptr) {
            // ExportShip() still returns the old ship at this point. After SetExportShipUI it
            // would return the new one, so these two steps must keep their order.
            if (ExportShipUI* old = ExportShip()) engine::Object::Destroy(old->gameObject());
            WorldObjects::instance->SetExportShipUI(ship);
            ship->Init();
            currentExportShipPrefab = name;
        }
    }
    // Handed on whether or not the ship was exchanged, since the name check above does not look at
    // the config.
    currentExportShipPrefabConfig = config;
    if (ExportShipUI* ship = ExportShip()) ship->SetVisualConfig(config);
}

void ExportUI::UpdateSilhouette() {
    if (!silhouette) return;
    if (!ProgressLockCatalog::CanShowSilhouette()) {
        silhouette->SetActive(false);
        return;
    }
    const int id = GameData::Export().AssignedChampionID;
    // Id 0 stands for no champion, and an id without an entry in Champions() counts as empty too.
    // The silhouette glows while the place is empty.
    const bool empty = id == 0 || !GameData::Champions().contains(id);
    silhouette->SetActive(true);
    silhouette->SetGlowActive(empty);
}

// Runs from Init and whenever an economy champion is assigned. Both outcomes of Show end with the
// silhouette refreshed, as RemoveChampion does that itself.
void ExportUI::SetChampion() {
    if (!StationChampionPlace::Show(*this, GameData::Export().AssignedChampionID,
                                    StationChampionPlace::Redress::AlsoWhenNobodyStands)) {
        RemoveChampion();
        return;
    }
    UpdateSilhouette();
}

void ExportUI::SetChampion(const CharacterOutfitModel& outfit) {
    // champion is used below only after Dress has returned true. The last argument is true when
    // the catalogue turns this world's export champion to the right.
    if (!StationChampionPlace::Dress(champion, *this, championPoint, outfit,
                                     ExportCatalog::GetChampionOrientation(GameData::CurrentWorldID()) ==
                                         PellickExtensions::Direction_h::right))
        return;
    // A tap on the champion does the same as one on the building: it opens the export window.
    if (champion->button) champion->button->SetClickFunction(engine::Bind(this, &ExportUI::BuildingClick), true);
    UpdateSilhouette();
}

void ExportUI::RemoveChampion() {
    StationChampionPlace::Return(champion, visuallyAssignedChampionID);
    UpdateSilhouette();
}

void ExportUI::UpdateAdBoostVisuals() { (void)BoostManager::SpecificBottleneckInUse(StationType::Export); }

// The casts pick the overloads without arguments. UpdatePile and SetChampion each have one with
// arguments as well, so the bare name would be ambiguous.
void ExportUI::OnEnable() {
    CurrencyManager::OnCoinsChangedEvent.Add(this, &ExportUI::ReceiveUpdateEvent);
    ProgressLockCatalog::OnProgressEvent.Add(this, &ExportUI::ReceiveUpdateEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this,
                                                             static_cast<void (ExportUI::*)()>(&ExportUI::UpdatePile));
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &ExportUI::ReceiveUpdateEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &ExportUI::SetInitialBoxSprites);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &ExportUI::LateInit);
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this,
                                                        static_cast<void (ExportUI::*)()>(&ExportUI::SetChampion));
    ExportHandler::OnLevelUp.Add(this, &ExportUI::UpdateVisualLevel);
    FactoryHandler::OnStageUp.Add(this, &ExportUI::SetInitialBoxSprites);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Add(this, &ExportUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Add(this, &ExportUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostActivatedEvent.Add(this, &ExportUI::UpdateAdBoostVisuals);
}

// Mirrors OnEnable entry by entry, casts included. A subscription added there without its Remove
// here would outlive the disabling, and the next enabling would add it again.
void ExportUI::OnDisable() {
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &ExportUI::ReceiveUpdateEvent);
    ProgressLockCatalog::OnProgressEvent.Remove(this, &ExportUI::ReceiveUpdateEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, static_cast<void (ExportUI::*)()>(
                                                                          &ExportUI::UpdatePile));
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &ExportUI::ReceiveUpdateEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &ExportUI::SetInitialBoxSprites);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &ExportUI::LateInit);
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this,
                                                           static_cast<void (ExportUI::*)()>(&ExportUI::SetChampion));
    ExportHandler::OnLevelUp.Remove(this, &ExportUI::UpdateVisualLevel);
    FactoryHandler::OnStageUp.Remove(this, &ExportUI::SetInitialBoxSprites);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Remove(this, &ExportUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Remove(this, &ExportUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostActivatedEvent.Remove(this, &ExportUI::UpdateAdBoostVisuals);
}

} // namespace vellora
