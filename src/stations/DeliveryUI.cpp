/*
 * Routes a delivery slot's states and look levels to the component that shows them, and tints the
 * slot by its lock state. Init stores the slot's numbers and kind first, because SetState and
 * RefreshLockLook both read them. A mine or pump with a producer component hands its states on to
 * it; otherwise the view answers through its own reporter. While enabled, the view checks the lock
 * again at each coin change.
 */
#include "stations/DeliveryUI.h"

#include "core/economy/CurrencyManager.h"
#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "engine/render/SpriteRenderer.h"
#include "production/delivery/DeliveryModel.h"
#include "stations/DeliveryProducerUI.h"
#include "stations/DeliveryShipUI.h"

namespace vellora {
namespace {
constexpr float LockedAlpha = 0.35f;

bool Plays(DeliveryType type) {
    return type == DeliveryType::Ship || type == DeliveryType::Mine || type == DeliveryType::Pump;
}
bool Produces(DeliveryType type) { return type == DeliveryType::Mine || type == DeliveryType::Pump; }
} // namespace

void DeliveryUI::Init(int dockOrd, int shipOrd, DeliveryType type) {
    this->dockOrd = dockOrd;
    this->shipOrd = shipOrd;
    this->type = type;
    // With a producer component the start is left to its Init, so neither SetState nor the view's
    // own reporter runs here.
    if (auto* producer = Produces(type) ? GetComponent<DeliveryProducerUI>() : nullptr) {
        producer->Init(dockOrd, shipOrd);
        RefreshLockLook();
        return;
    }
    SetState(DeliveryHandlerState::Wait, 0.0f);
    RefreshLockLook();
}

void DeliveryUI::OnEnable() { CurrencyManager::OnCoinsChangedEvent.Add(this, &DeliveryUI::RefreshLockLook); }

void DeliveryUI::OnDisable() { CurrencyManager::OnCoinsChangedEvent.Remove(this, &DeliveryUI::RefreshLockLook); }

void DeliveryUI::RefreshLockLook() {
    // A view without a slot (a raft serving as a carrier boat) or a save has no lock.
    if (!DataLoader::instance || dockOrd == 0) return;
    const auto& docks = GameData::Docks();
    const auto dock = docks.find(dockOrd);
    if (dock == docks.end()) return;
    const auto slot = dock->second.Deliveries.find(shipOrd);
    // A slot absent from the dock's deliveries counts as locked, whereas an absent dock leaves the
    // look as it was.
    const bool locked = slot == dock->second.Deliveries.end() || !slot->second.Unlocked;
    // Coin changes are frequent, so the renderers are walked only when the lock state flips. The
    // flag starts false, so an unlocked slot keeps its original colours at first.
    if (locked == lockedLook) return;
    lockedLook = locked;
    const engine::Color tint = engine::Color::white().WithAlpha(locked ? LockedAlpha : 1.0f);
    for (engine::SpriteRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->color = tint;
}

void DeliveryUI::SetState(DeliveryHandlerState newState, float timeToComplete) {
    // Recorded before the kind is checked, so calls also holds states that are not played.
    if (recordCalls) calls.push_back({newState, timeToComplete});
    if (!Plays(type)) return;
    currentState = newState;
    if (auto* producer = Produces(type) ? GetComponent<DeliveryProducerUI>() : nullptr) {
        producer->SetState(newState, timeToComplete);
        return;
    }
    reports.Play(newState == DeliveryHandlerState::Wait ? 0.0f : timeToComplete);
}

void DeliveryUI::SetUpgradeLevel(int newLevel, bool init) {
    if (type == DeliveryType::Ship) {
        if (auto* ship = GetComponent<DeliveryShipUI>()) ship->SetUpgradeLevel(newLevel, init);
    } else if (type == DeliveryType::Mine || type == DeliveryType::Pump) {
        // Kept as given, without clamping, even when there is no producer component.
        producerVisualLevel = newLevel;
        if (auto* producer = GetComponent<DeliveryProducerUI>()) producer->SetUpgradeLevel(newLevel, init, false);
    }
}

} // namespace vellora
