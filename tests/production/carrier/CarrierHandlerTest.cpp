/*
 * Runs a CarrierHandler frame by frame and checks its states, its calls to the view and the goods
 * it moves. A leg goes from Wait through WalkingTo, Load, WalkingBack and Unload. Delivery brings
 * goods from the ships to the dock, Factory from the dock to the factory's input, and Export from
 * the factory's output, or from the dock while the factory is locked, to the export station or a
 * running order. The piles live in GameData: tests fill them, start a leg by a tap or through a
 * managed carrier, let time pass and read them again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "champions/ChampionModel.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/boot/InitGameObjectManager.h"
#include "engine/Random.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/factory/FactoryHandler.h"
#include "production/world/WorldObjects.h"
#include "services/AppsFlyerHelper.h"
#include "services/ReportingEventsManager.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/factory/FactoryUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "support/CarrierLegs.h"
#include "support/GameStateTest.h"
#include "support/RecordingAttribution.h"

namespace vellora {
namespace {

using State = CarrierHandler::State;
using V = CarrierVariant;
using Call = CarrierUI::Call;

class CarrierHandlerTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // The recording default is switched on before the view is created, because the tests
        // compare what collects in view->calls.
        StateReporter::defaults.recordCalls = true;
        registry = Create("World")->AddComponent<WorldObjects>();
        Create("Attribution")->AddComponent<AppsFlyerHelper>();
        test::RecordingAttribution::Install();
        engine::GameObject* building = Create("Carrier");
        view = building->AddComponent<CarrierUI>();
        view->levelButton = Create("LevelButton", building->transform())->AddComponent<LevelButtonUI>();
        // With reports given at once, the time of a state decides when it ends. Tests about the
        // view's part switch to another mode.
        test::AddCarrierLegs(*registry, 1, ViewReportMode::AtOnce);
        handler = building->AddComponent<CarrierHandler>();
        registry->SetCarrierHandler(1, handler);
        registry->SetCarrierUI(1, view);
        handler->Init(1, 1);
        // The event makes the handler show Wait on its legs. Clearing the calls right after it
        // lets the expected lists begin with the first real step.
        InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
        view->calls.clear();
        // Past the first export drop of the game: no early-game speed-up.
        data().Statistics.CarrierPicksCountE = 1;
    }

    CarrierModel& Carrier() { return GameData::Carriers().at(1); }
    DockModel& Dock() { return GameData::Docks().at(1); }
    FactoryModel& Factory() { return GameData::Factories().at(1); }
    DeliveryModel& Ship(int ord) { return Dock().Deliveries.at(ord); }
    void UnlockShips(int count) {
        for (auto& [ord, ship] : Dock().Deliveries) ship.Unlocked = ord <= count;
    }
    // Managed needs both the bought manager and an assigned champion. Factor 1.0 at level 1 keeps
    // the output at its raw amount. A failing ASSERT leaves only this helper, so the calling test
    // would carry on.
    void Manage() {
        ChampionModel champion(7, 1, 1, 0);
        champion.EconomyFactor = 1.0f;
        GameData::Champions().emplace(7, champion);
        Carrier().AssignedChampionID = 7;
        Carrier().AutoPurchased = true;
        ASSERT_TRUE(Carrier().Managed());
    }
    // The leg's calls to the view since the last clear.
    std::vector<Call> CallsOf(V leg) const {
        // The legs run side by side and share one call list. Filtering keeps the order within a
        // leg and hides how the legs interleave.
        std::vector<Call> out;
        for (const Call& c : view->calls)
            if (c.carrierType == leg) out.push_back(c);
        return out;
    }
    bool TutorialStepSent(int step) const {
        // The step is compared as text with the first parameter. A tutorial event without
        // parameters would make at(0) throw.
        for (const auto& e : test::RecordingAttribution::Installed().events)
            if (e.name == "tutorial" && e.parameters.at(0).second == std::to_string(step)) return true;
        return false;
    }

    WorldObjects* registry = nullptr;
    CarrierUI* view = nullptr;
    CarrierHandler* handler = nullptr;
};

TEST_F(CarrierHandlerTest, InitializedViewShowsEveryLegWaiting) {
    engine::GameObject* building = Create("Carrier 2");
    auto* second = building->AddComponent<CarrierUI>();
    test::AddCarrierLegs(*registry, 2, ViewReportMode::ByHand);
    building->AddComponent<CarrierHandler>()->Init(1, 2);
    // Raised a second time, now for a handler that did not exist in SetUp. Only the new view's
    // list is compared, so whatever the first handler repeats has no effect here.
    InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
    EXPECT_EQ(second->calls, (std::vector<Call>{{State::Wait, 0.0f, V::Delivery, 0},
                                                {State::Wait, 0.0f, V::Export, 0},
                                                {State::Wait, 0.0f, V::Factory, 0}}));
}

TEST_F(CarrierHandlerTest, DeliveryLegWalksOnPastAnEmptyShipAndBackAfterTheLastWithGoods) {
    UnlockShips(3);
    // At 0.6 of the capacity the carrier still has room after loading, so it turns back because
    // ship 3 has nothing, not because it is full.
    const double load = Carrier().OutputBoosted() * 0.6;
    Ship(2).StationCoins = load;

    handler->TriggerManually(V::Delivery);
    EXPECT_EQ(handler->DeliveryShipState, State::WalkingTo);
    // The durations add up to exactly 10 s, and the frame lost at each change keeps the leg in
    // Unload at this point. The five frames below let it finish.
    RunFor(10.0); // five states of 2, 2, 1, 3 and 2 s, each ending a frame after its time
    EXPECT_EQ(handler->DeliveryShipState, State::Unload);
    Step(5);
    EXPECT_EQ(handler->DeliveryShipState, State::Wait);

    // The last number is the ship being walked to or loaded, and 0 away from the ships. Ship 1 is
    // empty and gets no Load. The walk back lasts 3 s, one per unlocked ship, even though the
    // carrier turned at ship 2.
    EXPECT_EQ(CallsOf(V::Delivery), (std::vector<Call>{{State::WalkingTo, 2.0f, V::Delivery, 1},
                                                       {State::WalkingTo, 2.0f, V::Delivery, 2},
                                                       {State::Load, 1.0f, V::Delivery, 2},
                                                       {State::WalkingBack, 3.0f, V::Delivery, 0},
                                                       {State::Unload, 2.0f, V::Delivery, 0},
                                                       {State::Wait, 0.0f, V::Delivery, 0}}));
    EXPECT_EQ(Dock().StationCoins, load);
    EXPECT_EQ(Ship(2).StationCoins, 0.0);
    // The buffer has to be emptied with the pile: CurrentRealDockTime takes the larger of the two,
    // so a leftover copy would still count as goods.
    EXPECT_EQ(Ship(2).StationCoinsBuffer, 0.0);
    EXPECT_EQ(Carrier().DockCarrierCoins, 0.0);
    EXPECT_EQ(Carrier().DockCarrierCoinsBuffer, 0.0);
    EXPECT_EQ(data().Statistics.CarrierPicksCountDS, 1);
    EXPECT_TRUE(TutorialStepSent(3));
    EXPECT_EQ(handler->ProgressDock(), 0.0f);
    EXPECT_EQ(view->levelButton->fill3, 0.0f);
}

TEST_F(CarrierHandlerTest, TripWithoutCapacityEndsAtTheWalkBackWithoutUnloading) {
    UnlockShips(1);
    Carrier().Level = 0; // a carrier that can take nothing
    ASSERT_EQ(Carrier().OutputBoosted(), 0.0);
    Ship(1).StationCoins = 30.0;

    handler->TriggerManually(V::Delivery);
    // The trip needs 2 + 1 + 1 = 4 s. Running for 8 s leaves time for an Unload to show up if one
    // were started.
    RunFor(8.0);
    EXPECT_EQ(handler->DeliveryShipState, State::Wait);
    EXPECT_EQ(CallsOf(V::Delivery), (std::vector<Call>{{State::WalkingTo, 2.0f, V::Delivery, 1},
                                                       {State::Load, 1.0f, V::Delivery, 1},
                                                       {State::WalkingBack, 1.0f, V::Delivery, 0},
                                                       {State::Wait, 0.0f, V::Delivery, 0}}));
    EXPECT_EQ(Ship(1).StationCoins, 30.0);
    EXPECT_EQ(Dock().StationCoins, 0.0);
    EXPECT_EQ(handler->ProgressDock(), 0.0f); // reset at the end of the walk back
}

TEST_F(CarrierHandlerTest, LockedFactoryStopsTheFactoryLegAndSendsRawGoodsAtOneCoinAUnit) {
    Manage();
    // Half a load fits into one trip, so the dock is empty afterwards and the managed export leg
    // finds nothing to start again for.
    Dock().StationCoins = Carrier().OutputBoosted() * 0.5;
    const double pile = Dock().StationCoins;

    Step(); // a managed leg with goods starts on its first ready frame
    EXPECT_EQ(handler->ExportState, State::WalkingTo);
    EXPECT_EQ(handler->FactoryState, State::Wait);
    // A factory or export trip by day takes 4 + 2 + 4 + 2 = 12 s. The extra 0.2 s covers the
    // frames lost at the state changes.
    RunFor(12.2);
    EXPECT_EQ(handler->ExportState, State::Wait);
    EXPECT_EQ(handler->FactoryState, State::Wait);
    EXPECT_TRUE(CallsOf(V::Factory).empty());
    EXPECT_EQ(GameData::Export().StationCoins, pile);
    EXPECT_EQ(GameData::Export().StationMultCoins, pile);
    EXPECT_EQ(Dock().StationCoins, 0.0);
    EXPECT_EQ(Factory().InputCoins, 0.0);
    // SetUp left this counter at 1, so 2 means exactly one export drop.
    EXPECT_EQ(data().Statistics.CarrierPicksCountE, 2);
}

TEST_F(CarrierHandlerTest, FactoryAndExportLegsCarryInAndOutWithTheProductsValue) {
    Factory().Stage = 1;
    Dock().StationCoins = 40.0;
    Factory().OutputCoins = 10.0;
    // 20 coins for 10 units, a value of 2 each, which has to travel along with the goods.
    Factory().OutputMultCoins = 20.0;
    handler->TriggerManually(V::Factory);
    handler->TriggerManually(V::Export);
    RunFor(12.2);
    // No FactoryHandler runs in this test, so the 40 units stay in the input and the export leg
    // can take only the 10 placed in the output.
    EXPECT_EQ(Factory().InputCoins, 40.0);
    EXPECT_EQ(Dock().StationCoins, 0.0);
    EXPECT_EQ(GameData::Export().StationCoins, 10.0);
    EXPECT_EQ(GameData::Export().StationMultCoins, 20.0);
    EXPECT_EQ(Factory().OutputCoins, 0.0);
    EXPECT_EQ(Factory().OutputMultCoins, 0.0);
    const std::vector<State> legStates = {State::WalkingTo, State::Load, State::WalkingBack, State::Unload,
                                          State::Wait};
    for (V leg : {V::Factory, V::Export}) {
        std::vector<State> states;
        for (const Call& c : CallsOf(leg)) states.push_back(c.state);
        EXPECT_EQ(states, legStates);
    }
}

TEST_F(CarrierHandlerTest, ExportLegServesTheOrderWithoutTheValue) {
    ExportOrderModel& order = GameData::ExportOrder();
    data().Statistics.MaxWorldStartReport = 1;
    order.InProgress = true;
    order.OrderTarget = {{1, 30.0}};
    order.AmountAtStation = {{1, 0.0}};
    Factory().Stage = 1;
    Factory().OutputCoins = 50.0;
    Factory().OutputMultCoins = 100.0;

    // Without the order platform the goods stay on the carrier.
    handler->TriggerManually(V::Export);
    RunFor(12.2);
    // 50 units lie ready, but the carrier takes only the 30 the order still wants.
    EXPECT_EQ(Carrier().ExportOrderCarrierAmount, 30.0);
    EXPECT_EQ(order.AmountAtStation.at(1), 0.0);
    // The goods and their value are put back by hand, so the next trip starts from the same 50
    // units worth 100.
    Carrier().ExportOrderCarrierAmount = 0.0;
    Factory().OutputCoins = 50.0;
    Factory().OutputMultCoins = 100.0;

    registry->SetExportOrderHandler(Create("Order platform")->AddComponent<ExportOrderHandler>());
    handler->TriggerManually(V::Export);
    RunFor(12.2);
    EXPECT_EQ(order.AmountAtStation.at(1), 30.0);
    EXPECT_EQ(Carrier().ExportOrderCarrierAmount, 0.0);
    // 50 - 30 = 20 units stay behind, and their value shrinks in the same proportion: 100 * 20 /
    // 50 = 40.
    EXPECT_EQ(Factory().OutputCoins, 20.0);
    EXPECT_EQ(Factory().OutputMultCoins, 40.0); // the proportional value is gone with the goods
    EXPECT_EQ(GameData::Export().StationCoins, 0.0);
    EXPECT_EQ(GameData::Export().StationMultCoins, 0.0);

    // The dock's part is done: the rest goes to the export station with its value.
    handler->TriggerManually(V::Export);
    RunFor(12.2);
    EXPECT_EQ(order.AmountAtStation.at(1), 30.0);
    EXPECT_EQ(GameData::Export().StationCoins, 20.0);
    EXPECT_EQ(GameData::Export().StationMultCoins, 40.0);
}

TEST_F(CarrierHandlerTest, StepTimesByNightAndBeforeTheFirstExportDrop) {
    UnlockShips(2);
    data().Statistics.CarrierPicksCountE = 0;
    using D = DaylightManager::DaylightMode;
    // Before the first export drop a step takes 0.7 of its time: 2.0 * 0.7 = 1.4 by day, doubled
    // to 2.8 at night. After it the same step takes 2.0 and 4.0. Dusk is not slowed. A variant
    // outside the enum gives 0 seconds.
    const struct {
        D daylight;
        int exportDrops;
        State state;
        V leg;
        float seconds;
    } rows[] = {
        {D::Day, 0, State::WalkingTo, V::Delivery, 1.4f},
        {D::Night, 0, State::WalkingTo, V::Delivery, 2.8f},
        {D::Night, 1, State::WalkingTo, V::Delivery, 4.0f},
        {D::Day, 1, State::WalkingBack, V::Delivery, 2.0f}, // a step per unlocked ship
        {D::Day, 1, State::Load, V::Delivery, 1.0f},
        {D::Day, 1, State::Unload, V::Delivery, 2.0f},
        {D::Day, 1, State::WalkingTo, V::Factory, 4.0f},
        {D::Dusk, 1, State::Load, V::Export, 2.0f},
        {D::Night, 1, State::WalkingBack, V::Export, 8.0f},
        {D::Night, 1, State::Wait, V::Export, 0.0f},
        {D::Day, 1, State::Load, static_cast<V>(5), 0.0f},
    };
    for (const auto& r : rows) {
        DaylightManager::CurrentDaylight = r.daylight;
        data().Statistics.CarrierPicksCountE = r.exportDrops;
        EXPECT_FLOAT_EQ(handler->TimePerStateAndType(r.state, r.leg), r.seconds)
            << static_cast<int>(r.daylight) << " " << static_cast<int>(r.state) << " " << static_cast<int>(r.leg);
    }
}

TEST_F(CarrierHandlerTest, StateEndsWhenBothTheTimeAndTheViewAreDone) {
    test::SetReportMode(*view, ViewReportMode::ByHand);
    Dock().StationCoins = 10.0;
    Factory().Stage = 1;
    handler->TriggerManually(V::Factory); // the tap keeps Wait's ready flag: WalkingTo ends on time alone
    RunFor(4.05);
    EXPECT_EQ(handler->FactoryState, State::Load);
    // Load takes 2 s by day, so after 5 s its time is long over and only the view's missing report
    // holds the leg.
    RunFor(5.0);
    EXPECT_EQ(handler->FactoryState, State::Load); // the view has not reported yet
    test::Reports(*view, V::Factory)->ReportNext();
    // The handler gets one frame to act on the report.
    Step();
    EXPECT_EQ(handler->FactoryState, State::WalkingBack);
    EXPECT_EQ(handler->CurrentState(static_cast<V>(9)), State::Wait);

    handler->TriggerManually(V::Factory); // not waiting: no state change
    EXPECT_EQ(handler->FactoryState, State::WalkingBack);
}

TEST_F(CarrierHandlerTest, GoodsAreConservedOverALongManagedRun) {
    test::SetReportMode(*view, ViewReportMode::AfterDuration);
    UnlockShips(3);
    Manage();
    Factory().Stage = 2;
    engine::GameObject* factoryObject = Create("Factory");
    factoryObject->AddComponent<FactoryUI>();
    // With a running factory the input turns into products, so goods can travel the whole way from
    // ship to export station.
    factoryObject->AddComponent<FactoryHandler>()->Init(1, 1);

    const double capacity = Carrier().OutputBoosted();
    auto& random = engine::Random::Shared();
    double delivered = 0.0;
    for (int second = 0; second < 900; ++second) {
        if (second % 3 == 0) {
            const int ord = random.Range(1, 4);
            // A single drop is smaller than one load, but drops on the same ship add up, so the
            // carrier can meet both part loads and piles larger than it can take.
            const double amount = capacity * random.Range(0.0f, 0.8f);
            Ship(ord).StationCoins += amount;
            delivered += amount;
        }
        // Capacity falls below the load now and then, as when a boost ends.
        Carrier().Level = second % 97 < 90 ? 1 : 0;
        // In each 97 seconds, 0 to 89 run at level 1 and 90 to 96 at level 0. The capacity thus
        // vanishes while goods may be under way, and they must be neither lost nor doubled.
        RunFor(1.0);
    }
    double onShips = 0.0;
    for (const auto& [ord, ship] : Dock().Deliveries) onShips += ship.StationCoins;
    const CarrierModel& c = Carrier();
    // The run can stop in the middle of a trip, so the carriers' loads belong in the sum as well
    // as the piles. Buffer fields are left out because they copy a pile and would count goods
    // twice.
    const double total = onShips + c.DockCarrierCoins + Dock().StationCoins + c.FactoryCarrierCoins +
                         Factory().InputCoins + Factory().OutputCoins + c.ExportCarrierCoins +
                         c.ExportOrderCarrierAmount + GameData::Export().StationCoins;
    // The tolerance grows with the amount, as 900 seconds of adding and subtracting doubles leave
    // small rounding errors.
    EXPECT_NEAR(total, delivered, delivered * 1e-9);
    EXPECT_GT(GameData::Export().StationCoins, delivered * 0.5); // the chain really ran
    // Every product left at the stage price of 5.
    const double products = Factory().OutputCoins + c.ExportCarrierCoins + GameData::Export().StationCoins;
    // Goods in the factory's input and on the factory leg are still raw, so they count neither as
    // products nor towards this value.
    const double value = Factory().OutputMultCoins + c.ExportCarrierMultCoins + GameData::Export().StationMultCoins;
    EXPECT_NEAR(value, products * 5.0, products * 1e-9);
}

TEST_F(CarrierHandlerTest, WorkedManagerPrices) {
    const struct {
        int currentWorld, world, dock;
        double cost;
    } rows[] = {
        {1, 1, 1, 1000.0}, {2, 2, 1, 1000.0}, {3, 3, 1, 27000.0}, {1, 1, 2, 6.8e12}, {1, 1, 3, 1.6e15},
        {2, 2, 2, 1.4e15}, {2, 2, 3, 3e17},   {3, 3, 2, 5.6e16},  {3, 3, 3, 1.3e19},
    };
    for (const auto& r : rows) {
        // The current world is switched before Init and matches the row's world each time. The
        // same handler is then pointed at the next carrier.
        GameData::SetCurrentWorldID(r.currentWorld);
        handler->Init(r.world, r.dock);
        EXPECT_DOUBLE_EQ(handler->ManagerCost(), r.cost) << r.world << " " << r.dock;
    }
}

TEST_F(CarrierHandlerTest, PurchasesChargeOnceAndRefuseNegativeLevels) {
    int levelUps = 0;
    CarrierHandler::OnLevelUp.Add(view, [&levelUps] { ++levelUps; });

    handler->UnlockManager(); // cannot pay
    EXPECT_FALSE(Carrier().AutoPurchased);
    GameData::SetCoins(1500.0);
    handler->UnlockManager();
    EXPECT_TRUE(Carrier().AutoPurchased);
    EXPECT_EQ(GameData::Coins(), 500.0);
    GameData::SetCoins(5000.0);
    // AutoPurchased guards the purchase: 1000 was taken once from the 1500, and 5000 stays
    // untouched although it would cover the price again.
    handler->UnlockManager(); // bought already: not charged again
    EXPECT_EQ(GameData::Coins(), 5000.0);

    const int level = Carrier().Level;
    // Taken literally, -1 would lower the level. The call has to leave the level alone and raise
    // no event.
    handler->LevelUp(-1);
    EXPECT_EQ(Carrier().Level, level);
    EXPECT_EQ(levelUps, 0);

    GameData::SetCoins(0.0);
    // The three values are the level that can be reached, the number of levels bought and their
    // total cost.
    EXPECT_EQ(handler->MaxAffordableLevel(), (LevelPurchase::Affordable{level, 0, 0.0}));
    // Each level has its own price, so two levels cost the sum for level + 1 and level + 2, not
    // twice the next one.
    const double two = handler->NextXCost(2);
    EXPECT_DOUBLE_EQ(two,
                     GameBalancing::GetCarrierCost(1, 1, level + 1) + GameBalancing::GetCarrierCost(1, 1, level + 2));
    // Coins equal to the price are enough. The same sum is charged on purchase, which is why the
    // balance ends at exactly 0.
    GameData::SetCoins(two);
    EXPECT_EQ(handler->MaxAffordableLevel(), (LevelPurchase::Affordable{level + 2, 2, two}));
    // This asks whether the next step level can be reached, not whether some level can be bought,
    // so two affordable levels do not suffice here.
    EXPECT_FALSE(handler->CanBuyLevelUpMax());
    handler->LevelUp(2);
    EXPECT_EQ(Carrier().Level, level + 2);
    EXPECT_EQ(GameData::Coins(), 0.0);
    // One event for the purchase, not one per level.
    EXPECT_EQ(levelUps, 1);

    GameData::SetCoins(1e300);
    const int step = GameBalancing::GetCarrierLevelBoost(1, 1, Carrier().Level).NextStepLevel;
    // However many coins there are, the offer stops at the next step level.
    EXPECT_EQ(handler->MaxAffordableLevel().level, step);
    EXPECT_TRUE(handler->CanBuyLevelUpMax());
}

TEST_F(CarrierHandlerTest, RunsWithoutItsViewAndStopsAtTheWorldReset) {
    auto* bare = Create("Bare carrier")->AddComponent<CarrierHandler>();
    bare->Init(1, 2);
    // Without a champion the carrier stays unmanaged, so the leg still needs the tap below. It
    // also turns UnlockManager into a repeated purchase.
    GameData::Carriers().at(2).AutoPurchased = true;
    GameData::Docks().at(2).StationCoins = 5.0;
    bare->ReportInitialized();
    bare->TriggerManually(V::Export);
    bare->LevelUp(0);
    bare->UnlockManager();
    // Walking takes 4 s, so at 4.1 s Load has only just begun. The goods are already on the
    // carrier by then: they move at the start of Load, not at its end.
    RunFor(4.1);
    // The numbers move; with no view to report, the leg then stays in Load.
    EXPECT_EQ(GameData::Carriers().at(2).ExportCarrierCoins, 5.0);
    EXPECT_EQ(bare->ExportState, State::Load);

    InitGame::OnGlobalWorldResetEvent.Raise();
    EXPECT_FALSE(handler->enabled());
    EXPECT_FALSE(bare->enabled());
    const State before = handler->DeliveryShipState;
    UnlockShips(1);
    Ship(1).StationCoins = 5.0;
    // A managed carrier with goods on a ship would set off within a frame. The unchanged state
    // after 2 s shows that a disabled handler no longer updates.
    Manage();
    RunFor(2.0);
    EXPECT_EQ(handler->DeliveryShipState, before);
}

TEST_F(CarrierHandlerTest, EachLegShowsItsOwnLoadAndAnEmptyBarWithoutOutput) {
    // A record of level 0 (as a damaged save may hold) carries nothing.
    Carrier().Level = 0;
    Carrier().DockCarrierCoins = 4.0;
    ASSERT_EQ(handler->OutputBoosted(), 0.0);
    EXPECT_EQ(handler->CarrierFill(V::Delivery), 0.0f); // 4 / 0 would be no number
    Carrier().DockCarrierCoins = 0.0;
    EXPECT_EQ(handler->CarrierFill(V::Delivery), 0.0f); // nor 0 / 0

    Carrier().Level = 1;
    const double output = handler->OutputBoosted();
    ASSERT_GT(output, 0.0);
    Carrier().DockCarrierCoins = output / 2.0;
    Carrier().FactoryCarrierCoins = output / 4.0;
    Carrier().ExportCarrierCoins = output / 8.0;
    Carrier().ExportOrderCarrierAmount = output; // the larger export load counts
    // Fill is load divided by output, so the rows expect 0.5, 0.25 and 1.0. Export shows 1.0
    // because the order load outweighs the eighth carried for the station.
    const struct {
        V leg;
        double load;
    } rows[] = {{V::Delivery, output / 2.0}, {V::Factory, output / 4.0}, {V::Export, output}};
    for (const auto& r : rows) {
        EXPECT_EQ(handler->CarrierLoad(r.leg), r.load) << static_cast<int>(r.leg);
        EXPECT_FLOAT_EQ(handler->CarrierFill(r.leg), static_cast<float>(r.load / output)) << static_cast<int>(r.leg);
    }
    // A variant outside the enum carries nothing and does not fail.
    EXPECT_EQ(handler->CarrierLoad(static_cast<V>(6)), 0.0);
}

} // namespace
} // namespace vellora
