#pragma once
#include <string_view>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class Sprite;
}
class ProductProjectileEffectsHelper;

// A product a character throws, reused for every throw: set the effect
// once, then per throw show the product, let it fly and wait for the report.
// It flies on a curve pulled towards a reference point (the flying-object
// animation on the same object), lands with its impact, and 0.8 s later it
// is switched off and reports. Hiding it within those 0.8 s drops the report.
//
//   projectile->SetProjectileEffect("ProjectileEffect_2");
//   projectile->SetProductAsProjectile(SpriteLoader::GetSpriteByName("box_banana_front"));
//   projectile->StartFlying(above, target, 4.0f, Bind(this, &Thrower::Landed));
//
// Its template is built by content/characters/CharacterPrefab.cpp.
class ProductProjectileUI : public engine::Component {
public:
    // From the impact to the report.
    static constexpr float ImpactSeconds = 0.8f;

    engine::Ref<engine::GameObject> productIcon; // with a sprite renderer
    engine::Ref<engine::GameObject> projectileEffectPanel;
    // None when the effect template is missing or lacks the helper.
    engine::Ref<ProductProjectileEffectsHelper> projectileEffect;
    engine::Action<> reportDone;

    // The old effect goes; the template's copy takes its place.
    void SetProjectileEffect(std::string_view name);
    void SetProduct(const engine::Sprite* sprite);
    void SetProductAsProjectile(const engine::Sprite* sprite);
    // The product and the effect's held look, or all off.
    void SetActive(bool active);
    // Trail on, and off along the curve from here through the pull of the
    // reference point to the target's current place, at `speed` (curve
    // progress per second). The object stays for the next throw.
    void StartFlying(engine::Vec3 flyingCurveRefPosition, engine::GameObject* flyingCurveTargetPoint, float speed,
                     engine::Action<> onDone);

private:
    // The flight's end: impact now, off and the report after ImpactSeconds.
    void Arrived();
    engine::Routine ArrivalSequence();
};

} // namespace vellora
