/*
 * Drives the look of one dock's carrier building from the records of its handler. Leg states
 * arrive through SetState and go on to that leg's carrier, while taps on a carrier go back to the
 * registered handler. Awake subscribes to coin, progress, champion, level-up and boost events,
 * whose callbacks read the current values again instead of receiving them, so refreshes can be
 * repeated at will. The star lock state and the visual level last shown are remembered, because
 * fog and particles depend on a change and not on the value alone. Nearly every scene reference is
 * tested before use, so a template may leave parts out.
 */
#include "stations/carrier/CarrierUI.h"

#include <algorithm>
#include <cmath>

#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "core/boot/InitGame.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/device/PlatformHelper.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "production/boosts/BoostManager.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/PileUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "stations/parts/StationChampionPlace.h"
#include "stations/parts/StationTapUI.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {
// A full dock pile holds this many boosted carrier loads.
constexpr double PileLoads = 4.0;
} // namespace

CarrierHandler* CarrierUI::Handler() const { return GetComponent<CarrierHandler>(); }

// The handler on this object supplies only the dock number; the one returned comes from the
// registry. Null without an own handler or without the registry.
CarrierHandler* CarrierUI::RegisteredHandler() const {
    const CarrierHandler* own = Handler();
    if (!own || !WorldObjects::instance) return nullptr;
    return WorldObjects::instance->GetCarrierHandler(own->DockOrd, false);
}

// Looks the carrier up at each call and keeps no pointer, so a carrier registered later is found
// too. Callers must test the result for null.
CarrierCarrierUI* CarrierUI::Carrier(CarrierVariant leg) const {
    const CarrierHandler* own = Handler();
    if (!own || !WorldObjects::instance) return nullptr;
    const auto& registry = *WorldObjects::instance;
    switch (leg) {
    case CarrierVariant::Delivery: return registry.GetCarrierDelivery(own->DockOrd);
    case CarrierVariant::Factory: return registry.GetCarrierFactory(own->DockOrd);
    case CarrierVariant::Export: return registry.GetCarrierExport(own->DockOrd);
    }
    // Reached only by a value outside the three legs, such as a number cast to the enum.
    return nullptr;
}

CarrierCarrierUI* CarrierUI::CarrierDeliveryShip() const { return Carrier(CarrierVariant::Delivery); }
CarrierCarrierUI* CarrierUI::CarrierFactory() const { return Carrier(CarrierVariant::Factory); }
CarrierCarrierUI* CarrierUI::CarrierExport() const { return Carrier(CarrierVariant::Export); }

// The building's level is turned into a look level by the balancing table for its world and dock,
// so several levels can share one look.
int CarrierUI::CarrierVisualLevel() const {
    const CarrierHandler* handler = Handler();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    if (!data) return 0;
    return GameBalancing::GetCarrierLevelBoost(handler->WorldID, handler->DockOrd, data->Level).VisualLevel;
}

// The factor passed on is relative to the present scale, not a final value: R multiplies x by -1,
// L by 1. An unsupported value changes no scale, yet is still stored.
void CarrierUI::SetDirection(Orientation orientation) {
    if (orientation == Orientation::R) SetXScale(-1.0f);
    else if (orientation == Orientation::L) SetXScale(1.0f);
    else
        LogHelper::LogWarning("CarrierUI can only handle Orientation.L and Orientation.R but " +
                              OrientationName(orientation) + " was set");
    this->orientation = orientation;
}

// Needs the handler on this object to have its dock number, and its record for the badge to be set
// up. Without a record the badge is left alone, while the other parts still get their first look.
void CarrierUI::Init() {
    const CarrierHandler* handler = Handler();
    const int world = GameData::CurrentWorldID();
    const int dock = handler ? handler->DockOrd : 0;
    UpdateSilhouette();
    if (levelButton && handler && handler->Data()) {
        const CarrierModel& data = *handler->Data();
        levelButton->Init(engine::Bind(this, &CarrierUI::OnBuildingClick), StationType::Carrier, data.Level,
                          CurrencyManager::CanBuyWithCoins(handler->NextXCost(1)), handler->CanBuyLevelUpMax(), 3,
                          false, CanPurchaseManager(), data.AutoPurchased);
    }
    if (pile) pile->SetVisualType(PileUI::VisualType::OnlyStorage, true);
    // Goes through the registered handler, so the pile is left as it is when the dock has none in
    // the registry yet.
    UpdatePile(0.0f);
    if (lockedPanel)
        lockedPanel->InitTypeStars(StarLockCatalog::StarsNeededForStation(StationType::Carrier, world, dock));
    SetChampion();
    if (silhouette) silhouette->Init(engine::Bind(this, &CarrierUI::OnBuildingClick));
    // Sets the look directly instead of through UpdateVisualLevel, so a building that starts at a
    // higher look plays no level-up particles.
    SetVisualLevel(CarrierVisualLevel(), false);
    if (pile) pile->SetBoxSprites(SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(world, dock, 0)));
}

void CarrierUI::SetState(CarrierHandlerState handlerState, float timeToComplete, CarrierVariant carrierType,
                         int shipOrd) {
    // Recorded before the carrier is looked up, so the call is listed even when the leg has no
    // carrier or the value names no leg.
    if (recordCalls) calls.push_back({handlerState, timeToComplete, carrierType, shipOrd});
    switch (carrierType) {
    case CarrierVariant::Delivery:
        if (CarrierCarrierUI* carrier = CarrierDeliveryShip()) carrier->SetState(handlerState, timeToComplete, shipOrd);
        // Only Unload brings goods to the dock on this leg. The pile gets the same duration as the
        // carrier, so both animations run over the same time.
        if (handlerState == CarrierHandlerState::Unload) UpdatePile(timeToComplete);
        return;
    case CarrierVariant::Factory:
    case CarrierVariant::Export:
        // Only the delivery leg serves a ship, so the other two pass 0 as the ship number.
        if (CarrierCarrierUI* carrier = Carrier(carrierType)) carrier->SetState(handlerState, timeToComplete, 0);
        return;
    }
}

// With a boosted output of 50 a full pile is 200, so goods of 150 give a rate of 0.75. The rate is
// not capped here: goods of 300 pass 1.5 on to the pile.
void CarrierUI::UpdatePile(float timeToComplete) {
    const CarrierHandler* handler = RegisteredHandler();
    if (!handler || !handler->Data() || !pile) return;
    const double goods = handler->CoinsFromShips();
    const double full = handler->OutputBoosted() * PileLoads;
    // A carrier that carries nothing yet shows its goods as a full pile.
    const float rate = full > 0.0 ? static_cast<float>(goods / full) : (goods > 0.0 ? 1.0f : 0.0f);
    pile->SetFillRateStorage(rate, goods, timeToComplete, nullptr);
}

// The trigger comes first and the state is read afterwards. A leg that had something to fetch has
// left Wait by then; one still in Wait did not start, and the player is told so. Reading the state
// before the trigger would show the message for every successful start.
void CarrierUI::OnCharacterClick(CarrierVariant carrierType) {
    CarrierHandler* handler = RegisteredHandler();
    if (!handler) return;
    handler->TriggerManually(carrierType);
    bool waiting = true;
    switch (carrierType) {
    case CarrierVariant::Delivery: waiting = handler->DeliveryShipState == CarrierHandlerState::Wait; break;
    case CarrierVariant::Factory: waiting = handler->FactoryState == CarrierHandlerState::Wait; break;
    case CarrierVariant::Export: waiting = handler->ExportState == CarrierHandlerState::Wait; break;
    }
    if (waiting && PopUpInfoBarManager::instance)
        PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::CarrierNothingToPickup);
}

void CarrierUI::OnBuildingClick() {
    CarrierHandler* handler = Handler();
    if (StationTapUI::StarsMissing(StationType::Carrier, handler ? handler->DockOrd : 0)) return;
    if (CarrierWindow::instance) CarrierWindow::instance->Open(handler);
}

engine::Vec3 CarrierUI::GetViewFocusPosition() const {
    return viewFocusPoint ? viewFocusPoint->transform()->position() : transform()->position();
}

// A record implies a handler, so testing data first also guards the cost query. Both conditions
// must hold: enough coins, and an assigned champion of at least the level automation asks for, an
// equal level being enough.
bool CarrierUI::CanPurchaseManager() const {
    const CarrierHandler* handler = Handler();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    return data && CurrencyManager::CanBuyWithCoins(handler->ManagerCost()) &&
           data->AssignedChampionLevel() >=
               ChampionManager::GetLevelForAutomation(StationType::Carrier, data->WorldID, data->DockOrd);
}

// Shared by the coin, progress and objects-initialized events, so it can run very often. Keep it
// repeatable: the fog and lock switches are protected by the early return in SetLockedState.
void CarrierUI::ReceiveUpdateEvent() {
    const CarrierHandler* handler = Handler();
    if (!handler) return;
    const int world = handler->WorldID;
    const int dock = handler->DockOrd;
    UpdateLevelButton();
    UpdateLockedState();
    // The delivery carrier is switched here and the export carrier in UpdateLockedState, each by
    // its own progress lock.
    if (CarrierCarrierUI* carrier = CarrierDeliveryShip())
        carrier->SetActive(ProgressLockCatalog::CanShowCarrier(StationType::Delivery, world, dock));
    if (auto* tap = GetComponent<ButtonHandler>())
        tap->SetActive(ProgressLockCatalog::CanShowLevelButton(StationType::Carrier, world, dock));
    if (levelButton) {
        const auto& factories = GameData::Factories();
        // Looked up with find, so asking adds no record. A dock without a factory record counts
        // like a locked factory and gets 2 arcs instead of 3.
        const auto factory = factories.find(dock);
        levelButton->SetAmountFiller(factory != factories.end() && factory->second.Unlocked() ? 3 : 2);
    }
}

void CarrierUI::UpdateLevelButton() {
    const CarrierHandler* handler = Handler();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    if (!levelButton || !data) return;
    if (!ProgressLockCatalog::CanShowLevelButton(StationType::Carrier, handler->WorldID, handler->DockOrd)) {
        levelButton->gameObject()->SetActive(false);
        return;
    }
    levelButton->gameObject()->SetActive(true);
    levelButton->UpdateContent(data->Level, CurrencyManager::CanBuyWithCoins(handler->NextXCost(1)),
                               handler->CanBuyLevelUpMax(), false, data->AutoPurchased, CanPurchaseManager());
}

// Progress decides first whether the building appears at all; only then do stars choose between
// Locked and Unlocked. With 10 stars needed, 9 give Locked and 10 give Unlocked.
void CarrierUI::UpdateLockedState() {
    const CarrierHandler* handler = Handler();
    if (!handler) return;
    const bool shown = ProgressLockCatalog::CanShowStation(StationType::Carrier, handler->WorldID, handler->DockOrd, 0);
    LockedState state = LockedState::Invisible;
    if (shown)
        state = GameData::TotalStars() < StarLockCatalog::StarsNeededForStation(StationType::Carrier,
                                                                                GameData::CurrentWorldID(),
                                                                                handler->DockOrd)
                    ? LockedState::Locked
                    : LockedState::Unlocked;
    SetLockedState(state);
    // Repeated on every refresh, because SetLockedState returns before touching the panel when the
    // state has not changed.
    if (mainBuildingPanel) mainBuildingPanel->SetActive(shown);
    if (CarrierCarrierUI* carrier = CarrierExport())
        carrier->SetActive(
            ProgressLockCatalog::CanShowCarrier(StationType::Export, handler->WorldID, handler->DockOrd));
}

void CarrierUI::SetLockedState(LockedState newLockedState) {
    // The field starts as None, so the first real state always differs and is applied in full.
    // None itself is never applied.
    if (newLockedState == currentLockedState || newLockedState == LockedState::None) return;
    const bool unlocked = newLockedState == LockedState::Unlocked;
    const bool locked = newLockedState == LockedState::Locked;
    auto showFog = [this](bool show) {
        for (const auto& cloud : fog)
            if (cloud) cloud->SetBool("show", show);
    };
    // Hiding a building lifts its fog first; showing one puts the building up first.
    if (newLockedState == LockedState::Invisible) showFog(false);
    else if (mainBuildingPanel) mainBuildingPanel->SetActive(true);
    if (lockedPanel)
        lockedPanel->UpdateStateStars(locked ? LockedPanelUI::State::locked : LockedPanelUI::State::unlocked);
    if (pile) pile->SetActive(unlocked);
    if (levelButton) levelButton->SetActive(unlocked);
    if (lights) lights->SetActive(unlocked);
    if (newLockedState == LockedState::Invisible) {
        if (mainBuildingPanel) mainBuildingPanel->SetActive(false);
    } else {
        showFog(locked);
    }
    // Must be stored before the silhouette is refreshed, since UpdateSilhouette reads this field
    // to hide the figure while the building is locked.
    currentLockedState = newLockedState;
    UpdateSilhouette();
}

// The place counts as empty when no champion is assigned (ID 0) or when the assigned ID has no
// entry in the champion data. A locked building shows no silhouette, even with an empty place.
void CarrierUI::UpdateSilhouette() {
    if (!silhouette) return;
    if (!ProgressLockCatalog::CanShowSilhouette() || currentLockedState == LockedState::Locked) {
        silhouette->SetActive(false);
        return;
    }
    const CarrierHandler* handler = Handler();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    const int id = data ? data->AssignedChampionID : 0;
    const bool empty = id == 0 || !GameData::Champions().contains(id);
    silhouette->SetActive(empty);
    silhouette->SetGlowActive(empty);
}

// The form bound to the champion-assigned event. It takes the ID from the record, with 0 standing
// for nobody, and clears the place when Show returns false.
void CarrierUI::SetChampion() {
    const CarrierHandler* handler = Handler();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    if (!StationChampionPlace::Show(*this, data ? data->AssignedChampionID : 0,
                                    StationChampionPlace::Redress::AlsoWhenNobodyStands)) {
        RemoveChampion();
        return;
    }
    UpdateSilhouette();
}

void CarrierUI::SetChampion(const CharacterOutfitModel& outfit) {
    // True must mean that champion is set, because the next line dereferences it. The last
    // argument is the mirroring, so the orientation has to be stored before a champion is dressed.
    if (!StationChampionPlace::Dress(champion, *this, championPoint, outfit, orientation == Orientation::R)) return;
    if (champion->button) champion->button->SetClickFunction(engine::Bind(this, &CarrierUI::OnBuildingClick), true);
    UpdateSilhouette();
}

// Return is handed both the figure and the ID of the champion shown, so the two are given up
// together. The silhouette follows, as the place may now be empty.
void CarrierUI::RemoveChampion() {
    StationChampionPlace::Return(champion, visuallyAssignedChampionID);
    UpdateSilhouette();
}

void CarrierUI::SetVisualLevel(int level, bool editor) {
    const CarrierHandler* handler = Handler();
    const int world = editor ? worldIDEditor : (handler ? handler->WorldID : GameData::CurrentWorldID());
    const int dock = editor ? 1 : (handler ? handler->DockOrd : 1);
    // The catalog receives the level as given; only the choice of decoration set below is clamped.
    const auto [sprite, scale] = CarrierCatalog::GetCarrierBuilding(world, dock, level);
    const engine::Sprite* picture = SpriteLoader::GetSpriteByName(sprite);
    for (const auto& renderer : mainBuildings)
        if (renderer) renderer->sprite = picture;
    if (mainBuildingPanel) mainBuildingPanel->transform()->SetLocalScale({scale, scale, scale});
    const int last = static_cast<int>(visualLevels.size()) - 1;
    // With 4 sets, level 6 shows set 3 and level -1 shows set 0. Without any sets, last is -1; the
    // inner max lifts the upper bound to 0, since std::clamp is undefined when the upper bound
    // lies below the lower.
    const int shown = std::clamp(level, 0, std::max(last, 0));
    for (int i = 0; i <= last; ++i)
        if (visualLevels[static_cast<size_t>(i)]) visualLevels[static_cast<size_t>(i)]->SetActive(i == shown);
    currentVisualLevel = shown;
}

void CarrierUI::UpdateVisualLevel() {
    const int level = CarrierVisualLevel();
    // Compared before SetVisualLevel overwrites the remembered level. A rise from 2 to 3 plays the
    // particles; a level-up that leaves the look at 3 does not.
    if (currentVisualLevel < level)
        for (const auto& particles : newBuildingParticles)
            if (particles) particles->Play();
    SetVisualLevel(level, false);
}

// The factor also goes to the children in notFlipped, which cancels it for them: with -1 on the
// building and -1 on the child, their product is 1 and a label still reads normally.
void CarrierUI::SetXScale(float x) {
    auto scaleX = [x](engine::Transform* t) {
        const engine::Vec3 s = t->localScale();
        t->SetLocalScale({x * s.x, s.y, s.z});
    };
    scaleX(transform());
    for (const auto& child : notFlipped)
        if (child) scaleX(child->transform());
}

void CarrierUI::UpdateAdBoostVisuals() { (void)BoostManager::SpecificBottleneckInUse(StationType::Carrier); }

void CarrierUI::Awake() {
    subscribed_ = true;
    CurrencyManager::OnCoinsChangedEvent.Add(this, &CarrierUI::ReceiveUpdateEvent);
    ProgressLockCatalog::OnProgressEvent.Add(this, &CarrierUI::ReceiveUpdateEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &CarrierUI::ReceiveUpdateEvent);
    // SetChampion is overloaded, so the cast picks the form without parameters. The removal in
    // Unsubscribe needs the same cast to name the same method.
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this,
                                                        static_cast<void (CarrierUI::*)()>(&CarrierUI::SetChampion));
    InitGame::OnGlobalWorldResetEvent.Add(this, &CarrierUI::Unsubscribe);
    CarrierHandler::OnLevelUp.Add(this, &CarrierUI::UpdateVisualLevel);
    BoostManager::OnTemporaryBoostActivatedEvent.Add(this, &CarrierUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Add(this, &CarrierUI::UpdateAdBoostVisuals);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Add(this, &CarrierUI::UpdateAdBoostVisuals);
}

void CarrierUI::OnDestroy() { Unsubscribe(); }

// Runs on a global world reset or on destruction, whichever comes first; the flag turns the second
// call into a no-op. Each Add in Awake has its Remove here, so a new subscription needs a line in
// both.
void CarrierUI::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &CarrierUI::ReceiveUpdateEvent);
    ProgressLockCatalog::OnProgressEvent.Remove(this, &CarrierUI::ReceiveUpdateEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &CarrierUI::ReceiveUpdateEvent);
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this,
                                                           static_cast<void (CarrierUI::*)()>(&CarrierUI::SetChampion));
    InitGame::OnGlobalWorldResetEvent.Remove(this, &CarrierUI::Unsubscribe);
    CarrierHandler::OnLevelUp.Remove(this, &CarrierUI::UpdateVisualLevel);
    BoostManager::OnTemporaryBoostActivatedEvent.Remove(this, &CarrierUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Remove(this, &CarrierUI::UpdateAdBoostVisuals);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Remove(this, &CarrierUI::UpdateAdBoostVisuals);
}

} // namespace vellora
