/*
 * Plays a fighter's part in battle by passing each order to the CharacterHandler on the same
 * object: amounts go to its bar and label, products to its throw object, and actions to its
 * animation. Init colours the bar through SetType before filling it, and SetHealth redraws the bar
 * and then goes on to Die at 0 or less. Only the type is stored here; health stays with the
 * caller, who passes it in full each time.
 */
#include "presentation/characters/CharacterBattleHandler.h"

#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "presentation/characters/CharacterAnimationHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterRig.h"

namespace vellora {

using Animation = CharacterAnimationHandler::CharacterAnimation;

CharacterHandler* CharacterBattleHandler::Character() const { return GetComponent<CharacterHandler>(); }

CharacterRig* CharacterBattleHandler::character() const { return GetComponent<CharacterRig>(); }

engine::GameObject* CharacterBattleHandler::TargetPoint() const {
    const CharacterHandler* handler = Character();
    return handler ? handler->targetPoint.get() : nullptr;
}

void CharacterBattleHandler::Init(Type type, double defensePower) {
    SetType(type);
    CharacterHandler* handler = Character();
    if (!handler) return;
    handler->EnableAmount(true, false);
    handler->SetAmount(defensePower, 1.0f, 0.7f, true, false, false, "", "", true);
}

void CharacterBattleHandler::SetType(Type newType) {
    const char* sprite = nullptr;
    if (newType == Type::Enemy) sprite = "LoadingBar_FillerRed";
    else if (newType == Type::Champion) sprite = "LoadingBar_FillerGreen";
    else return;
    const CharacterHandler* handler = Character();
    if (handler && handler->slider)
        if (auto* bar = handler->slider->GetComponent<engine::SpriteRenderer>())
            bar->sprite = SpriteLoader::GetSpriteByName(sprite);
    // The type is recorded even when there is no bar to colour, so currentType tells the role and
    // not whether a sprite was set.
    currentType = newType;
}

void CharacterBattleHandler::AssignProduct(const engine::Sprite* sprite) {
    if (CharacterHandler* handler = Character()) handler->AssignThrowObject(sprite);
}

void CharacterBattleHandler::ThrowProduct(engine::GameObject* target, int throwType) {
    CharacterHandler* handler = Character();
    if (!handler || !handler->animation) return;
    const float r = engine::Random::Shared().Range(MinArc, MaxArc);
    const engine::GameObject* own = TargetPoint();
    const engine::Vec3 from = own ? own->transform()->position() : transform()->position();
    const engine::Vec3 to = target ? target->transform()->position() : from;
    // The reference point lies above the middle of the line between both ends: from (0, 1, 0) to
    // (6, 1, 0) with r = 4 gives (3, 5, 0).
    handler->animation->flyingCurveRefPosition = (from + to) * 0.5f + engine::Vec3{0.0f, r, 0.0f};
    // Both curve fields have to be set before StartAnimation, since the throw takes its path from
    // them. A null target ends there with a logged error and no throw.
    handler->animation->flyingCurveTargetPoint = target;
    handler->animation->StartAnimation(throwType == 1 ? Animation::Throw_1 : Animation::Throw_2, false);
}

void CharacterBattleHandler::SetHealth(double remainingHealth, double maxHealth) {
    // A fighter without health to lose shows an empty bar, not a ratio of nothing.
    const float fill = maxHealth > 0.0 ? static_cast<float>(remainingHealth / maxHealth) : 0.0f;
    if (CharacterHandler* handler = Character())
        handler->SetAmount(remainingHealth, fill, 0.4f, true, false, false, "", "", true);
    // Comes after the bar update, because Die switches the amount display over. Each further call
    // at 0 or less plays the fall again.
    if (remainingHealth <= 0.0) Die();
}

void CharacterBattleHandler::Die() {
    CharacterHandler* handler = Character();
    if (!handler) return;
    handler->EnableAmount(false, true);
    if (handler->animation) handler->animation->StartAnimation(Animation::DieBack, false);
}

void CharacterBattleHandler::Cheer() {
    CharacterHandler* handler = Character();
    if (handler && handler->animation)
        handler->animation->StartAnimations(Animation::Cheer, 1.3f, Animation::Idle, 0.0f, Animation::none);
}

} // namespace vellora
