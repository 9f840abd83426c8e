/*
 * Exercises one station level badge from outside: the fixture puts a camera and a badge into the
 * scene, and the tests call the badge's setters, then read its child objects, sprites and text.
 * Init and UpdateContent set the level, arrows and markers, while the look of the plate follows
 * boost and graphics events from static managers. The badge subscribes to those events when it
 * starts, so a frame has to be stepped before they are raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/PrefabParts.h"
#include "core/GameData.h"
#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/text/TextMesh.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "stations/parts/LevelButtonUI.h"
#include "support/GameStateTest.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using engine::GameObject;
using Upgrade = LevelButtonUI::PossibleUpgrade;
using Look = LevelButtonUI::BoostViewType;

class LevelButtonUITest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // The tap test depends on these numbers. An orthographic size of 9.6 is half the view's
        // height, so the view is 19.2 units or 1920 pixels high, and the badge at the origin sits
        // at pixel height 960.
        GameObject* cam = Create("Camera");
        cam->transform()->SetPosition({0, 0, -20});
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f; // 100 pixels per unit
        badge = PrefabParts::Badge(*Create("Station"), {});
    }

    std::vector<bool> Arcs() const {
        return {badge->radialFillObject1->activeSelf(), badge->radialFillObject2->activeSelf(),
                badge->radialFillObject3->activeSelf()};
    }
    std::string Plate() const { return badge->buttonSprite->sprite ? badge->buttonSprite->sprite->name() : ""; }

    LevelButtonUI* badge = nullptr;
};

TEST_F(LevelButtonUITest, ArcsShowInTheirOrderAndFillAsTheirAngleSays) {
    struct Case {
        int amount;
        std::vector<bool> shown; // arcs 1, 2, 3
    };
    // Two arcs are 1 and 3, not 1 and 2. The negative amount runs after 3, when all arcs are on,
    // so it has to switch them off and can't pass on a leftover state.
    for (const Case& c : {Case{0, {false, false, false}}, Case{1, {true, false, false}}, Case{2, {true, false, true}},
                          Case{3, {true, true, true}}, Case{-4, {false, false, false}}}) {
        badge->SetAmountFiller(c.amount);
        EXPECT_EQ(Arcs(), c.shown) << c.amount;
    }
    struct Angle {
        float in, angle;
    };
    // The angle is the part left empty: 360 * (1 - input), with the input clamped to 0..1. So 1.5
    // counts as 1 and gives 0, -1 counts as 0 and gives 360, and 0.25 gives 270, which turns back
    // into a fill of 1 - 270 / 360 = 0.25.
    for (const Angle& a : {Angle{1.5f, 0.0f}, Angle{-1.0f, 360.0f}, Angle{0.25f, 270.0f}}) {
        badge->SetRadialFiller1(a.in);
        badge->SetRadialFiller2(a.in);
        badge->SetRadialFiller3(a.in);
        for (int arc = 1; arc <= 3; ++arc) EXPECT_EQ(badge->ArcAngleOf(arc), a.angle) << a.in << " arc " << arc;
        EXPECT_EQ(badge->radialFiller2->fill.amount, 1.0f - a.angle / 360.0f);
    }
    EXPECT_EQ(badge->radialFiller1->drawMode, engine::SpriteRenderer::DrawMode::Filled);
}

TEST_F(LevelButtonUITest, ContentShowsTheLevelArrowsAndMarkers) {
    int clicks = 0;
    // With both upgrade flags after the level set, the large arrow wins and the small one is
    // hidden; the UpdateContent call below sets just the first flag and gets the small arrow.
    badge->Init([&] { ++clicks; }, StationType::Carrier, 17, true, true, 3, true, false, false);
    EXPECT_EQ(badge->levelText->text, "17");
    EXPECT_EQ(badge->possibleUpgrade, Upgrade::large);
    EXPECT_TRUE(badge->upgradeArrowLarge->activeSelf());
    EXPECT_FALSE(badge->upgradeArrowSmall->activeSelf());
    EXPECT_TRUE(badge->expandObject->activeSelf());
    EXPECT_TRUE(badge->automateObject->activeSelf());
    EXPECT_EQ(Arcs(), (std::vector<bool>{true, true, true}));

    badge->UpdateContent(18, true, false, false, true, false);
    EXPECT_EQ(badge->levelText->text, "18");
    EXPECT_TRUE(badge->upgradeArrowSmall->activeSelf());
    EXPECT_FALSE(badge->upgradeArrowLarge->activeSelf());
    EXPECT_FALSE(badge->expandObject->activeSelf());
    EXPECT_FALSE(badge->automateObject->activeSelf());
    badge->UpdateContent(18, Upgrade::none, false, true, false);
    EXPECT_FALSE(badge->upgradeArrowSmall->activeSelf());

    // The marker bobs when a manager can be bought, once the game has
    // explained automation, and follows the marker as it was shown.
    GameData::SetMaxQuestID(1001);
    badge->UpdateContent(18, Upgrade::none, false, false, true); // hidden before: not touched
    EXPECT_FALSE(badge->automatedAnimator->GetBool("active"));
    // The same arguments now find the marker already shown by the call before, so this time the
    // animator's flag is written.
    badge->UpdateContent(18, Upgrade::none, false, false, true);
    EXPECT_TRUE(badge->automatedAnimator->GetBool("active"));
    // The threshold lies between the two IDs: 1001 lets the marker bob, and at 1000 a purchasable
    // manager clears the flag that was already set.
    GameData::SetMaxQuestID(1000);
    badge->CanPurchaseAutomation(true);
    EXPECT_FALSE(badge->automatedAnimator->GetBool("active"));

    // A real tap on the badge calls back; without a callback it says so.
    const engine::Vec2 centre{540, 960};
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    badge->onClick = {};
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    ASSERT_FALSE(logs().Lines().empty());
    EXPECT_EQ(logs().Lines().back().text, "Click Event not set for LevelButtonUI\n\n" + stackTrace);
}

TEST_F(LevelButtonUITest, SetActiveShowsAndSwitchesOnlyOnAChange) {
    auto* collider = badge->GetComponent<engine::BoxCollider2D>();
    collider->SetEnabled(false); // so a switch would show
    // The badge starts active, so this call is no change and must leave alone the collider that
    // was switched off by hand.
    badge->SetActive(true);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(badge->globalContainer->activeSelf());

    badge->SetActive(false);
    EXPECT_FALSE(badge->isActive);
    EXPECT_FALSE(badge->globalContainer->activeSelf());
    EXPECT_TRUE(badge->GetComponent<ButtonHandler>()->notActive);
    badge->SetActive(true);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(badge->globalContainer->activeSelf());
}

TEST_F(LevelButtonUITest, TheBoostLookFollowsTheBoostAndGraphicsEvents) {
    Step(); // subscribed when started
    SaveGameManager::PlayerPrefs::SwitchBetterGraphicsDisabled(true);
    badge->Init({}, StationType::Carrier, 1, false, false, 3, false, false, true);
    EXPECT_EQ(badge->boostViewType, Look::not_boosted);
    EXPECT_EQ(Plate(), "Button_Station");
    EXPECT_FALSE(badge->buttonOutline->activeSelf());

    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckFactories); // another station's kind
    EXPECT_EQ(badge->boostViewType, Look::not_boosted);
    // Runs the factories boost out, so the look that follows comes from the carriers boost alone.
    BoostManager::ProcessBoostTime(1e6f);
    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckCarriers);
    EXPECT_EQ(badge->boostViewType, Look::boosted);
    EXPECT_EQ(Plate(), "Button_Station_purple");
    EXPECT_FALSE(badge->buttonOutline->activeSelf());

    // The setting changes before the event is raised, since the badge picks its look again when
    // the event arrives; the boost is still running, so it moves to the look with the outline.
    SaveGameManager::PlayerPrefs::SwitchBetterGraphicsDisabled(false);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Raise();
    EXPECT_EQ(badge->boostViewType, Look::boosted_betterGraphics);
    EXPECT_TRUE(badge->buttonOutline->activeSelf());

    BoostManager::ProcessBoostTime(1e6f);
    EXPECT_EQ(badge->boostViewType, Look::not_boosted);
    EXPECT_EQ(Plate(), "Button_Station");
    EXPECT_FALSE(badge->buttonOutline->activeSelf());

    // Without a station the badge keeps the scene's look.
    LevelButtonUI* plain = PrefabParts::Badge(*Create("Other"), {5, 0, 0});
    plain->buttonSprite->sprite = nullptr;
    Step();
    // This overload takes no station type, so boostViewType stays at none through a boost's start
    // and end, and the sprite emptied above would reveal a plate being set.
    plain->Init({}, 4, Upgrade::small, 1, false, true, false);
    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckDeliveries);
    BoostManager::ProcessBoostTime(1e6f);
    EXPECT_EQ(plain->buttonSprite->sprite, nullptr);
    EXPECT_EQ(plain->boostViewType, Look::none);
    EXPECT_EQ(plain->levelText->text, "4");
}

} // namespace
} // namespace vellora
