#pragma once
#include "engine/scene/Component.h"
#include "production/carrier/CarrierHandlerState.h"
#include "production/carrier/CarrierType.h"
#include "production/carrier/CarrierVariant.h"
#include "production/Orientation.h"

namespace vellora {
class CarrierShipUI;
class CarrierUI;
class CharacterCarrierDeliveryShip;
class CharacterCarrierExport;
class CharacterCarrierFactory;
class DeliveryUI;
class ExportUI;
class FactoryUI;

// The bridge of one carrier leg to what plays it: a carrier boat
// (CarrierShipUI) or the walker of the leg, on the same object. The carrier
// building (CarrierUI) hands it the leg's states; the walker or boat reports
// back through it and asks it to refresh the piles at either end of the leg.
//
//   bridge->Init(dockOrd, CarrierType::Character, CarrierVariant::Delivery, Orientation::R);
//   world->SetCarrierDelivery(dockOrd, bridge);
class CarrierCarrierUI : public engine::Component {
public:
    int dockOrd = 0;
    // The ship ordinal last passed with a state: the ship the delivery leg
    // serves; 0 for the other legs and while walking back.
    int shipOrd = 0;
    CarrierVariant carrierVariant = CarrierVariant::Delivery;
    CarrierType carrierType = CarrierType::Character;

    // A boat gets the facing; a walker only the dock.
    virtual void Init(int dockOrder, CarrierType carrierType, CarrierVariant carrierVariant, Orientation orientation);
    // Forwards the leg's new state to the boat or the walker.
    virtual void SetState(CarrierHandlerState newState, float timeToComplete, int nextShipOrd);
    // Shows or hides the carrier.
    virtual void SetActive(bool active);

    // From the walker or boat: the state's animation is over.
    void ReportStateDone();
    // From the walker or boat: the player tapped it.
    void OnCarrierClick();
    // Refreshes the pile where the leg unloads over the time: the dock pile
    // (delivery), the factory's (factory), the harbour's (export).
    void UpdatePileStart(float timeToComplete);
    // Refreshes the pile where the leg loads: the served ship's section
    // (delivery), the dock pile (factory), the factory's output or, while the
    // factory is locked, the dock pile (export).
    void UpdatePileDestination(float timeToComplete);

    // Whether the dock's factory is open (stage above 0); false without one.
    bool FactoryUnlocked() const;
    // The dock's registered views, or null.
    CarrierUI* Building() const;
    FactoryUI* Factory() const;
    ExportUI* Export() const;
    DeliveryUI* CurrentShipUI() const;

    CharacterCarrierDeliveryShip* DeliveryWalker() const;
    CharacterCarrierFactory* FactoryWalker() const;
    CharacterCarrierExport* ExportWalker() const;
    CarrierShipUI* Boat() const;
};

} // namespace vellora
