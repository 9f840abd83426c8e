/*
 * Passes requests for one character on to its linked components and skips a link that is null, so
 * a bare character made without its template can take the same calls. Draw order is kept by one of
 * two sorters, and currentType tells which is in charge. Borrowers change the mood, scale,
 * buttons, amount and role components, and ResetCharacter undoes this before the next one. From
 * Start to OnDestroy the character listens for the world reset, where SendToPool hands it to
 * CharacterPool, which in turn calls ResetCharacter.
 */
#include "presentation/characters/CharacterHandler.h"

#include "core/boot/InitGame.h"
#include "core/ConstantsCatalog.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "presentation/characters/CharacterAnimationHandler.h"
#include "presentation/characters/CharacterBattleHandler.h"
#include "presentation/characters/CharacterCarrierDeliveryShip.h"
#include "presentation/characters/CharacterCarrierExport.h"
#include "presentation/characters/CharacterCarrierFactory.h"
#include "presentation/characters/CharacterExpressionHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/world/ContinuousLayerHelper.h"
#include "presentation/world/InitialLayerHelper.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/parts/ProductProjectileUI.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

// Destroys each component of the type that the object lists, not just the first, so a role added
// twice is removed as well.
template <class T>
void RemoveAll(const engine::GameObject& go) {
    for (T* component : go.GetComponents<T>()) engine::Object::Destroy(component);
}

} // namespace

ProductProjectileUI* CharacterHandler::ProductProjectile() const {
    return throwObject ? throwObject->GetComponent<ProductProjectileUI>() : nullptr;
}

engine::SpriteRenderer* CharacterHandler::ThrowObjectSpriteR() const {
    return throwObject ? throwObject->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::GameObject* CharacterHandler::FeetPoint() const {
    return movement ? movement->positionPointForLayerHandling.get() : nullptr;
}

void CharacterHandler::SetPosition(engine::Vec3 position) { transform()->SetPosition(position); }

// The sorter that is not wanted is disabled, not destroyed, so a later switch finds it and adds no
// second one. An unchanged type returns before a sorter is added or given its feet point: a new
// character asked for initial, its starting type, stays as it was built.
void CharacterHandler::SetLayerType(LayerManagementType newType) {
    if (newType == currentType) return;
    engine::GameObject* go = gameObject();
    InitialLayerHelper* once = InitialLayerHelper::OneTimeSorter(*go);
    auto* continuous = go->GetComponent<ContinuousLayerHelper>();
    if (newType == LayerManagementType::continuous) {
        if (!continuous) continuous = go->AddComponent<ContinuousLayerHelper>();
        continuous->isCharacter = true;
        continuous->layerOrderReferencePoint = FeetPoint();
        continuous->SetEnabled(true);
        if (once) once->SetEnabled(false);
    } else {
        if (!once) once = go->AddComponent<InitialLayerHelper>();
        once->isCharacter = true;
        once->layerOrderReferencePoint = FeetPoint();
        once->SetEnabled(true);
        if (continuous) continuous->SetEnabled(false);
    }
    currentType = newType;
}

// Asks the sorter that currentType names, since the other one may exist but be disabled.
void CharacterHandler::SetLayerForPosition(engine::Vec3 position) {
    engine::GameObject* go = gameObject();
    InitialLayerHelper* sorter = currentType == LayerManagementType::continuous
                                     ? go->GetComponent<ContinuousLayerHelper>()
                                     : InitialLayerHelper::OneTimeSorter(*go);
    if (sorter) sorter->SetLayerForPosition(position);
}

void CharacterHandler::SetLayerForCurrentPosition() {
    if (InitialLayerHelper* once = InitialLayerHelper::OneTimeSorter(*gameObject())) once->SetLayerForCurrentPosition();
}

void CharacterHandler::SetLayer(int layer) {
    if (sortingGroup) sortingGroup->sortingOrder = layer;
}

// The icon does not follow the panel: ResetCharacter passes false and true, which hides the label
// but leaves the icon on for its next showing.
void CharacterHandler::EnableAmount(bool active, bool showSliderIcon) {
    if (amountPanel) amountPanel->SetActive(active);
    if (sliderIcon) sliderIcon->SetActive(showSliderIcon);
}

void CharacterHandler::SetAmount(double targetAmount, float relAmount, float duration, bool animated, bool show_zero,
                                 bool with_animator, const std::string& prefix, const std::string& suffix,
                                 bool decimals) {
    if (amountDisplay)
        amountDisplay->SetAmount(targetAmount, animated, show_zero, with_animator, prefix, suffix, decimals, false);
    // The label is set by now, so a character without a bar still shows its amount. A load of 30
    // out of 40 arrives as relAmount 0.75; duration counts only for the animated fill.
    if (!slider) return;
    if (animated) slider->FillBarAnimated(relAmount, duration, false);
    else slider->FillBarInstant(relAmount);
}

void CharacterHandler::AssignThrowObject(const engine::Sprite* sprite) {
    if (ProductProjectileUI* projectile = ProductProjectile()) projectile->SetProductAsProjectile(sprite);
}

void CharacterHandler::RemovethrowObject() {
    if (ProductProjectileUI* projectile = ProductProjectile()) projectile->SetProduct(nullptr);
}

void CharacterHandler::ShadowSetActive(bool active) {
    if (shadow) shadow->SetActive(active);
}

// Switching on does not bring the tap button back; a caller that needs it must switch it on
// itself.
void CharacterHandler::SetActive(bool active) {
    if (!active && button) button->SetActive(false);
    gameObject()->SetActive(active);
}

void CharacterHandler::ResetCharacter() {
    if (expression) expression->SetEmotion(Emotions::Emotion::happy);
    if (movement) movement->StopRunning();
    if (animation) animation->Reset(false);
    if (outfit) outfit->RemoveAddons();
    RemovethrowObject();
    // A character facing left has x at -0.8; writing 0.8 on all three axes also ends the
    // mirroring.
    transform()->SetLocalScale({Scale, Scale, Scale});
    // The empty functions replace the last borrower's callbacks, so a tap on a reused character
    // cannot reach them.
    if (actionButton) actionButton->SetClickFunction({}, false);
    if (button) button->SetClickFunction({}, false);
    EnableAmount(false, true);
    if (amountDisplay) amountDisplay->SetAmount(0.0, false, true, false, "", "", true, false);
    if (actionButton) actionButton->ResetIcon();
    RemoveRoleComponents();
}

void CharacterHandler::RemoveRoleComponents() {
    const engine::GameObject& go = *gameObject();
    RemoveAll<CharacterCarrierDeliveryShip>(go);
    RemoveAll<CharacterCarrierExport>(go);
    RemoveAll<CharacterCarrierFactory>(go);
    RemoveAll<CarrierCarrierUI>(go);
    RemoveAll<CharacterBattleHandler>(go);
}

// A character within 0.01 of the parking place counts as pooled already and is not reset again.
// Without a pool it stays where it is.
void CharacterHandler::SendToPool() {
    if (engine::Vec3::Distance(transform()->position(), ConstantsCatalog::characterPoolPosition) <= ParkedDistance)
        return;
    if (CharacterPool::instance) CharacterPool::instance->ReturnCharacter(this);
}

void CharacterHandler::OnEnable() {
    if (!expression) return;
    expression->SetEmotion(Emotions::Emotion::happy);
    // SetEmotion returns early when the mood is happy already, so the sleep particles need their
    // own stop here.
    if (expression->sleepParticles) expression->sleepParticles->Stop();
}

// Nothing unsubscribes on disable, so a switched-off character is still called at a world reset.
// OnDestroy must remove the same pair, or the event would keep a pointer to a dead object.
void CharacterHandler::Start() { InitGame::OnGlobalWorldResetEvent.Add(this, &CharacterHandler::SendToPool); }

void CharacterHandler::OnDestroy() { InitGame::OnGlobalWorldResetEvent.Remove(this, &CharacterHandler::SendToPool); }

} // namespace vellora
