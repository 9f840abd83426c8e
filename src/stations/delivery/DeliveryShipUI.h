#pragma once
#include "engine/scene/Component.h"
#include "production/Orientation.h"
#include "production/delivery/DeliveryHandlerState.h"
#include "stations/delivery/DeliveryLockedState.h"

namespace vellora {

class DeliveryHandler;
class DeliveryUI;
class ShipUI;

// The ship of a delivery slot, playing its handler's cycle: it waits at its
// berth for a tap (or its manager), sails out along its route, comes back
// loaded and unloads into the dock pile, telling the handler when each
// animation is over. Its parts are on the ship template (ShipUI).
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class DeliveryShipUI : public engine::Component {
public:
    // How long the skipper keeps looking at the player.
    static constexpr float WaitLookTime = 3.0f;
    static constexpr float EmojiTime = 2.0f;
    static constexpr float UnlockedLookTime = 2.5f;

    int dockOrd = 0;
    int ord = 0;
    Orientation dockOrientation = Orientation::R;
    DeliveryHandlerState currentState = DeliveryHandlerState::Wait;
    DeliveryLockedState currentLockedState = DeliveryLockedState::none;
    int currentVisualLevel = 0;

    // Cargo, coin lock, Wait, dock pile, facing, skipper, look level and
    // box pictures, in that order.
    virtual void Init(int dockOrd, int shipOrd);
    // One state of the handler's cycle; other values change nothing.
    virtual void SetState(DeliveryHandlerState newState, float timeToComplete);
    // The dock pile, as DeliveryUI fills it.
    void UpdatePile(float timeToComplete);
    // The level clamped to 0..14 on the upgrade handlers of the ship's
    // views. `init` plays no part.
    void SetUpgradeLevel(int newLevel, bool init);
    // The cargo's box pictures: the dock's raw goods.
    void UpdateBoxSprites();
    void SetLockedState(DeliveryLockedState newLockedState);
    // The hull's and the start button's tap: an open ship is started (when
    // waiting); a closed one asks for stars or opens the slot's window.
    void ShipClick();
    void LateInit() { UpdatePile(0.0f); }

protected:
    // Tells the handler the current state's animation is over.
    void ReportStateDone();

private:
    ShipUI* Parts() const;
    DeliveryUI* Slot() const;
    DeliveryHandler* Handler() const;
    bool Managed() const;
    void SetHullTap(bool active);
    void SetActionButton(bool shown, bool shipClick);
};

} // namespace vellora
