/*
 * Carries one throw from showing the product, through the flight, to the delayed report.
 * StartFlying stores the callback and hands the movement to the flying animation, whose end calls
 * Arrived; that starts ArrivalSequence, which switches everything off and then reports.
 */
#include "stations/parts/ProductProjectileUI.h"

#include "core/boot/PrefabLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/parts/ProductProjectileEffectsHelper.h"
#include "ui/FlyingObjectAnimation.h"

namespace vellora {

void ProductProjectileUI::SetProjectileEffect(std::string_view name) {
    // Dropped first: a missing template leaves no effect, never the destroyed one.
    projectileEffect = nullptr;
    if (!projectileEffectPanel) return;
    projectileEffectPanel->DestroyChildren();
    if (!PrefabLoader::instance) return;
    engine::GameObject* effect =
        PrefabLoader::instance->InstantiatePrefabByName(name, engine::Vec3::zero(), projectileEffectPanel, true, 1.0f);
    if (effect) projectileEffect = effect->GetComponent<ProductProjectileEffectsHelper>();
}

void ProductProjectileUI::SetProduct(const engine::Sprite* sprite) {
    if (!productIcon) return;
    if (auto* renderer = productIcon->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

void ProductProjectileUI::SetProductAsProjectile(const engine::Sprite* sprite) {
    SetProduct(sprite);
    SetActive(true);
}

void ProductProjectileUI::SetActive(bool active) {
    if (productIcon) productIcon->SetActive(active);
    if (projectileEffect) projectileEffect->SetActive(active);
}

void ProductProjectileUI::StartFlying(engine::Vec3 flyingCurveRefPosition, engine::GameObject* flyingCurveTargetPoint,
                                      float speed, engine::Action<> onDone) {
    reportDone = std::move(onDone);
    if (projectileEffect) projectileEffect->StartFlying();
    // Added on the first throw if the object has none, then found again and reused by later
    // throws.
    auto* flight = GetComponent<FlyingObjectAnimation>();
    if (!flight) flight = gameObject()->AddComponent<FlyingObjectAnimation>();
    flight->StartFlyingCurve(flyingCurveTargetPoint, flyingCurveRefPosition, false, false, speed,
                             engine::Bind(this, &ProductProjectileUI::Arrived));
}

void ProductProjectileUI::Arrived() {
    if (projectileEffect) projectileEffect->Arrived();
    // Hides just the product; the effect stays on so that its impact can be seen during the wait.
    if (productIcon) productIcon->SetActive(false);
    StartCoroutine(ArrivalSequence());
}

engine::Routine ProductProjectileUI::ArrivalSequence() {
    co_await engine::WaitSeconds{ImpactSeconds};
    // Off before the report, so a callback that shows the next product at once does not have it
    // hidden again.
    SetActive(false);
    // A copy, because the callback may call StartFlying, which overwrites reportDone while the old
    // function is still running.
    const engine::Action<> done = reportDone;
    done();
}

} // namespace vellora
