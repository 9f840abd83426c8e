/*
 * Checks how heights in the world become draw orders and which renderer of an object receives
 * them. One static function turns y into an order; the initial helper applies it when it is added
 * or enabled, on request, or when the world has been built, and the continuous helper applies it
 * in frames where the transform is flagged as changed. Lower objects get higher orders and so are
 * drawn in front. The order of set-up matters, because a helper picks its target from the
 * components already on the object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/boot/InitGameObjectManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/world/ContinuousLayerHelper.h"
#include "presentation/world/InitialLayerHelper.h"
#include "presentation/world/LayerHelper.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;

class DrawOrderHelpersTest : public test::EngineTest {
protected:
    // The position is set before a component is added, since the initial helper sorts as soon as
    // it arrives.
    GameObject* At(Vec3 position) {
        GameObject* go = Create("Sorted");
        go->transform()->SetPosition(position);
        return go;
    }
};

// Truncation is toward zero, not downward: 1.239 gives -123.9 and then -123, where rounding down
// would give -124. Heights within 0.01 of zero on either side therefore share order 0.
TEST_F(DrawOrderHelpersTest, OrderIsMinusHundredTimesHeightTruncatedAndClamped) {
    struct Case {
        float y;
        int order;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Converting a float outside the range of int is undefined in C++, so the clamp comes before
    // the conversion. 2147483520 is the largest float below 2 to the power of 31; a clamp to the
    // int maximum itself would round up out of range.
    for (const Case& c : {Case{1.239f, -123}, Case{1.234f, -123}, Case{-0.5f, 50}, Case{0.004f, 0}, Case{0.009f, 0},
                          Case{-0.009f, 0}, Case{200.0f, -20000}, Case{std::nanf(""), 0},
                          // Parked far away: clamped, never undefined.
                          Case{1e30f, -2147483520}, Case{-inf, 2147483520}})
        EXPECT_EQ(LayerHelper::GetLayerForY(c.y), c.order) << c.y;
    EXPECT_EQ(LayerHelper::GetLayerForPosition({7.0f, 1.239f, 3.0f}), -123);
}

TEST_F(DrawOrderHelpersTest, TheFirstOfLabelGroupSpriteAndParticlesTakesTheOrder) {
    // Label before group before sprite.
    GameObject* a = At({0, 1.5f, 0});
    auto* aSprite = a->AddComponent<engine::SpriteRenderer>();
    auto* aGroup = a->AddComponent<engine::SortingGroup>();
    auto* aLabel = a->AddComponent<engine::TextMesh>();
    // Added last, after the three candidates. The label alone takes -150; the group and the sprite
    // keep 0, so the order is not applied twice.
    a->AddComponent<InitialLayerHelper>();
    EXPECT_EQ(aLabel->sortingOrder, -150);
    EXPECT_EQ(aGroup->sortingOrder, 0);
    EXPECT_EQ(aSprite->sortingOrder, 0);

    GameObject* b = At({0, 2.0f, 0});
    auto* bSprite = b->AddComponent<engine::SpriteRenderer>();
    auto* bGroup = b->AddComponent<engine::SortingGroup>();
    b->AddComponent<InitialLayerHelper>();
    EXPECT_EQ(bGroup->sortingOrder, -200);
    EXPECT_EQ(bSprite->sortingOrder, 0);

    // A pile of particles alone sorts its particle renderer.
    GameObject* c = At({0, -0.3f, 0});
    auto* particles = c->AddComponent<engine::ParticleSystem>();
    auto* cLayer = c->AddComponent<InitialLayerHelper>();
    EXPECT_EQ(particles->sortingOrder, 30);
    EXPECT_TRUE(cLayer->sprites.empty());

    // Listed renderers each by their own height; with a reference point or
    // a manual position all by that one, plus the offset.
    GameObject* d = At({0, 0, 0});
    auto* low = At({0, -1.0f, 0})->AddComponent<engine::SpriteRenderer>();
    auto* high = At({0, 3.0f, 0})->AddComponent<engine::SpriteRenderer>();
    auto* dLayer = d->AddComponent<InitialLayerHelper>();
    // The list is filled after the helper was added, so a call is needed to sort it. The null
    // entry must be passed over.
    dLayer->sprites = {low, high, nullptr};
    dLayer->SetLayerForCurrentPosition();
    EXPECT_EQ(low->sortingOrder, 100);
    EXPECT_EQ(high->sortingOrder, -300);
    dLayer->relocateReferencePosition_deltaY = -0.5f;
    // The given height replaces those of the renderers: 2.0 - 0.5 = 1.5 gives -150 for both,
    // although they stand at -1 and 3.
    dLayer->SetLayerForPosition({9, 2.0f, 0});
    EXPECT_EQ(low->sortingOrder, -150);
    EXPECT_EQ(high->sortingOrder, -150);
    dLayer->layerOrderReferencePoint = At({0, 4.0f, 0});
    // The reference point is shifted by the same offset: 4.0 - 0.5 = 3.5 gives -350.
    dLayer->UpdateLayer();
    EXPECT_EQ(low->sortingOrder, -350);
}

TEST_F(DrawOrderHelpersTest, AnObjectAdoptsItsSpriteAndSortsAgainOnceTheWorldIsBuilt) {
    GameObject* go = At({0, 1.0f, 0});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* layer = go->AddComponent<InitialLayerHelper>();
    ASSERT_EQ(layer->sprites.size(), 1u);
    EXPECT_EQ(layer->sprites[0].get(), sprite);
    EXPECT_EQ(sprite->sortingOrder, -100);

    go->transform()->SetPosition({0, 2.0f, 0});
    InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
    EXPECT_EQ(sprite->sortingOrder, -100); // only with updateWithLateInit
    layer->updateWithLateInit = true;
    InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
    EXPECT_EQ(sprite->sortingOrder, -200);

    // Switched off for enabling: a later enable leaves the order alone.
    layer->disableOnEnableLayerSet = true;
    go->transform()->SetPosition({0, 5.0f, 0});
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(sprite->sortingOrder, -200);
}

TEST_F(DrawOrderHelpersTest, ACharacterSortsByItsPositionAndNeverAdoptsARenderer) {
    GameObject* go = At({0, 2.5f, 0});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* character = go->AddComponent<CharacterHandler>();
    character->sortingGroup = go->AddComponent<engine::SortingGroup>();
    // Adding a helper to an active object would make it adopt the sprite before isCharacter could
    // be set. Switched off, the object lets the flag be in place when the helper first runs.
    go->SetActive(false);
    auto* layer = go->AddComponent<InitialLayerHelper>();
    layer->isCharacter = true;
    go->SetActive(true);
    EXPECT_TRUE(layer->sprites.empty());
    // Without a mover the object's own height counts, 2.5, and the order goes to the character's
    // group.
    EXPECT_EQ(character->sortingGroup->sortingOrder, -250);
    EXPECT_EQ(sprite->sortingOrder, 0);
    // With a mover, by its feet.
    auto* movement = go->AddComponent<CharacterMovementHandler>();
    movement->positionPointForLayerHandling = Create("Feet", go->transform());
    movement->positionPointForLayerHandling->transform()->SetLocalPosition({0, -0.5f, 0});
    character->movement = movement;
    layer->UpdateLayer();
    // The feet are at 2.5 - 0.5 = 2.0, hence -200.
    EXPECT_EQ(character->sortingGroup->sortingOrder, -200);

    // Without a character there is nothing to sort.
    GameObject* lone = At({0, 1.0f, 0});
    auto* loneSprite = lone->AddComponent<engine::SpriteRenderer>();
    lone->SetActive(false);
    // The helper does not fall back to the object's own sprite when the character is absent: the
    // order would otherwise be -100.
    lone->AddComponent<InitialLayerHelper>()->isCharacter = true;
    lone->SetActive(true);
    EXPECT_EQ(loneSprite->sortingOrder, 0);
}

TEST_F(DrawOrderHelpersTest, AContinuousHelperFollowsTheObjectOnceItMoved) {
    GameObject* go = At({0, 1.0f, 0});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<ContinuousLayerHelper>();
    // Placing the object has set the flag already; it is cleared so that the first step finds an
    // unmoved object.
    go->transform()->hasChanged = false;
    sprite->sortingOrder = 7;
    Step();
    EXPECT_EQ(sprite->sortingOrder, 7); // not moved: not sorted

    go->transform()->SetPosition({0, -2.0f, 0});
    Step();
    EXPECT_EQ(sprite->sortingOrder, 200);
    // The 7 is a mark no height here would give, so its disappearance proves a new sort without a
    // new move.
    sprite->sortingOrder = 7;
    Step(); // the flag stays set: sorted every frame from now on
    EXPECT_EQ(sprite->sortingOrder, 200);
}

} // namespace
} // namespace vellora
