#include <gtest/gtest.h>

#include <string>

#include "content/PrefabParts.h"
#include "core/device/PlayerPrefs.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/PileUI.h"
#include "support/GameStateTest.h"
#include "support/WorldPictureTest.h"

namespace vellora {
namespace {

using engine::Rgba8;
using engine::Vec3;
using Type = PileUI::VisualType;

class StationPictureTest : public test::WorldPictureTest<test::GameStateTest> {};

TEST_F(StationPictureTest, PilesAtFourFillsAndBadgesInTheirLooks) {
    SpriteLoader::LoadCurrentWorldSprites();
    engine::GameObject* world = Create("World");
    // Four piles of ten boxes: empty, a third, two thirds and full.
    const Vec3 pileAt[] = {{-1.5f, -3.9f, 0}, {1.1f, -3.9f, 0}, {-1.5f, -2.0f, 0}, {1.1f, -2.0f, 0}};
    const float fills[] = {0.0f, 0.34f, 0.67f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        PileUI* pile = PrefabParts::Pile(*world, "Pile" + std::to_string(i), pileAt[i], {4, 0.25f, true});
        pile->SetVisualType(i % 2 == 0 ? Type::OnlyStorage : Type::StorageAndCurrency, true);
        pile->SetBoxSprites(SpriteLoader::GetSpriteByName("box_banana_front", false));
        pile->SetActive(true);
        pile->SetFillRate(fills[i], 40.0 * fills[i], 12000.0 * fills[i], 0.0f, nullptr);
    }

    // Badges: one level to buy and one arc running; several levels, a
    // carrier's three arcs and its boost; the boost with better graphics;
    // without a station, with the expand and automate markers.
    const Vec3 badgeAt[] = {{-1.95f, 0.6f, 0}, {-0.65f, 0.6f, 0}, {0.65f, 0.6f, 0}, {1.95f, 0.6f, 0}};
    LevelButtonUI* badges[4];
    for (int i = 0; i < 4; ++i) badges[i] = PrefabParts::Badge(*world, badgeAt[i]);
    Step(); // started: the badges listen to the boosts
    SaveGameManager::PlayerPrefs::SwitchBetterGraphicsDisabled(true);
    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckCarriers);
    badges[0]->Init({}, StationType::Delivery, 7, true, false, 1, false, false, true);
    badges[0]->SetRadialFiller1(0.6f);
    badges[1]->Init({}, StationType::Carrier, 25, true, true, 3, false, false, true);
    badges[1]->SetRadialFiller1(0.3f);
    badges[1]->SetRadialFiller2(0.9f);
    badges[1]->SetRadialFiller3(0.6f);
    badges[2]->Init({}, StationType::Carrier, 140, false, false, 1, false, false, true);
    SaveGameManager::PlayerPrefs::SwitchBetterGraphicsDisabled(false);
    badges[2]->UpdateAdBoostVisuals();
    badges[3]->Init({}, 3, LevelButtonUI::PossibleUpgrade::none, 0, true, false, false);

    // Locks: three stars, seven stars, a price that can be paid, a padlock.
    LockedPanelUI* three = PrefabParts::LockPanel(*world, {-1.6f, 2.6f, 0});
    three->InitTypeStars(3, LockedPanelUI::State::locked);
    PrefabParts::LockPanel(*world, {0.0f, 2.6f, 0})->InitTypeStars(7, LockedPanelUI::State::unlockable);
    PrefabParts::LockPanel(*world, {1.6f, 2.6f, 0})->InitTypeCoins(2500.0, LockedPanelUI::State::unlockable);
    PrefabParts::LockPanel(*world, {0.0f, 3.8f, 0})->InitTypeProgress();
    RunFor(1.0); // the counting labels and the tints have settled
    backend->Draw(engine());

    // More boxes for more goods: the crates are bright, the sea dark.
    auto crate = [](Rgba8 c) { return c.r + c.g + c.b > 330; };
    int boxes[4];
    for (int i = 0; i < 4; ++i) boxes[i] = Count(pileAt[i] + Vec3{0, 0.4f, 0}, 0.55f, 0.45f, crate);
    EXPECT_LT(boxes[0], 50);
    // Three, six and nine boxes of the same size.
    EXPECT_GT(boxes[1], 200);
    EXPECT_NEAR(boxes[2], 2.0 * boxes[1], 0.1 * boxes[1]);
    EXPECT_NEAR(boxes[3], 3.0 * boxes[1], 0.15 * boxes[1]);
    // The labels above them: white digits.
    auto white = [](Rgba8 c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    EXPECT_GT(Count(pileAt[3] + Vec3{0.5f, 1.25f, 0}, 0.5f, 0.3f, white), 60);

    // The plates: blue without the boost, purple with it, the outline only
    // with better graphics; the level in white on each.
    auto purple = [](Rgba8 c) { return c.r > c.g + 40 && c.b > c.g + 40; };
    auto blue = [](Rgba8 c) { return c.b > c.r + 50 && c.b > c.g + 20; };
    EXPECT_GT(Count(badgeAt[0], 0.25f, 0.25f, blue), 500);
    EXPECT_EQ(Count(badgeAt[0], 0.25f, 0.25f, purple), 0);
    EXPECT_GT(Count(badgeAt[1], 0.25f, 0.25f, purple), 500);
    EXPECT_GT(Count(badgeAt[2], 0.25f, 0.25f, purple), 500);
    // The glow beyond the plate's one ring tints the sea; the same place
    // beside a plain ring stays sea.
    auto glow = [](Rgba8 c) { return c.r > 44; };
    EXPECT_GT(Count(badgeAt[2] + Vec3{0, 0.47f, 0}, 0.2f, 0.04f, glow), 40);
    EXPECT_EQ(Count(badgeAt[0] + Vec3{0, 0.47f, 0}, 0.2f, 0.04f, glow), 0);
    for (const Vec3& at : badgeAt) EXPECT_GT(Count(at, 0.2f, 0.15f, white), 40);
    // The green arrows of the first two.
    auto green = [](Rgba8 c) { return c.g > c.r + 60 && c.g > c.b + 40; };
    EXPECT_GT(Count(badgeAt[0] + Vec3{0.36f, 0.36f, 0}, 0.17f, 0.17f, green), 100);
    EXPECT_GT(Count(badgeAt[1] + Vec3{0.36f, 0.38f, 0}, 0.17f, 0.17f, green), 100);
    EXPECT_EQ(Count(badgeAt[2] + Vec3{0.36f, 0.36f, 0}, 0.17f, 0.17f, green), 0);

    WritePicture("stations.png");
}

} // namespace
} // namespace vellora
