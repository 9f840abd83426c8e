/*
 * Plays a carrier leg with a boat. SetState turns each state into a pile animation, a count on the
 * skipper, a tap setting and a sail or a timed wait, whose end calls ReportDone and so reaches the
 * carrier building through the bridge on the same object. Load, manager and factory stage are read
 * from the registered handlers whenever needed, not stored. Init has to come first, because its
 * dock number selects those handlers.
 */
#include "stations/carrier/CarrierShipUI.h"

#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "core/save/DataLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DelayedCall.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierRouteHelper.h"
#include "stations/delivery/DeliveryShipMovementHandler.h"
#include "stations/delivery/DeliveryShipPileSize.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/delivery/ShipUI.h"
#include "stations/delivery/ShipUpgradeHandler.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {
using State = CarrierHandlerState;
// Outside a game (tests, tools) boats look as in the first world.
int World() { return DataLoader::instance ? GameData::CurrentWorldID() : 1; }
} // namespace

CarrierHandler* CarrierShipUI::Handler() const {
    return WorldObjects::instance ? WorldObjects::instance->GetCarrierHandler(dockOrd, false) : nullptr;
}

ShipUI* CarrierShipUI::Parts() const { return GetComponent<ShipUI>(); }

CarrierCarrierUI* CarrierShipUI::Bridge() const { return GetComponent<CarrierCarrierUI>(); }

CarrierVariant CarrierShipUI::Leg() const {
    const CarrierCarrierUI* bridge = Bridge();
    // Without a bridge the boat acts as a delivery boat, which is also the bridge's default
    // variant.
    return bridge ? bridge->carrierVariant : CarrierVariant::Delivery;
}

double CarrierShipUI::CurrentCoins() const {
    const CarrierHandler* handler = Handler();
    return handler ? handler->CarrierLoad(Leg()) : 0.0;
}

float CarrierShipUI::RelFill() const {
    const CarrierHandler* handler = Handler();
    return handler ? handler->CarrierFill(Leg()) : 0.0f;
}

bool CarrierShipUI::Managed() const {
    const CarrierHandler* handler = Handler();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    // A missing handler or model counts as unmanaged, so a waiting boat then offers its tap.
    return data && data->Managed();
}

int CarrierShipUI::FactoryStage() const {
    const FactoryHandler* factory =
        WorldObjects::instance ? WorldObjects::instance->GetFactoryHandler(dockOrd) : nullptr;
    const FactoryModel* data = factory ? factory->Data() : nullptr;
    return data ? data->Stage : 0;
}

void CarrierShipUI::Init(int dockOrder, Orientation orientation) {
    // Set first, because the load count and the box sprites below find their handlers by dock.
    dockOrd = dockOrder;
    ShipUI* parts = Parts();
    if (CharacterHandler* skipper = parts ? parts->character() : nullptr) {
        if (skipper->outfit)
            skipper->outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetCarrierOutfit(World(), Leg()));
        // No duration and no animation: the skipper starts out with the leg's current load.
        CountLoad(0.0f, false);
    }
    // A boat is never bought: its lock stays hidden.
    if (parts && parts->lockedPanel) parts->lockedPanel->InitTypeCoins(0.0, LockedPanelUI::State::unlocked);
    // ShipUI looks for the orientation handler on this same object, so the boat can be turned and
    // filled without a ShipUI too.
    ShipOrientationHandler* facing = parts ? parts->orientation() : GetComponent<ShipOrientationHandler>();
    if (facing) {
        // Each of the three looks may be unset; those present start at level 0.
        for (ShipUpgradeHandler* looks :
             {facing->visualUpgradeMain.get(), facing->visualUpgradeIso1.get(), facing->visualUpgradeIso2.get()})
            if (looks) looks->SetVisualUpgradeLevel(0);
        // The size is chosen before emptying, so the emptying applies to the large pile.
        facing->SetPile(DeliveryShipPileSize::large);
        facing->EmptyPileInstant(true);
    }
    if (ButtonHandler* tap = parts ? parts->button() : nullptr) tap->SetActive(false);
    if (facing) facing->SetOrientation(orientation);
    UpdateBoxSprites();
}

void CarrierShipUI::SetState(CarrierHandlerState newState, float timeToComplete, int nextShipOrd) {
    // States that name no ship pass 0. Keeping the last ordinal lets the way home start at the
    // ship just served: after a Load for ship 2, a WalkingBack with 0 still leaves from section 2.
    if (nextShipOrd >= 1) shipOrd = nextShipOrd;
    ShipUI* parts = Parts();
    ShipOrientationHandler* facing = parts ? parts->orientation() : GetComponent<ShipOrientationHandler>();
    CarrierCarrierUI* bridge = Bridge();
    switch (newState) {
    case State::Wait:
        CountLoad(LoadCountTime, true);
        // Waiting is the only state that offers the tap, and only without a manager; the other
        // four withdraw it.
        SetTaps(!Managed());
        ShowAmount(false);
        ReportAfter(timeToComplete);
        break;
    case State::WalkingTo:
        // The amount appears on departure and stays on until the next Wait hides it.
        ShowAmount(true);
        Sail(PathTo(), timeToComplete);
        SetTaps(false);
        break;
    case State::Load:
        // The pile at the loading end, the boat's own pile and the report all get the same time,
        // so the goods move over while the state lasts.
        if (bridge) bridge->UpdatePileDestination(timeToComplete);
        CountLoad(LoadCountTime, true);
        SetTaps(false);
        if (facing) facing->MaxPileAnimated(timeToComplete);
        ReportAfter(timeToComplete);
        break;
    case State::WalkingBack:
        Sail(PathBack(), timeToComplete);
        SetTaps(false);
        // Also after its time: a boat held up on its way never holds up the leg.
        ReportAfter(timeToComplete);
        break;
    case State::Unload:
        // The reverse of loading: the pile at the leg's home end is refreshed while the boat's own
        // pile empties over the same time.
        if (bridge) bridge->UpdatePileStart(timeToComplete);
        CountLoad(LoadCountTime, true);
        SetTaps(false);
        if (facing) facing->EmptyPileAnimated(timeToComplete);
        ReportAfter(timeToComplete);
        break;
    // Returns instead of breaking, so a state not handled here leaves currentState as it was.
    default: return;
    }
    currentState = newState;
}

void CarrierShipUI::SetActive(bool active) {
    ShipUI* parts = Parts();
    if (ButtonHandler* tap = parts ? parts->button() : nullptr) tap->SetActive(active);
    gameObject()->SetActive(active);
}

void CarrierShipUI::OnCarrierClick() {
    if (CarrierCarrierUI* bridge = Bridge()) bridge->OnCarrierClick();
}

void CarrierShipUI::ReportDone() {
    if (CarrierCarrierUI* bridge = Bridge()) bridge->ReportStateDone();
}

std::vector<engine::Vec3> CarrierShipUI::PathTo() const {
    const CarrierCarrierUI* bridge = Bridge();
    // Without a bridge the leg is Delivery, whose route does not use the unlocked flag.
    return CarrierRouteHelper::PathTo(dockOrd, Leg(), shipOrd, bridge && bridge->FactoryUnlocked());
}

std::vector<engine::Vec3> CarrierShipUI::PathBack() const {
    const CarrierCarrierUI* bridge = Bridge();
    return CarrierRouteHelper::PathBack(dockOrd, Leg(), shipOrd, bridge && bridge->FactoryUnlocked());
}

void CarrierShipUI::UpdateBoxSprites() {
    ShipUI* parts = Parts();
    ShipOrientationHandler* facing = parts ? parts->orientation() : GetComponent<ShipOrientationHandler>();
    if (!facing) return;
    // Only the export leg carries factory products, whose boxes change with the stage. With the
    // factory at stage 2, its export boat asks for the stage 2 box while the dock's other boats
    // ask for stage 0.
    const int stage = Leg() == CarrierVariant::Export ? FactoryStage() : 0;
    const int world = World();
    facing->SetPileBoxSprites(SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(world, dockOrd, stage)),
                              SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteIso(world, dockOrd, stage)));
}

void CarrierShipUI::UpdateBoxSpritesDelayed() {
    // A hidden boat starts no delayed call and keeps its present sprites.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(engine::CallAfterSeconds(BoxSpritesDelay, engine::Bind(this, &CarrierShipUI::UpdateBoxSprites)));
}

// The event belongs to the class, not to one factory, so every enabled boat hears it;
// UpdateBoxSprites then reads the stage of the boat's own dock. OnDisable has to remove the same
// method, or a disabled boat would still be called.
void CarrierShipUI::OnEnable() { FactoryHandler::OnStageUp.Add(this, &CarrierShipUI::UpdateBoxSpritesDelayed); }

void CarrierShipUI::OnDisable() { FactoryHandler::OnStageUp.Remove(this, &CarrierShipUI::UpdateBoxSpritesDelayed); }

void CarrierShipUI::SetTaps(bool offered) {
    ShipUI* parts = Parts();
    if (!parts) return;
    // The action button and the boat's own button share this click, so either one ends in
    // OnCarrierClick. It is set even when taps are not offered; the flag alone decides whether
    // they are.
    const engine::Action<> click = engine::Bind(this, &CarrierShipUI::OnCarrierClick);
    if (parts->actionButton) parts->actionButton->SetClickFunction(click, offered);
    if (ButtonHandler* tap = parts->button()) {
        tap->externClickFunction = click;
        tap->SetActive(offered);
    }
}

void CarrierShipUI::CountLoad(float duration, bool animated) {
    ShipUI* parts = Parts();
    // Load and fill are read at the moment of the call, so the count runs to what the handler
    // holds then.
    if (CharacterHandler* skipper = parts ? parts->character() : nullptr)
        skipper->SetAmount(CurrentCoins(), RelFill(), duration, animated, true, false, "", "", true);
}

void CarrierShipUI::ShowAmount(bool shown) {
    ShipUI* parts = Parts();
    if (CharacterHandler* skipper = parts ? parts->character() : nullptr) skipper->EnableAmount(shown, true);
}

void CarrierShipUI::ReportAfter(float timeToComplete) {
    ShipUI* parts = Parts();
    DeliveryShipMovementHandler* movement = parts ? parts->movement() : GetComponent<DeliveryShipMovementHandler>();
    const engine::Action<> done = engine::Bind(this, &CarrierShipUI::ReportDone);
    // The movement handler does the waiting when there is one, otherwise a coroutine does. A
    // hidden boat without a movement handler reports at once, since the leg would otherwise wait
    // for a report that never comes.
    if (movement) movement->StartWaiting(timeToComplete, done);
    else if (gameObject()->activeInHierarchy()) StartCoroutine(engine::CallAfterSeconds(timeToComplete, done));
    else ReportDone();
}

void CarrierShipUI::Sail(std::vector<engine::Vec3> route, float timeToComplete) {
    ShipUI* parts = Parts();
    DeliveryShipMovementHandler* movement = parts ? parts->movement() : GetComponent<DeliveryShipMovementHandler>();
    // A hidden boat never arrives: it reports at once instead.
    if (!movement || !gameObject()->activeInHierarchy()) {
        // A boat without a movement handler takes this way as well and does not wait out the time.
        ReportDone();
        return;
    }
    // Arrival is what triggers the report here.
    movement->StartMovingTo(std::move(route), timeToComplete, engine::Bind(this, &CarrierShipUI::ReportDone), false);
}

} // namespace vellora
