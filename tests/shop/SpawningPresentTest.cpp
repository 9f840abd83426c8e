/*
 * Checks what a present pays and how presents appear, get tapped and vanish. The claim tests set
 * an income through IdleWorld and read the payout as the change in coins around a claim. The
 * in-game tests boot the first world and feed the manager's timer by hand instead of waiting for
 * it. They find the live presents among the children of the world background and hold them against
 * the manager's list of positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "champions/rewards/SmallGrantAnimationWindow.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/economy/IdleCashManager.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "shop/SpawningPresentCatalog.h"
#include "shop/SpawningPresentManager.h"
#include "shop/SpawningPresentUI.h"
#include "support/BootedGameTest.h"
#include "support/GameStateTest.h"
#include "support/IdleWorld.h"

namespace vellora {
namespace {

using Location = SpawningPresentCatalog::LocationType;
using Manager = SpawningPresentManager;

// Claims without the small window, which then grant at once.
class PresentClaimTest : public test::GameStateTest {
protected:
    // World 1 earning about `perSecond` coins a second.
    static void Income(double perSecond) {
        // Measures what an output of 1.0 earns per second, then scales the output to reach the
        // wanted income. If one unit earned 0.5 a second, an income of 100 would need an output of
        // 200. The check at the end proves that the income really grows in proportion; it is fatal
        // only to this helper, so the calling test goes on after a failure.
        test::IdleWorld::Earn(1, 1.0, 1e6);
        const double perGoods = IdleCashManager::CalculateIdleCashPerSecond(0);
        test::IdleWorld::Earn(1, perSecond / perGoods, 1e6);
        ASSERT_NEAR(IdleCashManager::CalculateIdleCashPerSecond(0), perSecond, perSecond * 1e-6);
    }
    static double Claimed() {
        // Measuring the difference keeps coins from an earlier claim in the same test out of the
        // result.
        const double before = GameData::Coins();
        Manager::Claim({}, Location::Land);
        return GameData::Coins() - before;
    }
};

TEST_F(PresentClaimTest, NinetySecondsOfIncomeLessBeforeTheSecondStar) {
    struct Case {
        int stars;
        double perSecond, coins;
    };
    // At five stars the claim pays the full 90 seconds: 2 x 90 = 180. At 100 a second the full
    // amount would be 9000; no star gives 15 % of it, 1350, and one star gives half, 4500.
    for (const Case& c : std::vector<Case>{{5, 2.0, 180.0}, {0, 100.0, 1350.0}, {1, 100.0, 4500.0}}) {
        GameData::SetProgressStars(c.stars);
        Income(c.perSecond);
        EXPECT_NEAR(Claimed(), c.coins, c.coins * 1e-6) << c.stars << " stars";
    }
}

TEST_F(PresentClaimTest, ATrickleGivesTheFirstStationsOutputAtLeastAHundred) {
    GameData::SetProgressStars(3);
    // With no idle income at all, the payout can only come from the station figures or the
    // minimum.
    ASSERT_EQ(IdleCashManager::IdleCashPerSecond(), 0.0);
    const double carrier = GameData::Carriers().at(1).OutputBoosted();
    const double ship = GameData::Docks().at(1).Deliveries.at(1).OutputBoosted();
    // The weaker of carrier and ship counts, but never less than 100: a carrier of 250 and a ship
    // of 180 would give 180, a carrier of 40 would give 100.
    EXPECT_DOUBLE_EQ(Claimed(), std::max(100.0, std::min(carrier, ship)));
    // A first carrier or ship missing from the record carries nothing.
    GameData::Carriers().erase(1);
    EXPECT_DOUBLE_EQ(Claimed(), 100.0);
}

// Presents in the running game: world 1 with the presents unlocked.
class PresentsInGameTest : public test::BootedGameTest {
protected:
    // The stars are set after the boot so that the loaded game does not replace them, and the
    // manager is reset last so that each test starts from a fresh delay.
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(BootToWorld());
        GameData::SetProgressStars(3);
        Manager::Reset();
    }
    static WorldBackgroundUI& background() { return *WorldObjects::instance->GetWorldBackgroundUI(); }
    static std::vector<SpawningPresentUI*> Presents() {
        std::vector<SpawningPresentUI*> out;
        engine::Transform* t = background().transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto* p = t->GetChild(i)->gameObject()->GetComponent<SpawningPresentUI>()) out.push_back(p);
        return out;
    }
    // One due tick of the present timer.
    static void DueTick() { Manager::ProcessTimeTick(Manager::NextTimer() - Manager::Timer() + 0.5f); }
};

TEST_F(PresentsInGameTest, DueTicksSpawnUpToThreeAndAlwaysDrawANewDelay) {
    EXPECT_GE(Manager::NextTimer(), 40.0f);
    EXPECT_LE(Manager::NextTimer(), 50.0f);
    // With the timer at zero and a delay of 45, this feeds 44 seconds, which is one short. The
    // following due tick then feeds 45 - 44 + 0.5 = 1.5 seconds and passes the delay.
    Manager::ProcessTimeTick(Manager::NextTimer() - 1.0f);
    EXPECT_TRUE(Presents().empty());
    for (int n = 1; n <= 4; ++n) {
        DueTick();
        EXPECT_EQ(Manager::Timer(), 0.0f);
        // The fourth due tick restarts the timer like the others but finds three presents
        // standing, so the count stays at three.
        EXPECT_EQ(Manager::Positions().size(), static_cast<size_t>(std::min(n, 3)));
    }
    EXPECT_EQ(Presents().size(), 3u);
    EXPECT_GE(Manager::NextTimer(), 40.0f);
    EXPECT_LE(Manager::NextTimer(), 50.0f);

    // A world switch removes every present unclaimed.
    Step();
    InitGame::OnWorldIDSwitchedEvent.Raise();
    Step();
    EXPECT_TRUE(Manager::Positions().empty());
    EXPECT_TRUE(Presents().empty());

    // Before the lock opens the delays run but nothing spawns.
    GameData::SetProgressStars(0);
    // The delay is noted before the tick because a changed value is the only sign that the locked
    // manager went through its due tick.
    const float delay = Manager::NextTimer();
    DueTick();
    EXPECT_TRUE(Presents().empty());
    EXPECT_NE(Manager::NextTimer(), delay);
}

TEST_F(PresentsInGameTest, WithoutLandOnlyWaterAndWithoutEitherTheFallbackOnce) {
    background().spawningPresentLandLocations.clear();
    for (int i = 0; i < 3; ++i) Manager::Spawn();
    ASSERT_EQ(Presents().size(), 3u);
    // Only water places are left, so a present that does not swim would have been put on land.
    for (SpawningPresentUI* present : Presents()) EXPECT_TRUE(present->animator->GetBool("swim"));
    Step();
    InitGame::OnWorldIDSwitchedEvent.Raise();
    Step();
    background().spawningPresentWaterLocations.clear();
    Manager::Spawn();
    Manager::Spawn();
    // Both place lists are empty now. The first spawn takes the fallback position and the second
    // adds nothing, as that position is already occupied.
    ASSERT_EQ(Manager::Positions().size(), 1u);
    EXPECT_EQ(Manager::Positions().front(), engine::Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Presents().size(), 1u);
}

TEST_F(PresentsInGameTest, ATapPaysOnceWhenTheSmallWindowCloses) {
    Manager::Spawn();
    ASSERT_EQ(Presents().size(), 1u);
    SpawningPresentUI* present = Presents().front();
    const engine::Vec3 at = Manager::Positions().front();
    EXPECT_TRUE(present->button);
    const double before = GameData::Coins();
    present->OnClick(at, Location::Land);
    present->OnClick(at, Location::Land); // the same frame, before the object is gone
    // The position is given up inside the click, while the coins wait for the window to close.
    EXPECT_TRUE(Manager::Positions().empty());
    ASSERT_TRUE(SmallGrantAnimationWindow::instance->IsOpen());
    EXPECT_EQ(GameData::Coins(), before);
    RunFor(1.0);
    EXPECT_FALSE(SmallGrantAnimationWindow::instance->IsOpen());
    const double paid = GameData::Coins() - before;
    EXPECT_GE(paid, 100.0);
    EXPECT_TRUE(Presents().empty());
    // A second payment from the double tap could arrive late, so another second passes before the
    // total is compared again.
    RunFor(1.0);
    EXPECT_EQ(GameData::Coins() - before, paid);

    // Two presents tapped while the window still shows the first: both pay.
    Manager::Spawn();
    Manager::Spawn();
    Step();
    ASSERT_EQ(Presents().size(), 2u);
    // A copy, because the first click removes its entry from the manager's list and would shift
    // the second place.
    const std::vector<engine::Vec3> places = Manager::Positions();
    Presents()[0]->OnClick(places[0], Location::Land);
    RunFor(0.25);
    Presents().back()->OnClick(places[1], Location::Land);
    RunFor(1.0);
    EXPECT_FALSE(SmallGrantAnimationWindow::instance->IsOpen());
    // The starting amount is still the one from before the first tap, so three equal payments must
    // have arrived: with 100 each, the total is 300.
    EXPECT_NEAR(GameData::Coins() - before, 3 * paid, 1e-6);
}

TEST_F(PresentsInGameTest, ATapOnThePresentOpensTheCoinWindow) {
    // One place in the middle of the island for either kind.
    auto& land = background().spawningPresentLandLocations;
    // Both kinds share this single place, so the present stands there whether land or water is
    // drawn.
    land = {land.back()};
    background().spawningPresentWaterLocations = land;
    Manager::Spawn();
    ASSERT_EQ(Presents().size(), 1u);
    RunFor(8.0); // the camera settles on the island
    ReadTutorialDialog();
    const engine::Vec2 at = WorldToScreen(Presents().front()->transform()->position());
    // A tap outside the 1080 wide screen would miss the present and fail for the wrong reason.
    ASSERT_GT(at.x, 0.0f);
    ASSERT_LT(at.x, 1080.0f);
    Tap(at);
    Step(2);
    EXPECT_TRUE(SmallGrantAnimationWindow::instance->IsOpen());
    EXPECT_TRUE(Manager::Positions().empty());
    Step();
    EXPECT_TRUE(Presents().empty());
}

} // namespace
} // namespace vellora
