/*
 * Plays the factory leg's states with the base walker's steps, between the carrier building and
 * the factory. Init must come first because it stores the dock that the routes, load and icon are
 * looked up by.
 */
#include "presentation/characters/CharacterCarrierFactory.h"

#include "production/factory/FactoryCatalog.h"
#include "stations/carrier/CarrierRouteHelper.h"

namespace vellora {

void CharacterCarrierFactory::Init(int dockOrder) {
    InitWalker(dockOrder);
    ShowLoad(0.0f, false);
    SetActionIcon(FactoryCatalog::GetBoxSpriteIso(World(), dockOrd, 0));
}

void CharacterCarrierFactory::SetState(CarrierHandlerState newState, float timeToComplete) {
    switch (newState) {
    case State::Wait: PlayWait(); break;
    case State::WalkingTo:
        // Load, WalkingBack and Unload rely on the label switched on here; PlayWait hides it
        // again.
        EnableAmount(true);
        Walk(CarrierRouteHelper::PathTo(dockOrd, carrierVariant, 0, false), timeToComplete);
        CountLoad();
        ButtonsOff();
        break;
    case State::Load:
        Wait(timeToComplete);
        UpdatePileDestination(timeToComplete);
        CountLoad();
        ButtonsOff();
        break;
    case State::WalkingBack:
        Walk(CarrierRouteHelper::PathBack(dockOrd, carrierVariant, 0, false), timeToComplete);
        ButtonsOff();
        break;
    case State::Unload:
        Wait(timeToComplete);
        CountLoad();
        UpdatePileStart(timeToComplete);
        ButtonsOff();
        break;
    default: return;
    }
    // Reached only by the five handled states; any other value returns above and leaves
    // currentState alone.
    currentState = newState;
}

} // namespace vellora
