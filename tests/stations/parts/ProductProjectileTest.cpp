/*
 * Follows a thrown product from the hand to its target and through the impact. The tests load an
 * effect by name, set the product sprite, throw, and step frames until the icon disappears, which
 * is their signal for the landing. From there the impact runs for 0.8 s, after which the panels go
 * off and the callback given to the throw, if there is one, is called. The product has to be set
 * before a throw, because that is what shows the icon again.
 */
#include <gtest/gtest.h>

#include "content/stations/ProjectilePrefabs.h"
#include "core/boot/PrefabLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "stations/parts/ProductProjectileEffectsHelper.h"
#include "stations/parts/ProductProjectileUI.h"
#include "support/EngineTest.h"
#include "ui/FlyingObjectAnimation.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;

// A thrower's projectile: the product's icon and an effect panel on an
// object that flies, thrown at a target 4 units away over a raised point.
class ProductProjectileTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProjectilePrefabs::Register();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        thrown = Create("ThrowObject");
        projectile = thrown->AddComponent<ProductProjectileUI>();
        thrown->AddComponent<FlyingObjectAnimation>();
        GameObject* icon = Create("Icon", thrown->transform());
        icon->AddComponent<engine::SpriteRenderer>();
        projectile->productIcon = icon;
        projectile->projectileEffectPanel = Create("EffectPanel", thrown->transform());
        target = Create("Target");
        target->transform()->SetPosition({4, 0, 0});
        box = engine::Sprite::Get("box_banana_front", engine::SpriteArt::Style::GoodsBox);
    }

    ProductProjectileEffectsHelper* Effect() const { return projectile->projectileEffect.get(); }
    bool IconShown() const { return projectile->productIcon->activeSelf(); }
    // Panels shown: fire, trail, impact.
    std::string Panels() const {
        // Needs an effect, as the pointer is used without a check. A panel the effect doesn't have
        // counts as 0, which is why one without a flame reads 010 in flight.
        const ProductProjectileEffectsHelper* e = Effect();
        auto on = [](const engine::Ref<GameObject>& p) { return p && p->activeSelf() ? '1' : '0'; };
        return {on(e->firePanel), on(e->trailPanel), on(e->impactPanel)};
    }
    void Throw(engine::Action<> done) { projectile->StartFlying({2, 3, 0}, target, 4.0f, std::move(done)); }
    // Frames until the impact, at most `limit`.
    int FramesToImpact(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            // Steps before looking, so the earliest result is 1. The icon has to be shown at the
            // start, or the first frame would pass for the impact. With no landing within the
            // limit the result is -1, which the callers' > 0 check catches.
            Step();
            if (!IconShown()) return frame;
        }
        return -1;
    }

    GameObject* thrown = nullptr;
    GameObject* target = nullptr;
    ProductProjectileUI* projectile = nullptr;
    const engine::Sprite* box = nullptr;
    int reports = 0;
};

TEST_F(ProductProjectileTest, HeldFlyingLandedAndOffWithTheReportAfterTheImpact) {
    projectile->SetProjectileEffect("ProjectileEffect_3");
    ASSERT_NE(Effect(), nullptr);
    projectile->SetProductAsProjectile(box);
    EXPECT_EQ(projectile->productIcon->GetComponent<engine::SpriteRenderer>()->sprite, box);
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(Panels(), "100") << "held: the flame";

    // Thrown twice on the same object, to show that a landing leaves it fit for reuse and that the
    // second throw adds just one report.
    for (int throwNumber = 1; throwNumber <= 2; ++throwNumber) {
        SCOPED_TRACE(throwNumber);
        Throw([this] { ++reports; });
        EXPECT_EQ(Panels(), "110") << "flying: flame and trail";
        ASSERT_GT(FramesToImpact(64), 0);
        EXPECT_LT(Vec3::Distance(thrown->transform()->position(), target->transform()->position()), 0.02f);
        EXPECT_EQ(Panels(), "001") << "landed: the burst alone";
        EXPECT_GT(Effect()->impactPanel->GetComponentInChildren<engine::ParticleSystem>()->particleCount(), 0);
        // The report 0.8 s after the impact, with everything off.
        RunFor(0.78);
        EXPECT_EQ(reports, throwNumber - 1);
        // 0.78 + 0.05 = 0.83 s, so the two checks stand on either side of the 0.8 s.
        RunFor(0.05);
        EXPECT_EQ(reports, throwNumber);
        EXPECT_EQ(Panels(), "000");
        EXPECT_FALSE(IconShown());
        // Back in the hand for the next throw.
        thrown->transform()->SetPosition(Vec3::zero());
        projectile->SetProductAsProjectile(box);
    }
    RunFor(2.0);
    EXPECT_EQ(reports, 2);
}

TEST_F(ProductProjectileTest, WithoutAFlameTheTrailAndImpactStillShowAndNoReportIsNeeded) {
    projectile->SetProjectileEffect("ProjectileEffect_1");
    ASSERT_NE(Effect(), nullptr);
    EXPECT_FALSE(Effect()->firePanel);
    projectile->SetProductAsProjectile(box);
    EXPECT_EQ(Panels(), "000");
    Throw(nullptr);
    EXPECT_EQ(Panels(), "010");
    ASSERT_GT(FramesToImpact(64), 0);
    EXPECT_EQ(Panels(), "001");
    RunFor(1.0);
    EXPECT_EQ(Panels(), "000");
    EXPECT_FALSE(IconShown());
}

TEST_F(ProductProjectileTest, HidingItWithinTheImpactDropsTheReport) {
    projectile->SetProjectileEffect("ProjectileEffect_2");
    projectile->SetProductAsProjectile(box);
    Throw([this] { ++reports; });
    ASSERT_GT(FramesToImpact(64), 0);
    RunFor(0.5);
    // About 0.3 s of the impact is still to run. Hiding the object cancels it, and showing the
    // object again doesn't take it up, so no report comes in the 2 s that follow.
    thrown->SetActive(false);
    thrown->SetActive(true);
    RunFor(2.0);
    EXPECT_EQ(reports, 0);
}

TEST_F(ProductProjectileTest, AMissingEffectLeavesNoneAndTheThrowGoesOn) {
    engine::Resources::RegisterTemplate("PlainEffect", [](GameObject&) {});
    projectile->SetProjectileEffect("ProjectileEffect_3");
    // Held to watch the old effect: it must be destroyed even though no new one could be loaded in
    // its place.
    const engine::Ref<ProductProjectileEffectsHelper> old = Effect();
    projectile->SetProjectileEffect("NoSuchEffect");
    EXPECT_EQ(Effect(), nullptr) << "never the destroyed one";
    EXPECT_FALSE(old);
    EXPECT_TRUE(logs().Contains("Could not find prefab: NoSuchEffect"));
    // A template without the switchboard: no effect either.
    projectile->SetProjectileEffect("PlainEffect");
    EXPECT_EQ(Effect(), nullptr);
    Step();
    // The one child left is the object made from PlainEffect; the first effect's object is gone
    // after the step.
    EXPECT_EQ(projectile->projectileEffectPanel->transform()->childCount(), 1);

    projectile->SetProductAsProjectile(box);
    Throw([this] { ++reports; });
    ASSERT_GT(FramesToImpact(64), 0);
    // Just past the 0.8 s delay, so the report keeps its timing with no effect at all.
    RunFor(0.85);
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace vellora
