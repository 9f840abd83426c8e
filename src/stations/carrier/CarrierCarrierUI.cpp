/*
 * Passes calls between a dock's carrier building and whatever plays one of its legs. Init stores
 * dock, type and variant, and the later calls pick their target from these: a ship type goes to
 * the boat, otherwise the variant selects one of three walkers. States travel down through
 * SetState, while done reports, taps and pile refreshes go from the player of the leg to the views
 * registered in WorldObjects. Those views are looked up on each call, and one that is not
 * registered is skipped.
 */
#include "stations/carrier/CarrierCarrierUI.h"

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "core/save/DataLoader.h"
#include "engine/scene/GameObject.h"
#include "presentation/characters/CharacterCarrierDeliveryShip.h"
#include "presentation/characters/CharacterCarrierExport.h"
#include "presentation/characters/CharacterCarrierFactory.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierShipUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryUI.h"

namespace vellora {

void CarrierCarrierUI::Init(int dockOrder, CarrierType type, CarrierVariant variant, Orientation orientation) {
    // The fields are set before anything is forwarded, because the boat's Init reads the variant
    // back from this bridge to choose its skipper's outfit and its box sprites.
    dockOrd = dockOrder;
    carrierType = type;
    carrierVariant = variant;
    if (carrierType == CarrierType::Ship) {
        if (CarrierShipUI* boat = Boat()) boat->Init(dockOrd, orientation);
        return;
    }
    switch (carrierVariant) {
    case CarrierVariant::Delivery:
        if (auto* walker = DeliveryWalker()) walker->Init(dockOrd);
        break;
    case CarrierVariant::Factory:
        if (auto* walker = FactoryWalker()) walker->Init(dockOrd);
        break;
    case CarrierVariant::Export:
        if (auto* walker = ExportWalker()) walker->Init(dockOrd);
        break;
    }
}

void CarrierCarrierUI::SetState(CarrierHandlerState newState, float timeToComplete, int nextShipOrd) {
    // Stored before forwarding, since the boat asks for a pile refresh while it handles the state
    // and the delivery pile is found through this ordinal. A Load for ship 2 thus refreshes ship
    // 2. A 0 is stored as well, whereas the boat keeps its last ship.
    shipOrd = nextShipOrd;
    if (carrierType == CarrierType::Ship) {
        if (CarrierShipUI* boat = Boat()) boat->SetState(newState, timeToComplete, nextShipOrd);
        return;
    }
    switch (carrierVariant) {
    case CarrierVariant::Delivery:
        // Only the delivery walker receives the ship ordinal, as the other two legs do not choose
        // between ships. It is also the only one whose absence is logged.
        if (auto* walker = DeliveryWalker()) walker->SetState(newState, timeToComplete, nextShipOrd);
        else LogHelper::LogError("character delivery not found " + gameObject()->name());
        break;
    case CarrierVariant::Factory:
        if (auto* walker = FactoryWalker()) walker->SetState(newState, timeToComplete);
        break;
    case CarrierVariant::Export:
        if (auto* walker = ExportWalker()) walker->SetState(newState, timeToComplete);
        break;
    }
}

void CarrierCarrierUI::SetActive(bool active) {
    if (carrierType == CarrierType::Ship) {
        if (CarrierShipUI* boat = Boat()) boat->SetActive(active);
        return;
    }
    switch (carrierVariant) {
    case CarrierVariant::Delivery:
        if (auto* walker = DeliveryWalker()) walker->SetActive(active);
        else LogHelper::LogError("character delivery not found " + gameObject()->name());
        break;
    case CarrierVariant::Factory:
        if (auto* walker = FactoryWalker()) walker->SetActive(active);
        break;
    case CarrierVariant::Export:
        if (auto* walker = ExportWalker()) walker->SetActive(active);
        break;
    }
}

void CarrierCarrierUI::ReportStateDone() {
    // The variant tells the building which of its legs has finished. Without a registered building
    // the report goes nowhere.
    if (CarrierUI* building = Building()) building->ReportStateDone(carrierVariant);
}

void CarrierCarrierUI::OnCarrierClick() {
    if (CarrierUI* building = Building()) building->OnCharacterClick(carrierVariant);
}

void CarrierCarrierUI::UpdatePileStart(float timeToComplete) {
    switch (carrierVariant) {
    case CarrierVariant::Delivery:
        if (CarrierUI* building = Building()) building->UpdatePile(timeToComplete);
        break;
    case CarrierVariant::Factory:
        if (FactoryUI* factory = Factory()) factory->UpdatePile(timeToComplete);
        break;
    case CarrierVariant::Export:
        if (ExportUI* harbour = Export()) {
            // Without a loaded game the first world's boxes are used.
            const int world = DataLoader::instance ? GameData::CurrentWorldID() : 1;
            const FactoryHandler* factory =
                WorldObjects::instance ? WorldObjects::instance->GetFactoryHandler(dockOrd) : nullptr;
            // The box sprite depends on the factory's stage, so it is read again at every refresh.
            // Without a factory or its model, stage 0 is used.
            const FactoryModel* data = factory ? factory->Data() : nullptr;
            harbour->UpdatePile(timeToComplete,
                                SpriteLoader::GetSpriteByName(
                                    FactoryCatalog::GetBoxSpriteMain(world, dockOrd, data ? data->Stage : 0)));
        }
        break;
    }
}

void CarrierCarrierUI::UpdatePileDestination(float timeToComplete) {
    switch (carrierVariant) {
    case CarrierVariant::Delivery:
        // The ship is the one from the last SetState, so this has to run while that state still
        // names it.
        if (DeliveryUI* ship = CurrentShipUI()) ship->UpdatePile(timeToComplete);
        break;
    case CarrierVariant::Factory:
        if (CarrierUI* building = Building()) building->UpdatePile(timeToComplete);
        break;
    case CarrierVariant::Export:
        // The lock is checked at each refresh, so the loading end moves from the dock pile to the
        // factory once it opens. An open factory without a registered view refreshes nothing; the
        // dock pile is no substitute then.
        if (FactoryUnlocked()) {
            if (FactoryUI* factory = Factory()) factory->UpdatePile(timeToComplete);
        } else if (CarrierUI* building = Building()) {
            building->UpdatePile(timeToComplete);
        }
        break;
    }
}

bool CarrierCarrierUI::FactoryUnlocked() const {
    const FactoryHandler* handler =
        WorldObjects::instance ? WorldObjects::instance->GetFactoryHandler(dockOrd) : nullptr;
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    // A missing registry, handler or model counts as locked, which sends the export leg to the
    // carrier building.
    return data && data->Unlocked();
}

CarrierUI* CarrierCarrierUI::Building() const {
    return WorldObjects::instance ? WorldObjects::instance->GetCarrierUI(dockOrd) : nullptr;
}

FactoryUI* CarrierCarrierUI::Factory() const {
    return WorldObjects::instance ? WorldObjects::instance->GetFactoryUI(dockOrd) : nullptr;
}

ExportUI* CarrierCarrierUI::Export() const {
    // The harbour is looked up without a dock, unlike the other views here.
    return WorldObjects::instance ? WorldObjects::instance->GetExportUI() : nullptr;
}

DeliveryUI* CarrierCarrierUI::CurrentShipUI() const {
    return WorldObjects::instance ? WorldObjects::instance->GetDeliveryShipUI(dockOrd, shipOrd) : nullptr;
}

CharacterCarrierDeliveryShip* CarrierCarrierUI::DeliveryWalker() const {
    return GetComponent<CharacterCarrierDeliveryShip>();
}
CharacterCarrierFactory* CarrierCarrierUI::FactoryWalker() const { return GetComponent<CharacterCarrierFactory>(); }
CharacterCarrierExport* CarrierCarrierUI::ExportWalker() const { return GetComponent<CharacterCarrierExport>(); }
CarrierShipUI* CarrierCarrierUI::Boat() const { return GetComponent<CarrierShipUI>(); }

} // namespace vellora
