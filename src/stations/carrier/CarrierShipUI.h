#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/Vec3.h"
#include "production/carrier/CarrierHandlerState.h"
#include "production/carrier/CarrierVariant.h"
#include "production/Orientation.h"

namespace vellora {
class CarrierCarrierUI;
class CarrierHandler;
class ShipUI;

// A carrier leg played by a boat: it sails the leg's route in the handler's
// times, fills its cargo where the leg loads and empties it where it
// unloads, and shows the load on its skipper's label. Its parts are those of
// a ship template (ShipUI, the route mover, the drawn views with their
// cargo); the bridge (CarrierCarrierUI) on the same object passes it the
// leg's states and its reports back.
class CarrierShipUI : public engine::Component {
public:
    static constexpr float LoadCountTime = 0.7f;
    // A factory stage-up shows its new boxes after this.
    static constexpr float BoxSpritesDelay = 1.0f;

    int dockOrd = 0;
    // The ship the delivery-leg boat serves; only replaced by a value of at
    // least 1, so it keeps the last ship while it sails back.
    int shipOrd = 0;
    CarrierHandlerState currentState = CarrierHandlerState::Wait;

    // The dock's handler, the ship's parts and the bridge, or null.
    CarrierHandler* Handler() const;
    ShipUI* Parts() const;
    CarrierCarrierUI* Bridge() const;
    CarrierVariant Leg() const;
    // The load of the boat's leg (the export leg: the larger of its two loads).
    double CurrentCoins() const;
    // The load over the boosted carrier output; 0 where that is not a number.
    float RelFill() const;

    // Skipper's outfit and load, hidden lock, first looks, empty cargo, tap
    // off, the facing and the box pictures.
    void Init(int dockOrder, Orientation orientation);
    // One state of the leg; other values play nothing.
    void SetState(CarrierHandlerState newState, float timeToComplete, int nextShipOrd);
    // The tap off with the boat, then the boat shown or hidden.
    void SetActive(bool active);
    void OnCarrierClick();
    void ReportDone();

    // The way from home to where the leg loads, and back.
    std::vector<engine::Vec3> PathTo() const;
    std::vector<engine::Vec3> PathBack() const;

    // The cargo's boxes: raw goods for the delivery and factory legs, the
    // product of the factory's stage for the export leg.
    void UpdateBoxSprites();
    void UpdateBoxSpritesDelayed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Tap and start button offered (in Wait, unless managed) or off.
    void SetTaps(bool offered);
    void CountLoad(float duration, bool animated);
    void ShowAmount(bool shown);
    // Reports after the time (the next frame for none); at once while hidden.
    void ReportAfter(float timeToComplete);
    void Sail(std::vector<engine::Vec3> route, float timeToComplete);
    bool Managed() const;
    int FactoryStage() const;
};

} // namespace vellora
