/*
 * Drives a FactoryHandler frame by frame through its two states, Wait and Produce, and checks the
 * record, the view and the event it touches. The fixture builds a factory for dock 1 of world 1
 * and steps simulated time at 64 frames a second, so cycle ends can be pinned to one frame. A
 * cycle moves InputCoins of the shared FactoryModel to OutputCoins and, multiplied by the product
 * price, to OutputMultCoins. Stage and level purchases charge the shared coins, and tests set
 * coins and stages directly to reach the edge they need.
 */
#include <gtest/gtest.h>

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/world/WorldObjects.h"
#include "services/ReportingEventsManager.h"
#include "engine/scene/Animator.h"
#include "stations/factory/FactoryAnimationUI.h"
#include "stations/factory/FactoryUI.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "stations/parts/LevelButtonUI.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using State = FactoryHandler::State;

class FactoryHandlerTest : public test::GameStateTest {
protected:
    // The base set-up runs first, then the view is given its parts, then the handler is added and
    // registered. Handler and view are registered under dock 1, the dock that Init also receives,
    // and the numbers have to agree.
    void SetUp() override {
        GameStateTest::SetUp();
        registry = Create("World")->AddComponent<WorldObjects>();
        engine::GameObject* building = Create("Factory");
        view = building->AddComponent<FactoryUI>();
        view->levelButton = Create("LevelButton", building->transform())->AddComponent<LevelButtonUI>();
        engine::GameObject* machineObject = Create("Machine", building->transform());
        machine = machineObject->AddComponent<FactoryAnimationUI>();
        machine->animator = machineObject->AddComponent<engine::Animator>();
        view->animations.emplace_back(machine);
        // One extension for each stage of this dock's ladder, 0 to 3, so that a stage can serve as
        // an index.
        for (int stage = 0; stage <= 3; ++stage)
            view->visualExtensions.emplace_back(Create("Extension" + std::to_string(stage), building->transform())
                                                    ->AddComponent<ObjectSwitcherHelper>());
        handler = building->AddComponent<FactoryHandler>();
        registry->SetFactoryHandler(1, handler);
        registry->SetFactoryUI(1, view);
        handler->Init(1, 1);
        // The event is static, shared by all handlers, so stageUps would also count a purchase
        // made through another handler.
        FactoryHandler::OnStageUp.Add(view, [this] { ++stageUps; });
    }

    // Looked up anew on each call in the current world, so after a change of world it refers to
    // another record.
    FactoryModel& Factory() { return GameData::Factories().at(1); }
    bool Running() const { return machine->animator->GetBool("running"); }

    WorldObjects* registry = nullptr;
    FactoryUI* view = nullptr;
    FactoryAnimationUI* machine = nullptr;
    FactoryHandler* handler = nullptr;
    int stageUps = 0;
};

TEST_F(FactoryHandlerTest, LockedFactoryNeitherRunsNorConsumes) {
    // Stage stays 0, which means locked. The 20 s below would be enough for three full day cycles,
    // so an untouched input shows that none took place.
    Factory().InputCoins = 40.0;
    RunFor(20.0);
    EXPECT_EQ(handler->CurrentState, State::Wait);
    EXPECT_EQ(Factory().InputCoins, 40.0);
    EXPECT_EQ(Factory().OutputCoins, 0.0);
    EXPECT_EQ(view->levelButton->fill1, 0.0f);
    EXPECT_FALSE(Running());
}

TEST_F(FactoryHandlerTest, CycleTurnsAtMostTheInputIntoValuedProducts) {
    Factory().Stage = 1; // "Banana Shake" at 2
    // Less than one cycle can process, so the cycle must take exactly what is there and leave 0,
    // not a negative rest.
    const double input = Factory().OutputBoosted() * 0.4;
    Factory().InputCoins = input;

    Step(); // Wait lasts one frame when input waits
    EXPECT_EQ(handler->CurrentState, State::Produce);
    EXPECT_TRUE(Running());
    // 320 frames of 1/64 s add up to exactly 5 s, without rounding since 1/64 is a power of two.
    // The cycle ends when the elapsed time exceeds 5 s, so one further frame is needed.
    Step(320); // exactly 5 s in Produce: the threshold is strict
    EXPECT_EQ(handler->CurrentState, State::Produce);
    EXPECT_EQ(Factory().OutputCoins, 0.0);
    EXPECT_NEAR(view->levelButton->fill1, 1.0f, 1e-6f);

    Step();
    EXPECT_EQ(handler->CurrentState, State::Wait);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Factory().InputCoins, 0.0);
    EXPECT_EQ(Factory().OutputCoins, input);
    EXPECT_EQ(Factory().OutputMultCoins, input * 2.0);
    EXPECT_EQ(view->levelButton->fill1, 0.0f);

    // Without input the factory waits.
    RunFor(10.0);
    EXPECT_EQ(handler->CurrentState, State::Wait);

    // A large pile takes a cycle's output at a time, priced at the stage it was made at.
    Factory().InputCoins = Factory().OutputBoosted() * 1.5;
    // One frame in Wait and 321 in Produce take about 5.03 s, so 5.1 s completes one cycle and
    // begins the next. The remaining half output is still in InputCoins afterwards, because input
    // is deducted at the end of a cycle.
    RunFor(5.1);
    // Raised only after the cycle is done: the coins already made must keep the factor 2 of stage
    // 1 and not take on the 5 of stage 2.
    Factory().Stage = 2;
    EXPECT_NEAR(Factory().InputCoins, Factory().OutputBoosted() * 0.5, 1e-6 * Factory().OutputBoosted());
    EXPECT_NEAR(Factory().OutputMultCoins, (input + Factory().OutputBoosted()) * 2.0, 1e-6 * Factory().OutputBoosted());
}

TEST_F(FactoryHandlerTest, CycleLengthIsFixedWhenTheCycleStarts) {
    Factory().Stage = 1;
    // Enough for three cycles, so the second one, at night, has input to work on.
    Factory().InputCoins = Factory().OutputBoosted() * 3.0;
    Step(); // a day cycle starts
    RunFor(2.0);
    DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::Night;
    // Together with the 128 frames of the 2 s above this makes 321 frames in Produce. Were the
    // length read again during the cycle, night would stretch it to 10 s and nothing would be
    // finished yet.
    Step(3 * 64 + 1); // 5 s and a frame in Produce
    const double afterFirst = Factory().OutputCoins;
    EXPECT_GT(afterFirst, 0.0);

    Step(); // the next cycle starts at night: 10 s
    // 640 frames are exactly 10 s, which again does not pass the strict threshold; the single
    // frame after it does.
    Step(640);
    EXPECT_EQ(Factory().OutputCoins, afterFirst);
    Step();
    EXPECT_GT(Factory().OutputCoins, afterFirst);
}

TEST_F(FactoryHandlerTest, WorkedPrices) {
    const struct {
        int world, dock, stage;
        double cost;
        double tolerance; // relative
    } rows[] = {
        {1, 1, 0, 5e8, 0.0}, {2, 1, 0, 1e12, 0.0}, {1, 1, 1, 3.44e12, 0.005}, // (5 * 2^0.86)^11 * 100
    };
    for (const auto& r : rows) {
        // The world has to change before the record is fetched, since Factories() refers to the
        // current world. Init then points the same handler at the new world and dock.
        GameData::SetCurrentWorldID(r.world);
        handler->Init(r.world, r.dock);
        GameData::Factories().at(r.dock).Stage = r.stage;
        EXPECT_NEAR(handler->UnlockCost(), r.cost, r.cost * r.tolerance) << r.world << r.dock << r.stage;
    }
}

TEST_F(FactoryHandlerTest, StageUpChargesAndUnlocksAndRefusesAtTheTop) {
    EXPECT_FALSE(handler->CanStageUp());
    // The event is raised even when the purchase fails, so listeners cannot take it as proof of a
    // new stage. That is why stageUps reaches 3 in this test with one successful purchase.
    handler->UnlockNextStage(); // cannot pay: nothing but the event
    EXPECT_EQ(Factory().Stage, 0);
    EXPECT_EQ(stageUps, 1);

    // The price of the first stage plus 7, so that the rest of 7 shows the exact charge.
    GameData::SetCoins(5e8 + 7.0);
    EXPECT_TRUE(handler->CanStageUp());
    handler->UnlockNextStage();
    EXPECT_EQ(Factory().Stage, 1);
    EXPECT_EQ(GameData::Coins(), 7.0);
    EXPECT_EQ(stageUps, 2);
    EXPECT_EQ(view->currentVisualExtensionLevel, 1);
    EXPECT_NEAR(handler->UnlockCost(), 3.44e12, 3.44e12 * 0.005);
    EXPECT_EQ(handler->NextProductPrice(), 5.0);

    // At the top of the ladder the purchase is refused, not charged past it.
    Factory().Stage = handler->MaxStage();
    GameData::SetCoins(1e300);
    EXPECT_FALSE(handler->CanStageUp());
    handler->UnlockNextStage();
    EXPECT_EQ(Factory().Stage, 3);
    EXPECT_EQ(GameData::Coins(), 1e300);
    EXPECT_EQ(stageUps, 3);
    // Refused: the looks were not refreshed to the top stage.
    EXPECT_EQ(view->currentVisualExtensionLevel, 1);
}

TEST_F(FactoryHandlerTest, LevelPurchases) {
    const int level = Factory().Level;
    handler->LevelUp(-2); // ignored
    EXPECT_EQ(Factory().Level, level);

    // Nothing to pay: (Level, 0, 0).
    EXPECT_EQ(handler->MaxAffordableLevel(), (LevelPurchase::Affordable{level, 0, 0.0}));
    handler->LevelUp(0); // costs 0 and goes through
    EXPECT_EQ(Factory().Level, level);

    const double two = handler->NextXCost(2);
    // The price of a level is looked up under the level being reached, so two levels from the
    // current one cost the entries for level + 1 and level + 2.
    EXPECT_DOUBLE_EQ(two,
                     GameBalancing::GetFactoryCost(1, 1, level + 1) + GameBalancing::GetFactoryCost(1, 1, level + 2));
    GameData::SetCoins(two);
    EXPECT_EQ(handler->MaxAffordableLevel(), (LevelPurchase::Affordable{level + 2, 2, two}));
    // A purchase is all or nothing: with coins for two levels, asking for three buys none.
    handler->LevelUp(3); // cannot pay three
    EXPECT_EQ(Factory().Level, level);
    handler->LevelUp(2);
    EXPECT_EQ(Factory().Level, level + 2);
    EXPECT_EQ(GameData::Coins(), 0.0);

    // The greedy purchase stops at the next level step.
    GameData::SetCoins(1e300);
    // Read after the purchase above, at the new level. With 1e300 coins it is this step, not
    // money, that limits the purchase.
    const int step = GameBalancing::GetFactoryLevelBoost(1, 1, Factory().Level).NextStepLevel;
    EXPECT_EQ(handler->MaxAffordableLevel().level, step);
    EXPECT_TRUE(handler->CanBuyLevelUpMax());
}

TEST_F(FactoryHandlerTest, RunsWithoutItsViewAndStopsAtTheWorldReset) {
    engine::GameObject* bare = Create("Bare factory");
    // This handler sits on an object without a FactoryUI and serves dock 2, for which no view was
    // registered. Production and both purchase calls must work regardless.
    auto* lone = bare->AddComponent<FactoryHandler>();
    GameData::Factories().at(2).Stage = 1;
    GameData::Factories().at(2).InputCoins = 1.0;
    lone->Init(1, 2);
    RunFor(5.1);
    EXPECT_EQ(GameData::Factories().at(2).OutputCoins, 1.0);
    lone->UnlockNextStage();
    lone->LevelUp(0);

    // The event reaches both handlers, with or without a view, and disables them.
    InitGame::OnGlobalWorldResetEvent.Raise();
    EXPECT_FALSE(lone->enabled());
    EXPECT_FALSE(handler->enabled());
}

} // namespace
} // namespace vellora
