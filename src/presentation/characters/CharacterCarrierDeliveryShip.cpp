/*
 * Plays the states of the delivery leg by combining the base walker's steps: a walk or a timed
 * wait, the load label, the pile refresh and the buttons. Init must run first, as the routes and
 * the icon depend on the dock it stores.
 */
#include "presentation/characters/CharacterCarrierDeliveryShip.h"

#include "production/factory/FactoryCatalog.h"
#include "stations/carrier/CarrierRouteHelper.h"

namespace vellora {

void CharacterCarrierDeliveryShip::Init(int dockOrder) {
    InitWalker(dockOrder);
    ShowLoad(0.0f, false);
    SetActionIcon(FactoryCatalog::GetBoxSpriteIso(World(), dockOrd, 0));
}

void CharacterCarrierDeliveryShip::SetState(CarrierHandlerState newState, float timeToComplete, int nextShipOrder) {
    // Stored before the switch because both routes read it: going out with 3 and coming back with
    // 0 walks home from section 3.
    if (nextShipOrder >= 1) shipOrd = nextShipOrder;
    switch (newState) {
    case State::Wait: PlayWait(); break;
    case State::WalkingTo:
        Walk(CarrierRouteHelper::PathTo(dockOrd, carrierVariant, shipOrd, false), timeToComplete);
        ButtonsOff();
        EnableAmount(true);
        break;
    case State::Load:
        Wait(timeToComplete);
        CountLoad();
        UpdatePileDestination(timeToComplete);
        ButtonsOff();
        EnableAmount(true);
        break;
    case State::WalkingBack:
        Walk(CarrierRouteHelper::PathBack(dockOrd, carrierVariant, shipOrd, false), timeToComplete);
        ButtonsOff();
        EnableAmount(true);
        break;
    case State::Unload:
        Wait(timeToComplete);
        CountLoad();
        UpdatePileStart(timeToComplete);
        ButtonsOff();
        EnableAmount(true);
        break;
    default: return;
    }
    currentState = newState;
}

} // namespace vellora
