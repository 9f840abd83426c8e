/*
 * Checks the parts a delivery ship is built from, one at a time and without booting the game: its
 * route, the mover that follows a route, the cargo pile and the add-on overlays. Objects are built
 * bare, with just the components a test needs. Steps run at 64 frames to the second, so the frame
 * counts below are times. Order matters within a test, since later checks start from the state
 * that earlier ones left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/movers/BasicShipMovementHandler.h"
#include "stations/parts/BoxUI.h"
#include "stations/delivery/DeliveryShipAddonCanvasAnimationUI.h"
#include "stations/delivery/DeliveryShipMovementHandler.h"
#include "stations/delivery/DeliveryShipPileUI.h"
#include "stations/delivery/DeliveryShipRouteHelper.h"
#include "support/EngineTest.h"
#include "ui/RotateConstantlyHelper.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;

class DeliveryShipPartsTest : public test::EngineTest {
protected:
    // Builds n boxes under the parent in index order; the SpriteRenderer goes on as well because
    // the sprite check reads it back.
    std::vector<engine::Ref<BoxUI>> Boxes(GameObject& parent, int n) {
        std::vector<engine::Ref<BoxUI>> boxes;
        for (int i = 0; i < n; ++i) {
            GameObject* go = Create("Box", parent.transform());
            go->AddComponent<engine::SpriteRenderer>();
            boxes.emplace_back(go->AddComponent<BoxUI>());
        }
        return boxes;
    }
    // Keeps index order, so a comparison shows which boxes are lit and not just how many.
    static std::vector<bool> Lit(const std::vector<engine::Ref<BoxUI>>& boxes) {
        std::vector<bool> lit;
        for (const auto& box : boxes) lit.push_back(box->active);
        return lit;
    }
};

TEST_F(DeliveryShipPartsTest, OddSlotsLeaveToTheRightEvenOnesToTheLeft) {
    struct Case {
        Vec3 berth;
        int slot;
        bool arrive;
        std::vector<Vec3> route;
    };
    // The side point lies 3.5 beside the berth, right for slot 1 (10 + 3.5 = 13.5) and left for
    // slot 2 (4 - 3.5 = 0.5). The sea point is 45 across and 40 down from the berth, as in 10 + 45
    // = 55 and 5 - 40 = -35. An arrival route starts at the side point, not at sea.
    for (const Case& c : {Case{{10, 5, 0}, 1, false, {{13.5f, 5, 0}, {55, -35, 0}}},
                          Case{{10, 5, 0}, 1, true, {{13.5f, 5, 0}, {10, 5, 0}}},
                          Case{{4, 3, 0}, 2, false, {{0.5f, 3, 0}, {-41, -37, 0}}},
                          Case{{4, 3, 0}, 2, true, {{0.5f, 3, 0}, {4, 3, 0}}}}) {
        SCOPED_TRACE(c.slot * 10 + c.arrive);
        EXPECT_EQ(DeliveryShipRouteHelper::GetRouteForShip(c.berth, c.slot, c.arrive), c.route);
    }
}

TEST_F(DeliveryShipPartsTest, TheRouteTimeIsSplitByLengthAndEachSegmentHasItsCurve) {
    GameObject* go = Create("Ship");
    go->AddComponent<BasicShipMovementHandler>();
    auto* mover = go->AddComponent<DeliveryShipMovementHandler>();
    // Two different curves, so that the checks below can tell which segment got which; the linear
    // one gives back its input.
    mover->movementFrom_start = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    mover->movementFrom_end = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The first segment is measured from where the ship stands, so the position has to be set
    // before the move starts.
    go->transform()->SetPosition({10, 5, 0});
    int arrived = 0;
    // 3.5 out of the berth, then 56.5 to the open sea.
    const std::vector<Vec3> route = {{13.5f, 5, 0}, {13.5f + 56.5f, 5, 0}};
    mover->StartMovingTo(
        route, 10.0f, [&] { ++arrived; }, false);
    ASSERT_EQ(mover->timers.size(), 2u);
    // 3.5 of 60 units times 10 s is 0.58 s, and 56.5 of 60 is 9.42 s.
    EXPECT_NEAR(mover->timers[0], 0.58f, 0.005f);
    EXPECT_NEAR(mover->timers[1], 9.42f, 0.005f);
    EXPECT_FLOAT_EQ(mover->totalDistance, 60.0f);
    EXPECT_EQ(mover->accelerations[0].Evaluate(0.25f), mover->movementFrom_start.Evaluate(0.25f));
    EXPECT_EQ(mover->accelerations[1].Evaluate(0.25f), 0.25f);

    // Stops two frames short of 10 s, then goes two past it: the callback runs at the end, and a
    // further second does not run it again.
    Step(64 * 10 - 2);
    EXPECT_EQ(arrived, 0);
    Step(4);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(go->transform()->position(), route.back());
    Step(64);
    EXPECT_EQ(arrived, 1);

    // A new route replaces the old one, whose end then runs nothing.
    mover->StartMovingTo(
        {{0, 0, 0}}, 1.0f, [&] { arrived += 10; }, true);
    mover->StartMovingTo(
        {{1, 0, 0}}, 1.0f, [&] { arrived += 100; }, true);
    Step(64 * 2);
    // 1 from before plus 100; the replaced route's callback would have made it 111.
    EXPECT_EQ(arrived, 101);
}

TEST_F(DeliveryShipPartsTest, CargoShowsOneSizeAndFillsFromTheLastBoxEmptiesFromTheFirst) {
    GameObject* go = Create("Cargo");
    auto* pile = go->AddComponent<DeliveryShipPileUI>();
    pile->boxes_small = Boxes(*go, 2);
    pile->boxes_medium = Boxes(*go, 6);
    pile->boxes_large = Boxes(*go, 8);

    pile->SetSize(DeliveryShipPileUI::Size::medium);
    EXPECT_EQ(Lit(pile->boxes_small), std::vector<bool>(2, false));
    EXPECT_EQ(Lit(pile->boxes_medium), std::vector<bool>(6, true));
    EXPECT_EQ(Lit(pile->boxes_large), std::vector<bool>(8, false));
    // None, or the size it has, changes nothing.
    pile->SetEmptyInstant();
    pile->SetSize(DeliveryShipPileUI::Size::medium);
    pile->SetSize(DeliveryShipPileUI::Size::none);
    EXPECT_EQ(Lit(pile->boxes_medium), std::vector<bool>(6, false));

    // Six boxes over 3 s: one every 0.5 s, the last first.
    pile->SetMaxAnimated(3.0f);
    // The first box switches within the call itself, so six boxes need five waits of 32 frames and
    // are done after 2.5 s, not 3.
    EXPECT_EQ(Lit(pile->boxes_medium), (std::vector<bool>{false, false, false, false, false, true}));
    Step(32);
    EXPECT_EQ(Lit(pile->boxes_medium), (std::vector<bool>{false, false, false, false, true, true}));
    Step(32 * 4);
    EXPECT_EQ(Lit(pile->boxes_medium), std::vector<bool>(6, true));
    pile->SetEmptyAnimated(3.0f);
    EXPECT_EQ(Lit(pile->boxes_medium), (std::vector<bool>{false, true, true, true, true, true}));

    // A hidden pile switches at once.
    go->SetActive(false);
    pile->SetMaxAnimated(3.0f);
    EXPECT_EQ(Lit(pile->boxes_medium), std::vector<bool>(6, true));

    const engine::Sprite* crate = engine::Sprite::Get("box_banana_front", engine::SpriteArt::Style::GoodsBox);
    pile->SetBoxSprites(crate);
    EXPECT_EQ(pile->boxes_small[1]->GetComponent<engine::SpriteRenderer>()->sprite, crate);
    EXPECT_EQ(pile->boxes_large[7]->GetComponent<engine::SpriteRenderer>()->sprite, crate);
}

TEST_F(DeliveryShipPartsTest, ASecondAddOnWithinTwoSecondsPlaysOnTheSecondOverlay) {
    std::vector<engine::Ref<DeliveryShipAddonCanvasAnimationUI>> overlays;
    std::vector<RotateConstantlyHelper*> rays;
    for (int i = 0; i < 2; ++i) {
        GameObject* go = Create("Overlay");
        auto* overlay = go->AddComponent<DeliveryShipAddonCanvasAnimationUI>();
        rays.push_back(Create("Rays", go->transform())->AddComponent<RotateConstantlyHelper>());
        // Off at the start, so that isActive later proves the animation switched it on.
        rays.back()->isActive = false;
        overlay->rotateAnimations = {rays.back()};
        overlays.emplace_back(overlay);
    }
    const engine::Sprite* sail = engine::Sprite::Get("addon_sail");

    // Without a sprite nothing plays, and the overlay stays free for the next call.
    DeliveryShipAddonCanvasAnimationUI::FirstFree(overlays)->PlayAddonAnimation(nullptr, "nothing");
    EXPECT_FALSE(overlays[0]->IsRunning);
    DeliveryShipAddonCanvasAnimationUI::FirstFree(overlays)->PlayAddonAnimation(sail, "Sail");
    Step(64);
    DeliveryShipAddonCanvasAnimationUI::FirstFree(overlays)->PlayAddonAnimation(sail, "Sail");
    EXPECT_TRUE(overlays[0]->IsRunning);
    EXPECT_TRUE(overlays[1]->IsRunning);
    EXPECT_TRUE(rays[1]->isActive);
    EXPECT_EQ(DeliveryShipAddonCanvasAnimationUI::FirstFree(overlays), nullptr);
    // The first overlay has now had 64 + 66 = 130 frames, just over 2 s, and is free again; the
    // second, at 66, is about halfway.
    Step(66);
    EXPECT_FALSE(overlays[0]->IsRunning);
    EXPECT_FALSE(rays[0]->isActive);
    EXPECT_EQ(DeliveryShipAddonCanvasAnimationUI::FirstFree(overlays), overlays[0].get());
}

} // namespace
} // namespace vellora
