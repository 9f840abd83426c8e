/*
 * Stands between a delivery slot's handler and what the player sees of it. States and look levels
 * pass through to the ship or the producer view, chosen by deliveryType, and the end of an
 * animation returns through reportUIStateDone. Lock states are worked out here from the saved data
 * and pushed to the same view, again on every coin or progress event while the component is
 * enabled. Init sets the slot numbers and the type that the other methods depend on.
 */
#include "stations/delivery/DeliveryUI.h"

#include <cmath>

#include "core/boot/InitGameObjectManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "engine/render/SpriteRenderer.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/delivery/DeliveryProducerUI.h"
#include "stations/delivery/DeliveryShipUI.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/delivery/ShipUI.h"
#include "stations/parts/StationTapUI.h"

namespace vellora {
namespace {
bool IsProducer(DeliveryType type) { return type == DeliveryType::Mine || type == DeliveryType::Pump; }
} // namespace

void DeliveryUI::Init(int dockOrd, int shipOrd, DeliveryType type) {
    this->dockOrd = dockOrd;
    ord = shipOrd;
    deliveryType = type;
    if (type == DeliveryType::Ship)
        if (auto* ship = GetComponent<DeliveryShipUI>()) ship->Init(dockOrd, shipOrd);
    // The producer's own set-up plays Wait.
    if (DeliveryProducerUI* producer = Producer()) producer->Init(dockOrd, shipOrd);
    else SetState(DeliveryHandlerState::Wait, 0.0f);
    UpdatePile(0.0f);
    // Comes after Wait has been played: Wait may show a ship's start button, and the lock state
    // hides it again on a closed slot.
    UpdateLockedState();
}

// Enabling only subscribes and refreshes nothing, so a change made while the view was disabled
// shows at the next event. Each Add here needs its Remove in OnDisable, or a disabled view would
// go on being called.
void DeliveryUI::OnEnable() {
    CurrencyManager::OnCoinsChangedEvent.Add(this, &DeliveryUI::UpdateLockedState);
    ProgressLockCatalog::OnProgressEvent.Add(this, &DeliveryUI::UpdateLockedState);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &DeliveryUI::LateInit);
}

void DeliveryUI::OnDisable() {
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &DeliveryUI::UpdateLockedState);
    ProgressLockCatalog::OnProgressEvent.Remove(this, &DeliveryUI::UpdateLockedState);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &DeliveryUI::LateInit);
}

// Fills the pile again once the game objects are initialised, since the one in Init shows it empty
// if the carrier or the handler is not there yet.
void DeliveryUI::LateInit() { UpdatePile(0.0f); }

void DeliveryUI::SetState(DeliveryHandlerState newState, float timeToComplete) {
    if (recordCalls) calls.push_back({newState, timeToComplete});
    if (deliveryType == DeliveryType::Ship) {
        currentState = newState;
        if (auto* ship = GetComponent<DeliveryShipUI>()) ship->SetState(newState, timeToComplete);
    } else if (DeliveryProducerUI* producer = Producer()) {
        currentState = newState;
        producer->SetState(newState, timeToComplete);
    }
}

void DeliveryUI::SetUpgradeLevel(int newLevel, bool init) {
    if (deliveryType == DeliveryType::Ship) {
        if (auto* ship = GetComponent<DeliveryShipUI>()) ship->SetUpgradeLevel(newLevel, init);
    } else if (DeliveryProducerUI* producer = Producer()) {
        producer->SetUpgradeLevel(newLevel, init, false);
    }
}

// Null without a world, a dock view or a section, so callers have to check the result.
DockSectionUI* DeliveryUI::Section() const {
    if (!WorldObjects::instance) return nullptr;
    const DockUI* dock = WorldObjects::instance->GetDockUI(dockOrd);
    return dock ? dock->GetDockSection(ord) : nullptr;
}

void DeliveryUI::UpdatePile(float timeToComplete) {
    // A raft serving as a carrier boat has no slot, so no dock pile.
    if (dockOrd == 0) return;
    DockSectionUI* section = Section();
    PileUI* pile = section ? section->pile.get() : nullptr;
    if (!pile || !DataLoader::instance) return;
    // The world needs no second check here: a pile can only have come from Section, which returns
    // null without one.
    const CarrierHandler* carrier = WorldObjects::instance->GetCarrierHandler(dockOrd, false);
    const DeliveryHandler* handler = WorldObjects::instance->GetDeliveryShipHandler(dockOrd, ord, false);
    const DeliveryModel* slot = handler ? handler->Data() : nullptr;
    const auto& docks = GameData::Docks();
    const auto dock = docks.find(dockOrd);
    if (!carrier || !carrier->Data() || !slot || dock == docks.end()) {
        pile->SetFillRateStorage(0.0f, 0.0, 0.0f, nullptr);
        return;
    }
    // The count is cast to double so that zero open slots cannot cause an integer division by
    // zero.
    const double perSlot = carrier->OutputBoosted() / static_cast<double>(dock->second.AmountUnlockedShips());
    // With an output of 100 and two open slots, each slot's share is 50 and a full pile is 250, so
    // 125 coins give a rate of 0.5. The rate is not capped here: 500 coins give 2.
    const double rate = slot->StationCoins / (perSlot * 5.0);
    // No output or no open slot yet: nothing to measure the pile against.
    pile->SetFillRateStorage(std::isfinite(rate) ? static_cast<float>(rate) : 0.0f, slot->StationCoins, timeToComplete,
                             nullptr);
}

void DeliveryUI::Click() {
    if (StationTapUI::StarsMissing(StationType::Delivery, dockOrd)) return;
    if (DeliveryWindow::instance) DeliveryWindow::instance->Open(dockOrd, ord);
}

// The checks run from the most basic to the most detailed, and the first that applies decides.
// Besides returning the state, the call sets up the ship's lock panel with the missing stars or
// the price, so it is not a pure query.
DeliveryUI::LockedState DeliveryUI::ComputeLockedState() {
    if (!DataLoader::instance) return LockedState::none;
    const auto& docks = GameData::Docks();
    const auto dock = docks.find(dockOrd);
    if (dock == docks.end()) return LockedState::none;
    const auto slot = dock->second.Deliveries.find(ord);
    if (slot == dock->second.Deliveries.end()) return LockedState::none;
    const int world = GameData::CurrentWorldID();
    if (!ProgressLockCatalog::CanShowStation(StationType::Delivery, world, dockOrd, ord))
        return ord == dock->second.AmountUnlockedShips() + 1 ? LockedState::invisibleFirst : LockedState::invisible;
    if (slot->second.Unlocked) return LockedState::unlocked;
    if (!slot->second.IsNextUnlockable()) return LockedState::locked;

    auto* shipParts = GetComponent<ShipUI>();
    LockedPanelUI* lock = shipParts ? shipParts->lockedPanel.get() : nullptr;
    const int stars = StarLockCatalog::StarsNeededForStation(StationType::Delivery, world, dockOrd);
    // Stars come before coins: while they are short, the panel asks for stars and the price is not
    // looked at, however many coins there are.
    if (GameData::TotalStars() < stars) {
        if (lock) lock->InitTypeStars(stars, LockedPanelUI::State::locked);
        return LockedState::locked_next;
    }
    const double price = DeliveryHandler::UnlockCost(world, dockOrd, ord);
    if (lock) lock->InitTypeCoins(price);
    // The panel shows the price either way; only the state tells whether it can be paid, which is
    // why every coin change leads back here.
    return CurrencyManager::CanBuyWithCoins(price) ? LockedState::unlockable : LockedState::locked_next;
}

void DeliveryUI::UpdateLockedState() {
    // A view without a slot (a raft serving as a carrier boat) has no lock.
    if (dockOrd == 0) return;
    const LockedState state = ComputeLockedState();
    // Without saved data or a slot record nothing is applied, and the view keeps the state it last
    // had.
    if (state == LockedState::none) return;
    currentLockedState = state;
    if (deliveryType == DeliveryType::Ship) {
        if (auto* ship = GetComponent<DeliveryShipUI>()) ship->SetLockedState(state);
    } else if (DeliveryProducerUI* producer = Producer()) {
        producer->SetLockedState(state);
    }
}

// The type is tested first, so a ship never yields a producer even if its object carries one.
DeliveryProducerUI* DeliveryUI::Producer() const {
    return IsProducer(deliveryType) ? GetComponent<DeliveryProducerUI>() : nullptr;
}

} // namespace vellora
