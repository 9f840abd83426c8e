/*
 * Drives the export station through Wait, Start, Load, Send and Arrive and checks what happens to
 * goods and coins on the way. Carriers fill a pile that holds an amount and a value; entering Load
 * moves up to one capacity of it onto the ship, and the end of Send pays the value out. A state
 * ends when its time is over and the view has reported, and a new trip needs goods plus a tap or a
 * manager. Tests set the world and the save, call Build, and then step; the balance, the model's
 * fields and the calls recorded by the view show the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/boot/InitGameObjectManager.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostManager.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "services/AppsFlyerHelper.h"
#include "services/ReportingEventsManager.h"
#include "presentation/movers/BasicShipMovementHandler.h"
#include "production/world/WorldObjects.h"
#include "stations/export/ExportShipUI.h"
#include "stations/export/ExportUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "support/GameStateTest.h"
#include "support/RecordingAttribution.h"

namespace vellora {
namespace {

using S = ExportHandlerState;
using Mode = ViewReportMode;

class ExportStationTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Has to come before Build creates the view, because Count and several tests read
        // view->calls.
        StateReporter::defaults.recordCalls = true;
    }

    // The station as the world builder leaves it: the export ship
    // registered, view and handler on one object, Init, then the end of the
    // world build. AtOnce gives a ship without its mover, which is over
    // with every state at once; AfterDuration and ByHand one that sails.
    ExportHandler* Build(Mode mode, bool withView = true) {
        registry = Create("World")->AddComponent<WorldObjects>();
        // The ship is shown (and sails) once a carrier has brought goods here.
        if (mode != Mode::AtOnce) data().Statistics.CarrierPicksCountE = 1;
        engine::GameObject* shipObject = Create("ExportShip");
        ship = shipObject->AddComponent<ExportShipUI>();
        if (mode != Mode::AtOnce) shipObject->AddComponent<BasicShipMovementHandler>();
        registry->SetExportShipUI(ship);
        engine::GameObject* go = Create("ExportStation");
        // From here on AfterDuration and ByHand are the same station. A test that wants to report
        // by hand has to cut the ship's callback itself.
        if (withView) {
            view = go->AddComponent<ExportUI>();
            view->levelButton = Create("ExportLevelButton")->AddComponent<LevelButtonUI>();
            registry->SetExportUI(view);
        }
        handler = go->AddComponent<ExportHandler>();
        // Uses the current world, so a test for another world must set it before calling Build.
        // Building again replaces the pointers kept in the fixture.
        handler->Init(GameData::CurrentWorldID());
        InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
        return handler;
    }

    static ExportModel& Export() { return GameData::Export(); }

    // What a carrier's export leg drops on the pile.
    static void Drop(double goods, double value) {
        // Amount and value are kept apart, and their quotient is the price of one good: 30 goods
        // worth 90 sell at 3 each.
        Export().StationCoins += goods;
        Export().StationMultCoins += value;
    }

    // An owned champion of the current play mode with an economy factor of 1.
    void Assign(int id, int level) {
        // The model refers to the champion by id, so the champion has to be in the inventory too;
        // an id that is not owned counts as none. The factor of 1 keeps its economy boost out of
        // the expected numbers.
        ChampionModel c(id, level, 1, 0);
        c.EconomyFactor = 1.0f;
        data().Inventory.Champions.insert_or_assign(id, c);
        Export().AssignedChampionID = id;
    }

    // Returns false when the state is not reached within maxFrames, 60 s by default, so callers
    // wrap it in ASSERT_TRUE.
    bool StepUntilState(S state, int maxFrames = 64 * 60) {
        return StepUntil([&] { return handler->CurrentState() == state; }, maxFrames);
    }

    // Counts how often the view was told to enter the state, not the frames spent there. Needs a
    // station built with its view.
    int Count(S state) const {
        int n = 0;
        for (const auto& call : view->calls) n += call.state == state;
        return n;
    }

    WorldObjects* registry = nullptr;
    ExportShipUI* ship = nullptr;
    ExportHandler* handler = nullptr;
    ExportUI* view = nullptr;
};

TEST_F(ExportStationTest, TappedTripTakesTheLoadAtOnceAndPaysWhenTheShipHasSailed) {
    BoostManager::ProcessDoubleBoostAd(); // coin boost 2
    Create("Attribution")->AddComponent<AppsFlyerHelper>();
    const auto attribution = test::RecordingAttribution::Install();
    Build(Mode::AfterDuration);
    const double capacity = Export().OutputBoosted();
    // Measuring in fiftieths of the capacity keeps the numbers readable whatever the balancing
    // says: 30 units are 60 percent of a load and fit in one trip.
    const double k = capacity / 50.0;
    Drop(30 * k, 90 * k);
    const double coins = GameData::Coins();
    int progressEvents = 0;
    ProgressLockCatalog::OnProgressEvent.Add(handler, [&] { ++progressEvents; });
    Step();
    EXPECT_EQ(handler->CurrentState(), S::Wait); // not managed: only a tap starts it

    handler->TriggerManually();
    EXPECT_EQ(progressEvents, 1);
    EXPECT_EQ(handler->CurrentState(), S::Start);
    Step();
    EXPECT_EQ(handler->CurrentState(), S::Load);
    // The move happens on entering Load, so goods that arrive later stay on the pile for the next
    // trip.
    EXPECT_DOUBLE_EQ(Export().ShipCoins, 30 * k);
    EXPECT_DOUBLE_EQ(Export().ShipMultCoins, 90 * k);
    EXPECT_EQ(Export().StationCoins, 0.0);
    EXPECT_EQ(Export().StationMultCoins, 0.0);
    // A tap under way changes nothing but still tells the gates.
    handler->TriggerManually();
    EXPECT_EQ(handler->CurrentState(), S::Load);
    EXPECT_EQ(progressEvents, 2);

    // Early game: Load 1.4 s and Send 3.5 s; nothing is paid before Send ends.
    RunFor(4.8);
    EXPECT_EQ(handler->CurrentState(), S::Send);
    EXPECT_EQ(GameData::Coins(), coins);
    EXPECT_GT(view->levelButton->fill1, 0.3f);
    // Load and Send together last 1.4 + 3.5 = 4.9 s. At 4.8 s the ship is still sailing, and at
    // 5.05 s it has been paid.
    RunFor(0.25);
    EXPECT_EQ(handler->CurrentState(), S::Arrive);
    // The value on board is paid, not the amount, and the ad boost doubles it: 90 units become
    // 180.
    EXPECT_DOUBLE_EQ(GameData::Coins() - coins, 90 * k * 2);
    EXPECT_EQ(Export().ShipCoins, 0.0);
    EXPECT_EQ(Export().ShipMultCoins, 0.0);
    EXPECT_EQ(attribution->Count("tutorial"), 1);
    // The first pay ends the early game, so the way back takes its full 5 s.
    EXPECT_EQ(view->calls.back(), (ExportUI::Call{S::Arrive, 5.0f}));

    ASSERT_TRUE(StepUntilState(S::Wait));
    // The view put itself into the first Wait; the handler told it the rest.
    EXPECT_EQ(view->calls,
              (std::vector<ExportUI::Call>{
                  {S::Start, 0.0f}, {S::Load, 1.4f}, {S::Send, 3.5f}, {S::Arrive, 5.0f}, {S::Wait, 0.0f}}));
    // Back in Wait the progress and the badge start again from zero.
    EXPECT_EQ(handler->Progress(), 0.0f);
    EXPECT_EQ(view->levelButton->fill1, 0.0f);
}

// When the pile is larger than the ship, value leaves in proportion to the goods: 50 of 80 goods
// take 50 / 80 of 240 = 150 and leave 30 goods worth 90. The price per good stays at 3 on both
// sides.
TEST_F(ExportStationTest, LoadsTakeUpToTheCapacityWithTheirShareOfTheValue) {
    Build(Mode::AtOnce);
    const double k = Export().OutputBoosted() / 50.0;
    struct Case {
        double pile, pileValue, ship, shipValue;             // before, in units of capacity / 50
        double takenGoods, takenValue, leftGoods, leftValue; // the ship's load, what stays
    };
    const Case cases[] = {
        {30, 90, 0, 0, 30, 90, 0, 0},
        {80, 240, 0, 0, 50, 150, 30, 90},
        // A load saved on the ship sails with the next one.
        {30, 90, 10, 20, 40, 110, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pile);
        // Writes the model directly, which works because the handler rests in Wait at the start of
        // each case.
        Export().StationCoins = c.pile * k;
        Export().StationMultCoins = c.pileValue * k;
        Export().ShipCoins = c.ship * k;
        Export().ShipMultCoins = c.shipValue * k;
        const double coins = GameData::Coins();
        handler->TriggerManually();
        // One step takes the ship from Start to Load, since the moverless ship reports at once.
        // The load is then on board.
        Step();
        EXPECT_DOUBLE_EQ(Export().ShipCoins, c.takenGoods * k);
        EXPECT_DOUBLE_EQ(Export().ShipMultCoins, c.takenValue * k);
        // What remains comes from a subtraction and may carry rounding, so it is compared with a
        // small margin.
        EXPECT_NEAR(Export().StationCoins, c.leftGoods * k, 1e-9 * k);
        EXPECT_NEAR(Export().StationMultCoins, c.leftValue * k, 1e-9 * k);
        ASSERT_TRUE(StepUntilState(S::Arrive));
        EXPECT_DOUBLE_EQ(GameData::Coins() - coins, c.takenValue * k);
        // A tap starts a trip from Wait alone, so the next case has to find the handler there.
        // Goods left on the pile do not start one, as this station has no manager.
        ASSERT_TRUE(StepUntilState(S::Wait));
    }
}

// Checks that goods and value are conserved over many trips: what lies on the pile, what is on
// board and what was paid must add up to what was dropped.
TEST_F(ExportStationTest, ManagedShipSailsWhileThereAreGoodsAndLosesNone) {
    BoostManager::ProcessDoubleBoostAd();
    Export().AutoPurchased = true;
    Assign(5, 1);
    Build(Mode::AfterDuration);
    ASSERT_TRUE(Export().Managed());
    const double capacity = Export().OutputBoosted();
    const double coins = GameData::Coins();
    double droppedGoods = 0, droppedValue = 0;
    // A carrier drops 0.4 loads worth 2.5 a good every 3 s for three minutes.
    for (int drop = 0; drop < 60; ++drop) {
        // 0.4 loads every 3 s are 1.6 loads per 12 s trip, more than one ship can carry, so the
        // pile grows. A value of one capacity for 0.4 capacities of goods is 1 / 0.4 = 2.5 a good.
        Drop(0.4 * capacity, capacity);
        droppedGoods += 0.4 * capacity;
        droppedValue += capacity;
        RunFor(3.0);
        EXPECT_LE(Export().ShipCoins, capacity * (1 + 1e-12));
    }
    // Dividing by 2 takes the coin boost out again. Goods already sold are no longer in the model,
    // so their number is worked back from the price.
    const double paidValue = (GameData::Coins() - coins) / 2;
    const double shippedGoods = paidValue / 2.5;
    EXPECT_NEAR(Export().StationCoins + Export().ShipCoins + shippedGoods, droppedGoods, 1e-9 * droppedGoods);
    EXPECT_NEAR(Export().StationMultCoins + Export().ShipMultCoins + paidValue, droppedValue, 1e-9 * droppedValue);
    // Full loads every trip of about 12 s once the pile outgrows the ship.
    EXPECT_GE(Count(S::Send), 13);
    EXPECT_NE(handler->CurrentState(), S::Wait);
}

TEST_F(ExportStationTest, StatesWaitForTheShipToReport) {
    Export().AutoPurchased = true;
    Assign(5, 1);
    Build(Mode::ByHand);
    Drop(10, 10);
    ASSERT_TRUE(StepUntilState(S::Send));
    // Until the ship answers, the handler stays in Send.
    ship->reportDone = {};
    const double coins = GameData::Coins();
    RunFor(10);
    EXPECT_EQ(handler->CurrentState(), S::Send);
    EXPECT_EQ(GameData::Coins(), coins);
    view->ReportStateDone();
    // The report just sets the state free; the handler acts on it, and pays, in its next frame.
    Step();
    EXPECT_EQ(handler->CurrentState(), S::Arrive);
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + 10);
}

TEST_F(ExportStationTest, StepTimesByDaylightAndEarlyGame) {
    struct Case {
        int world;
        double totalCoins;
        DaylightManager::DaylightMode daylight;
        float load, send, arrive, trip;
    };
    using D = DaylightManager::DaylightMode;
    const Case cases[] = {
        {1, 100, D::Day, 1.4f, 3.5f, 3.5f, 12}, {1, 101, D::Day, 2, 5, 5, 12},  {1, 101, D::Night, 4, 10, 10, 24},
        {1, 100, D::Night, 2.8f, 7, 7, 24},     {2, 100, D::Dusk, 2, 5, 5, 12}, {3, 0, D::Night, 4, 10, 10, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world * 1000 + c.totalCoins);
        // Export() belongs to the current world, so the world has to be chosen before the model is
        // asked.
        GameData::SetCurrentWorldID(c.world);
        data().TotalCoins = c.totalCoins;
        DaylightManager::CurrentDaylight = c.daylight;
        EXPECT_FLOAT_EQ(ExportHandler::TimePerState(S::Load), c.load);
        EXPECT_FLOAT_EQ(ExportHandler::TimePerState(S::Send), c.send);
        EXPECT_FLOAT_EQ(ExportHandler::TimePerState(S::Arrive), c.arrive);
        EXPECT_EQ(ExportHandler::TimePerState(S::Wait), 0.0f);
        EXPECT_EQ(ExportHandler::TimePerState(S::Start), 0.0f);
        EXPECT_EQ(Export().TotalTime(), c.trip);
        EXPECT_EQ(Export().TotalTimeRaw(), 12.0f);
    }
}

TEST_F(ExportStationTest, LevelPurchases) {
    Build(Mode::AtOnce);
    int levelUps = 0, coinEvents = 0;
    ExportHandler::OnLevelUp.Add(handler, [&] { ++levelUps; });
    CurrencyManager::OnCoinsChangedEvent.Add(handler, [&] { ++coinEvents; });
    // From level 1, three levels mean reaching 2, 3 and 4, and the price is the sum of those
    // three.
    const double three =
        GameBalancing::GetExportCost(1, 2) + GameBalancing::GetExportCost(1, 3) + GameBalancing::GetExportCost(1, 4);
    EXPECT_DOUBLE_EQ(handler->NextXCost(3), three);
    EXPECT_EQ(handler->NextCost(), GameBalancing::GetExportCost(1, 2));

    GameData::SetCoins(three - 0.01);
    // A cent short of three levels buys none, although two would be affordable; the smaller count
    // is left to MaxAffordableLevel.
    handler->LevelUp(3);
    EXPECT_EQ(Export().Level, 1);
    // Two affordable levels are still too few for the max button, while the 21 further down enable
    // it.
    EXPECT_FALSE(handler->CanBuyLevelUpMax());
    EXPECT_TRUE(handler->CanBuyLevelUpSingle());
    EXPECT_EQ(handler->MaxAffordableLevel(), (LevelPurchase::Affordable{3, 2, handler->NextXCost(2)}));

    GameData::SetCoins(three);
    handler->LevelUp(3);
    EXPECT_EQ(Export().Level, 4);
    EXPECT_EQ(GameData::Coins(), 0.0);
    // Both events fire once per purchase, not once per level. The count also shows that SetCoins
    // raises no coin event.
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(handler->MaxAffordableLevel(), (LevelPurchase::Affordable{4, 0, 0.0}));

    // Negative counts are ignored; zero goes through and pays nothing.
    GameData::SetCoins(1e30);
    handler->LevelUp(-2);
    EXPECT_EQ(Export().Level, 4);
    EXPECT_EQ(coinEvents, 1);
    handler->LevelUp(0);
    EXPECT_EQ(Export().Level, 4);
    EXPECT_EQ(GameData::Coins(), 1e30);
    // The zero purchase raised the coin event without changing the balance, unlike the negative
    // one, which left the count at 1.
    EXPECT_EQ(coinEvents, 2);

    // Greedy buying stops at the next level step, 25.
    EXPECT_TRUE(handler->CanBuyLevelUpMax());
    // 25 - 4 = 21 levels.
    EXPECT_EQ(handler->MaxAffordableLevel(), (LevelPurchase::Affordable{25, 21, handler->NextXCost(21)}));
}

TEST_F(ExportStationTest, ManagerPriceAndAutomation) {
    const struct {
        int world;
        double price;
        int levelNeeded;
    } cases[] = {{1, 1000, 1}, {2, 2000, 10}, {3, 3000, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        GameData::SetCurrentWorldID(c.world);
        // Built anew for each world, because the handler takes its world in Init.
        Build(Mode::AtOnce);
        EXPECT_EQ(handler->ManagerCost(), c.price);
        GameData::SetCoins(c.price - 1);
        handler->UnlockManager();
        EXPECT_FALSE(Export().AutoPurchased);
        GameData::SetCoins(c.price);
        handler->UnlockManager();
        EXPECT_TRUE(Export().AutoPurchased);
        EXPECT_EQ(GameData::Coins(), 0.0);
        // A second purchase would only pay again.
        GameData::SetCoins(c.price);
        // The price is on hand again, so the balance left untouched shows that a manager already
        // owned is not sold twice.
        handler->UnlockManager();
        EXPECT_EQ(GameData::Coins(), c.price);

        EXPECT_EQ(Export().ChampionLevelNeededForAutomation(), c.levelNeeded);
        EXPECT_FALSE(Export().Managed()); // no champion yet
        Assign(7, c.levelNeeded);
        EXPECT_EQ(Export().AssignedChampionLevel(), c.levelNeeded);
        EXPECT_TRUE(Export().Managed());
        // Managed() reads the champion's present level, so falling one below the requirement ends
        // the automation without a new assignment.
        data().Inventory.Champions.at(7).Level = c.levelNeeded - 1;
        EXPECT_FALSE(Export().Managed());
    }
}

TEST_F(ExportStationTest, CapacityAndItsBoosts) {
    Build(Mode::AtOnce);
    const double raw = GameBalancing::GetExportOutput(1, 1);
    EXPECT_EQ(Export().OutputRaw(), raw);
    EXPECT_EQ(Export().OutputBoosted(), raw);
    EXPECT_EQ(Export().ChampionEconomyBoost(), 1.0);
    ChampionModel champion(3, 4, 1, 2);
    champion.EconomyFactor = 1.5f;
    data().Inventory.Champions.insert_or_assign(3, champion);
    Export().AssignedChampionID = 3;
    BoostManager::UseBottleneckBoost("BottleneckExport");
    // (2 * 0.5 + 1) = 2 from the champion's last argument, times level 4, times economy factor
    // 1.5, times 10 for the bottleneck boost: 120 in all.
    const double boost = (2 * 0.5 + 1) * 4 * 1.5 * 10;
    EXPECT_DOUBLE_EQ(handler->OutputBoosted(), raw * boost);
    // One load per trip, spread over the 12 s of a day trip.
    EXPECT_DOUBLE_EQ(handler->OutputBoostedPerSecond(), raw * boost / 12);
    EXPECT_DOUBLE_EQ(handler->NextXBoostedOutput(2), GameBalancing::GetExportOutput(1, 3) * boost);
    // An id that is not owned counts as no champion.
    Export().AssignedChampionID = 99;
    EXPECT_EQ(Export().AssignedChampionLevel(), 0);
    // The champion's share of the boost is gone, and the factor 10 of the bottleneck boost
    // remains.
    EXPECT_DOUBLE_EQ(handler->OutputBoosted(), raw * 10);
}

TEST_F(ExportStationTest, AverageProductPriceOfTheUnlockedFactories) {
    Build(Mode::AtOnce);
    EXPECT_EQ(handler->AmountToCoinMultiplierSim(), 1.0); // every factory locked
    auto& factories = GameData::Factories();
    factories.at(1).Stage = 1; // price 2
    EXPECT_DOUBLE_EQ(handler->AmountToCoinMultiplierSim(), 2.0);
    factories.at(2).Stage = 3; // price 20
    // The average is weighted by output, so a factory that makes more pulls the price towards its
    // own. With every factory locked there is nothing to weigh, and the result is 1.
    const double a = factories.at(1).OutputBoosted(), b = factories.at(2).OutputBoosted();
    EXPECT_DOUBLE_EQ(handler->AmountToCoinMultiplierSim(), (2 * a + 20 * b) / (a + b));

    Drop(30, 90);
    // The real price comes from the pile, 90 / 30, and takes no notice of the factories.
    EXPECT_DOUBLE_EQ(handler->AmountToCoinMultiplierReal(), 3.0);
}

TEST_F(ExportStationTest, EmptyStationTapStaysInWait) {
    Build(Mode::AtOnce);
    int progressEvents = 0;
    ProgressLockCatalog::OnProgressEvent.Add(handler, [&] { ++progressEvents; });
    handler->TriggerManually();
    RunFor(1);
    EXPECT_EQ(handler->CurrentState(), S::Wait);
    // The tap tells the progress gates even though no trip starts.
    EXPECT_EQ(progressEvents, 1);
    EXPECT_EQ(view->calls, (std::vector<ExportUI::Call>{{S::Wait, 0.0f}}));
    // A manager without goods waits too.
    Export().AutoPurchased = true;
    Assign(5, 1);
    RunFor(1);
    EXPECT_EQ(view->calls.size(), 1u);
}

TEST_F(ExportStationTest, WorldResetStopsTheShip) {
    Export().AutoPurchased = true;
    Assign(5, 1);
    Build(Mode::AtOnce);
    Step();
    InitGame::OnGlobalWorldResetEvent.Raise();
    EXPECT_FALSE(handler->enabled());
    // With a manager, a champion and goods a trip would start, so the untouched pile shows that
    // the handler has stopped.
    Drop(10, 10);
    RunFor(5);
    EXPECT_EQ(handler->CurrentState(), S::Wait);
    EXPECT_EQ(Export().StationCoins, 10.0);
}

TEST_F(ExportStationTest, MissingViewLinksAreSkipped) {
    Build(Mode::AtOnce, false);
    Drop(10, 10);
    handler->TriggerManually();
    RunFor(5);
    // Nobody reports Start done, so the ship holds there.
    EXPECT_EQ(handler->CurrentState(), S::Start);
    GameData::SetCoins(1e30);
    handler->LevelUp(2);
    handler->UnlockManager();
    EXPECT_EQ(Export().Level, 3);
    EXPECT_TRUE(Export().AutoPurchased);

    // A view without its badge.
    GameData::Export() = ExportModel(1);
    engine::GameObject* go = Create("BareStation");
    go->AddComponent<ExportUI>();
    auto* bare = go->AddComponent<ExportHandler>();
    bare->Init(1);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
    Drop(10, 10);
    bare->TriggerManually();
    RunFor(1);
    // This view does report, so Start passes. One second is less than Load takes even in the early
    // game, 1.4 s, so the ship is still loading.
    EXPECT_EQ(bare->CurrentState(), S::Load);
}

} // namespace
} // namespace vellora
