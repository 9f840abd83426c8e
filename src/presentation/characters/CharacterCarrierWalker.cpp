/*
 * Gives the carrier legs their common steps, joining three partners: the CharacterHandler that
 * shows things, the CarrierCarrierUI bridge that receives reports and clicks, and the dock's
 * CarrierHandler that knows the load. InitWalker stores the dock number, by which the handler is
 * looked up anew on each use. Walk and Wait pass ReportStateDone on as the callback, so the end of
 * a movement travels back through the bridge. The partners are checked for null, and a missing one
 * usually just skips its step.
 */
#include "presentation/characters/CharacterCarrierWalker.h"

#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "core/save/DataLoader.h"
#include "engine/scene/GameObject.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {} // namespace

int CharacterCarrierWalker::World() { return DataLoader::instance ? GameData::CurrentWorldID() : 1; }

CharacterHandler* CharacterCarrierWalker::Character() const { return GetComponent<CharacterHandler>(); }

CarrierCarrierUI* CharacterCarrierWalker::Bridge() const { return GetComponent<CarrierCarrierUI>(); }

CarrierHandler* CharacterCarrierWalker::Handler() const {
    return WorldObjects::instance ? WorldObjects::instance->GetCarrierHandler(dockOrd, false) : nullptr;
}

double CharacterCarrierWalker::CurrentCoins() const {
    const CarrierHandler* handler = Handler();
    return handler ? handler->CarrierLoad(carrierVariant) : 0.0;
}

float CharacterCarrierWalker::RelFill() const {
    const CarrierHandler* handler = Handler();
    return handler ? handler->CarrierFill(carrierVariant) : 0.0f;
}

CharacterCarrierWalker::MovementAnimation CharacterCarrierWalker::CurrentMovementAnimation() {
    return DaylightManager::CurrentDaylight == DaylightManager::DaylightMode::Night ? MovementAnimation::walking
                                                                                    : MovementAnimation::running;
}

void CharacterCarrierWalker::SetActive(bool active) {
    // The character's own SetActive is preferred because it does more than switch the object; the
    // plain object switch serves only where there is no character.
    if (CharacterHandler* character = Character()) {
        character->SetActive(active);
        return;
    }
    gameObject()->SetActive(active);
}

void CharacterCarrierWalker::ReportStateDone() {
    if (CarrierCarrierUI* bridge = Bridge()) bridge->ReportStateDone();
}

void CharacterCarrierWalker::OnCharacterClick() {
    if (CarrierCarrierUI* bridge = Bridge()) bridge->OnCarrierClick();
}

void CharacterCarrierWalker::InitWalker(int dockOrder) {
    // Set first, since Handler and with it the load and the manager check look up the dock by this
    // number.
    dockOrd = dockOrder;
    CharacterHandler* character = Character();
    if (character && character->outfit)
        character->outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetCarrierOutfit(World(), carrierVariant));
    if (character && character->button)
        character->button->SetClickFunction(engine::Bind(this, &CharacterCarrierWalker::OnCharacterClick), true);
}

void CharacterCarrierWalker::PlayWait() {
    // The report goes out before Managed is read, so the buttons follow whatever holds after the
    // bridge has handled it.
    ReportStateDone();
    const bool offered = !Managed();
    SetTap(offered);
    SetActionButton(offered);
    EnableAmount(false);
}

void CharacterCarrierWalker::ShowLoad(float duration, bool animated) {
    if (CharacterHandler* character = Character())
        character->SetAmount(CurrentCoins(), RelFill(), duration, animated, true, false, "", "", true);
}

void CharacterCarrierWalker::Walk(std::vector<engine::Vec3> route, float timeToComplete) {
    CharacterHandler* character = Character();
    CharacterMovementHandler* movement = character ? character->movement.get() : nullptr;
    // Without a movement handler nothing could call back either, so that case also counts as done
    // at once. The report then runs inside this call, before the caller's remaining steps.
    if (!movement || Hidden()) {
        ReportStateDone();
        return;
    }
    // The pace is chosen as the walk starts, so nightfall on the way changes only the next walk.
    // The time stays timeToComplete with either animation.
    movement->StartMovingTo(std::move(route), timeToComplete,
                            engine::Bind(this, &CharacterCarrierWalker::ReportStateDone),
                            PellickExtensions::Direction_h::none, CurrentMovementAnimation());
}

void CharacterCarrierWalker::Wait(float timeToComplete) {
    CharacterHandler* character = Character();
    CharacterMovementHandler* movement = character ? character->movement.get() : nullptr;
    // Same rule as in Walk: with nothing to run the timer, the state is reported over now, or the
    // leg would get no report for it.
    if (!movement || Hidden()) {
        ReportStateDone();
        return;
    }
    movement->StartWaiting(timeToComplete, engine::Bind(this, &CharacterCarrierWalker::ReportStateDone));
}

void CharacterCarrierWalker::SetTap(bool active) {
    CharacterHandler* character = Character();
    if (character && character->button) character->button->SetActive(active);
}

void CharacterCarrierWalker::SetActionButton(bool shown) {
    CharacterHandler* character = Character();
    // The click is bound again on each call, even when hiding, so a button shown later by other
    // means still leads to OnCharacterClick.
    if (character && character->actionButton)
        character->actionButton->SetClickFunction(engine::Bind(this, &CharacterCarrierWalker::OnCharacterClick), shown);
}

void CharacterCarrierWalker::HideActionButton() {
    CharacterHandler* character = Character();
    if (character && character->actionButton) character->actionButton->SetActive(false);
}

void CharacterCarrierWalker::SetActionIcon(const std::string& spriteName) {
    CharacterHandler* character = Character();
    if (character && character->actionButton)
        character->actionButton->SetIconSprite(SpriteLoader::GetSpriteByName(spriteName));
}

void CharacterCarrierWalker::EnableAmount(bool active) {
    if (CharacterHandler* character = Character()) character->EnableAmount(active, true);
}

void CharacterCarrierWalker::UpdatePileStart(float timeToComplete) {
    if (CarrierCarrierUI* bridge = Bridge()) bridge->UpdatePileStart(timeToComplete);
}

void CharacterCarrierWalker::UpdatePileDestination(float timeToComplete) {
    if (CarrierCarrierUI* bridge = Bridge()) bridge->UpdatePileDestination(timeToComplete);
}

bool CharacterCarrierWalker::FactoryUnlocked() const {
    const CarrierCarrierUI* bridge = Bridge();
    // A missing bridge reads as locked, which sends the export walker to the carrier building
    // rather than the factory.
    return bridge && bridge->FactoryUnlocked();
}

bool CharacterCarrierWalker::Managed() const {
    const CarrierHandler* handler = Handler();
    const CarrierModel* data = handler ? handler->Data() : nullptr;
    // No handler or no data reads as unmanaged, so the leg is then offered to the player.
    return data && data->Managed();
}

bool CharacterCarrierWalker::Hidden() const { return !gameObject()->activeInHierarchy(); }

} // namespace vellora
