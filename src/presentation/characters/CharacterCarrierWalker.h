#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/Vec3.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "production/carrier/CarrierHandlerState.h"
#include "production/carrier/CarrierVariant.h"

namespace vellora {
class CarrierCarrierUI;
class CarrierHandler;
class CharacterHandler;

// What the three walking carriers share: a pooled character on the carrier
// bridge's object that walks its leg's routes in the handler's times, waits
// out loading and unloading, shows its load over its head and reports each
// state through the bridge. The leg's own walker decides what each state
// plays (CharacterCarrierDeliveryShip, CharacterCarrierFactory,
// CharacterCarrierExport).
class CharacterCarrierWalker : public engine::Component {
public:
    using State = CarrierHandlerState;
    using MovementAnimation = CharacterMovementHandler::MovementAnimation;

    // How long the label counts to a new load.
    static constexpr float LoadCountTime = 0.7f;

    const CarrierVariant carrierVariant;
    CarrierHandlerState currentState = CarrierHandlerState::Wait;
    int dockOrd = 0;

    CharacterHandler* Character() const;
    CarrierCarrierUI* Bridge() const;
    // The dock's registered handler, or null.
    CarrierHandler* Handler() const;
    // The load of the walker's leg: the export leg's the larger of its two loads.
    double CurrentCoins() const;
    // The load over the boosted carrier output; 0 where that is not a number.
    float RelFill() const;
    // Walking at night, running by day, at dawn and at dusk.
    static MovementAnimation CurrentMovementAnimation();

    // Off also switches the tap off first; a hidden walker does not move.
    void SetActive(bool active);
    void ReportStateDone();
    void OnCharacterClick();

protected:
    explicit CharacterCarrierWalker(CarrierVariant leg) : carrierVariant(leg) {}

    // The dock, the leg's outfit, the tap and the load shown at once.
    void InitWalker(int dockOrder);
    // Wait of the delivery and factory walkers: over at once, then offered
    // to the player unless a manager runs the leg, the label hidden.
    void PlayWait();
    // Counts the label to the load over 0.7 s, or sets it at once.
    void ShowLoad(float duration, bool animated);
    void CountLoad() { ShowLoad(LoadCountTime, true); }
    // Walks the route in the time and reports on arrival. A hidden walker
    // never arrives, so it reports at once instead.
    void Walk(std::vector<engine::Vec3> route, float timeToComplete);
    // Reports after the time (a reset of the character cancels it); at once
    // while hidden.
    void Wait(float timeToComplete);
    void SetTap(bool active);
    // The action button with the tap as its click, shown or hidden.
    void SetActionButton(bool shown);
    // The action button hidden, its click left as it is.
    void HideActionButton();
    // Neither the tap nor the action button (which keeps the tap as its click).
    void ButtonsOff() {
        SetTap(false);
        SetActionButton(false);
    }
    // The action button's icon; unchanged while the name is the same.
    void SetActionIcon(const std::string& spriteName);
    void EnableAmount(bool active);
    // The piles at either end of the leg, refreshed over the time through the bridge.
    void UpdatePileStart(float timeToComplete);
    void UpdatePileDestination(float timeToComplete);
    // The bridge's reading of the dock factory's lock; false without a bridge.
    bool FactoryUnlocked() const;
    // Whether a manager runs the leg.
    bool Managed() const;
    bool Hidden() const;
    // The world shown; the first outside a game (tests, tools).
    static int World();
};

} // namespace vellora
