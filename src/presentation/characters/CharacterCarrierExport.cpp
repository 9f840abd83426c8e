/*
 * Plays the export leg, where the goods' source depends on the factory: routes follow its lock and
 * the button icon follows its stage. SetState runs the base walker's walks and waits, which report
 * their end through the bridge, and records the state once its steps have run. The label is
 * switched on when a walk out starts and stays on until the next Wait.
 */
#include "presentation/characters/CharacterCarrierExport.h"

#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierRouteHelper.h"

namespace vellora {

void CharacterCarrierExport::Init(int dockOrder) {
    InitWalker(dockOrder);
    SetActionButton(false);
    ShowLoad(0.0f, false);
}

void CharacterCarrierExport::SetState(CarrierHandlerState newState, float timeToComplete) {
    switch (newState) {
    case State::Wait:
        CountLoad();
        ReportStateDone();
        // A managed leg needs no player, so tap and button go away; otherwise the icon is
        // refreshed before the button appears, as the stage may have changed since the last trip.
        if (Managed()) {
            SetTap(false);
            HideActionButton();
        } else {
            UpdateActionButtonIcon();
            SetActionButton(true);
            SetTap(true);
        }
        EnableAmount(false);
        break;
    case State::WalkingTo:
        SetTap(false);
        HideActionButton();
        EnableAmount(true);
        Walk(CarrierRouteHelper::PathTo(dockOrd, carrierVariant, 0, FactoryUnlocked()), timeToComplete);
        break;
    case State::Load:
        Wait(timeToComplete);
        CountLoad();
        UpdatePileDestination(timeToComplete);
        SetTap(false);
        HideActionButton();
        break;
    case State::WalkingBack:
        Walk(CarrierRouteHelper::PathBack(dockOrd, carrierVariant, 0, FactoryUnlocked()), timeToComplete);
        SetTap(false);
        HideActionButton();
        break;
    case State::Unload:
        Wait(timeToComplete);
        CountLoad();
        UpdatePileStart(timeToComplete);
        SetTap(false);
        HideActionButton();
        break;
    default: return;
    }
    currentState = newState;
}

void CharacterCarrierExport::UpdateActionButtonIcon() {
    const FactoryHandler* factory =
        WorldObjects::instance ? WorldObjects::instance->GetFactoryHandler(dockOrd) : nullptr;
    const FactoryModel* data = factory ? factory->Data() : nullptr;
    // Without a world, handler or model the stage counts as 0, which gives the raw goods' box.
    SetActionIcon(FactoryCatalog::GetBoxSpriteIso(World(), dockOrd, data ? data->Stage : 0));
}

} // namespace vellora
