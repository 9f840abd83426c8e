#include "stations/DeliveryUI.h"

#include "stations/DeliveryShipUI.h"

namespace vellora {
namespace {
bool Plays(DeliveryType type) {
    return type == DeliveryType::Ship || type == DeliveryType::Mine || type == DeliveryType::Pump;
}
} // namespace

void DeliveryUI::Init(int dockOrd, int shipOrd, DeliveryType type) {
    this->dockOrd = dockOrd;
    this->shipOrd = shipOrd;
    this->type = type;
    SetState(DeliveryHandlerState::Wait, 0.0f);
}

void DeliveryUI::SetState(DeliveryHandlerState newState, float timeToComplete) {
    if (recordCalls) calls.push_back({newState, timeToComplete});
    if (!Plays(type)) return;
    currentState = newState;
    reports.Play(newState == DeliveryHandlerState::Wait ? 0.0f : timeToComplete);
}

void DeliveryUI::SetUpgradeLevel(int newLevel, bool init) {
    if (type == DeliveryType::Ship) {
        if (auto* ship = GetComponent<DeliveryShipUI>()) ship->SetUpgradeLevel(newLevel, init);
    } else if (type == DeliveryType::Mine || type == DeliveryType::Pump) {
        producerVisualLevel = newLevel;
    }
}

} // namespace vellora
