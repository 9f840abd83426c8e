#pragma once
#include <string>

#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine
class ActionButtonHelper;
class ButtonHandler;
class CharacterAnimationHandler;
class CharacterExpressionHandler;
class CharacterMovementHandler;
class CharacterOutfitHandler;
class LoadingBarFillSpriteHelper;
class ProductProjectileUI;
class RisingNumbers;

// The root of a person of the world ("CharacterPrefab"): it links the rig,
// outfit, face, body actions and walking on the same object, the amount
// label with its bar over the head, the held product to throw, and the tap
// and action buttons. Pooled characters, skippers built into ships, all go
// back to the character pool at a world switch when they stand away from
// its parking place.
//
//   character->SetPosition(berth);
//   character->SetLayerType(CharacterHandler::LayerManagementType::continuous);
//   character->EnableAmount(true, true);
//   character->SetAmount(load, load / capacity, 0.7f, true, true, false, "", "", true);
//
// Its template is built by content/characters/CharacterPrefab.cpp.
class CharacterHandler : public engine::Component {
public:
    enum class LayerManagementType {
        initial = 0,    // draw order set when placed and when asked
        continuous = 1, // draw order follows the character while it moves
    };

    // Every pooled character has this scale; facing left mirrors x.
    static constexpr float Scale = 0.8f;
    // Farther than this from the parking place counts as out in the world.
    static constexpr float ParkedDistance = 0.01f;

    // Walks it, and knows where its feet are.
    engine::Ref<CharacterMovementHandler> movement;
    engine::Ref<CharacterExpressionHandler> expression;
    engine::Ref<CharacterOutfitHandler> outfit;
    engine::Ref<CharacterAnimationHandler> animation;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::GameObject> amountPanel;
    engine::Ref<RisingNumbers> amountDisplay;
    // Its sprite renderer's sprite gives the bar its colour.
    engine::Ref<LoadingBarFillSpriteHelper> slider;
    engine::Ref<engine::GameObject> sliderIcon;
    // Where throws at this character aim.
    engine::Ref<engine::GameObject> targetPoint;
    // Carries the product projectile and a sprite renderer; held under the
    // hand panel, flown from the flying panel.
    engine::Ref<engine::GameObject> throwObject;
    engine::Ref<engine::GameObject> throwObjectHandPanel;
    engine::Ref<engine::GameObject> throwObjectFlyingPanel;
    engine::Ref<ButtonHandler> button;
    engine::Ref<ActionButtonHelper> actionButton;
    LayerManagementType currentType = LayerManagementType::initial;

    ProductProjectileUI* ProductProjectile() const;
    engine::SpriteRenderer* ThrowObjectSpriteR() const;

    void SetPosition(engine::Vec3 position);
    // Continuous: re-sorted in every frame it moved; initial: once, when
    // placed or asked. Both sort by the feet. Nothing when already so.
    void SetLayerType(LayerManagementType newType);
    void SetLayerForPosition(engine::Vec3 position);
    // Re-sorts now when the character sorts once.
    void SetLayerForCurrentPosition();
    // The draw order of the whole character (its parts sort among themselves).
    void SetLayer(int layer);

    void EnableAmount(bool active, bool showSliderIcon);
    // The label counts to the amount; the bar fills to relAmount (clamped
    // to 0..1), animated over `duration` or at once.
    void SetAmount(double targetAmount, float relAmount, float duration, bool animated, bool show_zero,
                   bool with_animator, const std::string& prefix, const std::string& suffix, bool decimals);
    void AssignThrowObject(const engine::Sprite* sprite);
    void RemovethrowObject();
    void ShadowSetActive(bool active);
    // Switching off also switches the tap button off first.
    void SetActive(bool active);
    // Back to a plain character: happy, standing, no add-ons or product, at
    // the pool's scale, buttons off, label hidden at 0, no role components.
    void ResetCharacter();
    // Removes what a borrower gave it: the carrier bridge and walkers, the
    // battle role.
    void RemoveRoleComponents();
    // Into the pool when out in the world (the world switch calls it).
    void SendToPool();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* FeetPoint() const;
};

} // namespace vellora
