#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/stations/StationPrefabs.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "presentation/movers/BasicDroneMovementHandler.h"
#include "presentation/world/FogPrefabUI.h"
#include "production/factory/FactoryCatalog.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/world/WorldObjects.h"
#include "stations/parts/BoxUI.h"
#include "stations/orders/ExportOrderDroneUI.h"
#include "stations/orders/ExportOrderPileUI.h"
#include "stations/orders/ExportOrderUI.h"
#include "stations/orders/ExportOrderWindow.h"
#include "stations/parts/LockedPanelUI.h"
#include "support/GameStateTest.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using State = ExportOrderHandlerState;
using Lock = LockedPanelUI::State;

// Counts the openings instead of showing the window.
class CountingOrderWindow : public ExportOrderWindow {
public:
    // Does not call the base version, so no window content has to be built for a tap to be tested.
    void Open() override { ++opens; }
    int opens = 0;
};

// The world-2 platform built from its template, told its states by hand;
// its reports are counted.
class ExportOrderUITest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        GameData::SetCurrentWorldID(2);
        for (auto& [dock, factory] : GameData::Factories()) factory.Stage = 1;
        // The orders below name docks 1 to 3, so the world must have at least that many factories.
        ASSERT_GE(GameData::Factories().size(), 3u);
        // Instantiate looks the platform up by name, so the templates have to be registered before
        // it.
        StationPrefabs::Register();
        Create("World")->AddComponent<WorldObjects>();
        window = Create("Window")->AddComponent<CountingOrderWindow>();
        engine::GameObject* platform = engine::Resources::Instantiate("ExportOrderBuilding_w2");
        ASSERT_TRUE(platform);
        view = platform->GetComponent<ExportOrderUI>();
        ASSERT_TRUE(view);
        // Bound before Init, so a report made during Init would be counted too. The first test
        // starts from zero and so also shows that Init makes none.
        view->reportUIStateDone = engine::Bind(view, [this] { ++reports; });
        view->Init();
    }

    // Writes the model and raises no event. A view already in a state does not hear of it until
    // the next SetState or OnOrderChangeEvent.
    void Order(ExportOrderModel::DockAmountMap target, ExportOrderModel::DockAmountMap delivered = {}) {
        ExportOrderModel& order = GameData::ExportOrder();
        order.InProgress = true;
        order.OrderTarget = std::move(target);
        order.AmountAtStation = std::move(delivered);
    }
    int LitBoxes(const ExportOrderPileUI& pile) {
        int lit = 0;
        for (const auto& box : pile.boxes) lit += box->active ? 1 : 0;
        return lit;
    }
    // Reads the number the label is counting towards, not the digits on screen, so no test has to
    // wait for the count to finish. Without a label the result is empty, which matches no expected
    // percentage.
    std::string Label(const ExportOrderPileUI& pile) {
        const RisingNumbers* label = pile.fillRateDisplay.get();
        return label ? std::to_string(static_cast<int>(label->targetAmount())) : "";
    }

    ExportOrderUI* view = nullptr;
    CountingOrderWindow* window = nullptr;
    int reports = 0;
};

TEST_F(ExportOrderUITest, EachStateSetsItsLookAndRepeatsOnlyReport) {
    // One row is the complete look expected after entering a state. The rows form a sequence, and
    // each starts from what the previous one left behind.
    struct Row {
        State state;
        bool shown, fog, claim;
        Lock lock;
    };
    // WaitForUser after Locked keeps the fog and offers the unlock.
    const Row rows[] = {
        {State::Hidden, false, false, false, Lock::none},
        {State::Locked, true, true, false, Lock::locked},
        {State::WaitForUser, true, true, false, Lock::unlockable},
        {State::WaitForTimer, true, false, false, Lock::unlocked},
        {State::WaitForUser, true, false, false, Lock::unlocked},
        {State::Claim, true, false, true, Lock::unlocked},
    };
    int expected = 0;
    for (const Row& row : rows) {
        view->SetState(row.state, 0.5f);
        // No frame runs between SetState and this check, so these states must report within the
        // call itself, once each.
        EXPECT_EQ(reports, ++expected) << static_cast<int>(row.state);
        EXPECT_EQ(view->mainContent->activeSelf(), row.shown) << static_cast<int>(row.state);
        if (row.state != State::Hidden) { // Hidden leaves the lock as it is
            EXPECT_EQ(view->lockedPanel->currentState, row.lock) << static_cast<int>(row.state);
        }
        bool anyCloud = false;
        // One showing cloud is enough to count as fog, so a row without fog requires every cloud
        // to be off.
        for (const auto& cloud : view->fog) anyCloud |= cloud->animator->GetBool("show");
        EXPECT_EQ(anyCloud, row.fog) << static_cast<int>(row.state);
        EXPECT_EQ(view->claimBanner->GetBool("active"), row.claim) << static_cast<int>(row.state);
        EXPECT_EQ(view->claimParticles->isPlaying(), row.claim) << static_cast<int>(row.state);
    }
    // A repeat changes nothing and reports at once; out-of-range states are ignored.
    view->SetState(State::Claim, 0.5f);
    view->SetState(static_cast<State>(12), 0.5f);
    view->SetState(State::None, 0.5f);
    // Three calls, one more report: the repeated Claim accounts for it, and neither 12 nor None
    // may add another or replace the current state.
    EXPECT_EQ(reports, expected + 1);
    EXPECT_EQ(view->currentState, State::Claim);
}

TEST_F(ExportOrderUITest, ThreeDocksFlyThreeDronesAndReportEachStepAfterTheLast) {
    Order({{1, 10.0}, {2, 10.0}, {3, 10.0}});
    // Entering this state builds one pile and one drone for each ordered dock; the flight steps
    // below need them in place.
    view->SetState(State::WaitForCarrier, 0.5f);
    ASSERT_EQ(view->piles.size(), 3u);
    ASSERT_EQ(view->drones.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const engine::Vec3 at = view->piles[static_cast<size_t>(i)]->transform()->localPosition();
        const engine::Vec3 slot = view->pilePositions[static_cast<size_t>(i)]->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, slot.x);
        EXPECT_FLOAT_EQ(at.y, slot.y);
        EXPECT_TRUE(view->piles[static_cast<size_t>(i)]->mainContainer->activeSelf());
    }
    EXPECT_EQ(reports, 1);

    // The steps run in the handler's order because each begins where the last one ended: a drone
    // has to reach its pile before it can load it, and load it before flying off.
    const std::pair<State, float> steps[] = {{State::PlatformFlyingTo, 5.0f},
                                             {State::PlatformLoading, 2.0f},
                                             {State::PlatformFlyingAway, 4.0f}};
    for (const auto& [state, seconds] : steps) {
        const int before = reports;
        view->SetState(state, seconds);
        // Brackets the end of the step. For 5 seconds there is no report at 4.4 and exactly one at
        // 5.1, so three drones together must give a single report, not one each.
        RunFor(seconds - 0.6);
        EXPECT_EQ(reports, before) << static_cast<int>(state);
        RunFor(0.7);
        EXPECT_EQ(reports, before + 1) << static_cast<int>(state);
        if (state == State::PlatformFlyingTo) {
            const engine::Vec3 drone = view->drones[0]->transform()->position();
            // The drone's position is compared with the pickup point in the plane only; 0.05
            // allows for the last bit of movement.
            const engine::Vec3 pickup = view->piles[0]->DronePickupPosition();
            EXPECT_NEAR(drone.x, pickup.x, 0.05);
            EXPECT_NEAR(drone.y, pickup.y, 0.05);
        }
        if (state == State::PlatformLoading) {
            // The pile travels under its drone with its rope, its label hidden.
            EXPECT_EQ(view->piles[1]->transform()->parent(), view->drones[1]->PilesPanel->transform());
            EXPECT_TRUE(view->piles[1]->rope->activeSelf());
            EXPECT_FALSE(view->piles[1]->fillRateDisplay->gameObject()->activeSelf());
        }
    }

    // At the claim the piles wait hidden at their places, the drones at their starts.
    view->SetState(State::Claim, 0.5f);
    // Loading had moved the pile under its drone. It has to be back under the platform's own
    // panel, or it would stay attached to the drone.
    EXPECT_EQ(view->piles[0]->transform()->parent(), view->pilesPanel->transform());
    EXPECT_FALSE(view->piles[0]->mainContainer->activeSelf());
    EXPECT_EQ(LitBoxes(*view->piles[0]), 0);
}

TEST_F(ExportOrderUITest, PilesServeTheOrderedDocksEvenWithAGap) {
    // Docks 1 and 3: pile 2 is dock 3's, with its box and its progress.
    Order({{1, 10.0}, {3, 40.0}});
    // Set before the state is entered, so that the box sprite chosen there is the one for stage 2.
    GameData::Factories().at(3).Stage = 2;
    view->SetState(State::WaitForCarrier, 0.5f);
    ASSERT_EQ(view->piles.size(), 2u);
    // A pile's index is its place in this list, not its dock number minus one: index 1 is dock 3
    // here.
    EXPECT_EQ(view->orderedDocks, (std::vector<int>{1, 3}));
    const engine::Sprite* dock3 = SpriteLoader::GetSpriteByName(FactoryCatalog::GetBoxSpriteMain(2, 3, 2));
    const auto* box = view->piles[1]->boxes.front()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(box->sprite, dock3);

    // Entering shows 0 %; the next delivery shows the real share.
    GameData::ExportOrder().AmountAtStation = {{1, 10.0}, {3, 10.0}};
    // The model has changed but no event has been raised, so the label still holds the 0 it got on
    // entering.
    EXPECT_EQ(Label(*view->piles[1]), "0");
    ExportOrderHandler::OnOrderChangeEvent.Raise();
    EXPECT_EQ(Label(*view->piles[0]), "100");
    // 10 of 40 delivered is 25 %. Divided by dock 1's target of 10 it would read 100, so this also
    // catches a mix-up of docks.
    EXPECT_EQ(Label(*view->piles[1]), "25");
}

TEST_F(ExportOrderUITest, PercentIsWholeAndRoundedDown) {
    // Rounding down keeps 100 for a finished dock: 0.999 gives 99. Shares outside 0 to 1 are
    // clamped. NaN must be caught before the conversion, since turning it into an int is undefined
    // in C++.
    const std::pair<float, int> cases[] = {{0.0f, 0},
                                           {0.255f, 25},
                                           {0.999f, 99},
                                           {1.0f, 100},
                                           {1.5f, 100},
                                           {-0.2f, 0},
                                           {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [rate, percent] : cases) EXPECT_EQ(ExportOrderPileUI::Percent(rate), percent) << rate;
}

TEST_F(ExportOrderUITest, TapsOpenTheWindowOnlyOnceUnlocked) {
    view->SetState(State::Locked, 0.5f);
    view->OnClick();
    // Longer than the half-second delay of an unlocking tap, so a delayed opening would show up
    // here as well.
    RunFor(1.0);
    EXPECT_EQ(window->opens, 0);

    // The first tap after the lock plays the unlock and opens half a second later.
    view->SetState(State::WaitForUser, 0.5f);
    view->OnClick();
    // The lock changes with the tap itself; only the window waits.
    EXPECT_EQ(view->lockedPanel->currentState, Lock::unlocked);
    // Together with the 0.2 seconds that follow, this brackets the delay: closed at 0.4, open at
    // 0.6.
    RunFor(0.4);
    EXPECT_EQ(window->opens, 0);
    RunFor(0.2);
    EXPECT_EQ(window->opens, 1);
    // Once unlocked, a tap opens the window at once, with no frame in between.
    view->OnClick();
    EXPECT_EQ(window->opens, 2);
}

TEST_F(ExportOrderUITest, AnotherNumberOfDocksRebuildsPilesAndDrones) {
    Order({{1, 10.0}, {2, 10.0}});
    view->SetState(State::WaitForCarrier, 0.5f);
    ASSERT_EQ(view->drones.size(), 2u);
    Order({{1, 10.0}, {2, 10.0}, {3, 10.0}});
    // The rebuild follows the number of docks and not a particular state, so going straight to
    // Claim must also replace the two piles and drones with three.
    view->SetState(State::Claim, 0.5f);
    EXPECT_EQ(view->piles.size(), 3u);
    EXPECT_EQ(view->drones.size(), 3u);
    // Holds the number of docks the present piles and drones were built for.
    EXPECT_EQ(view->amountDocksPersist, 3);
}

TEST_F(ExportOrderUITest, DroneStepsWithoutDronesStillEndAfterTheirTime) {
    // An order without docks: no drones, yet the handler is not left waiting.
    Order({});
    view->SetState(State::WaitForCarrier, 0.5f);
    view->SetState(State::PlatformFlyingTo, 5.0f);
    // One report is from WaitForCarrier, which ends at once. The flight must not report yet, even
    // though nothing is there to fly.
    EXPECT_EQ(reports, 1);
    RunFor(5.1);
    EXPECT_EQ(reports, 2);
}

} // namespace
} // namespace vellora
