/*
 * Drives the export order handler through its states with a simulated clock and checks the order
 * model, the view's recorded calls and the currencies. The idle report starts the handler, polls
 * then draw offers, an accepted order fills up from deliveries, drones carry it off, and the claim
 * pays and starts the wait for the next offers. Tests either play this path frame by frame or
 * write straight into the shared order model to begin at a later stage. Ads, gem skips, rejection,
 * locked worlds and reloaded orders branch off the same path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/ChampionModel.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "content/windows/RewardPrefabs.h"
#include "core/NumberFormat.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "core/economy/CurrencyManager.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/time/ServerTimeManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/world/WorldObjects.h"
#include "services/ReportingEventsManager.h"
#include "shop/AppLovinManager.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/orders/ExportOrderUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "support/CarrierLegs.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using State = ExportOrderHandler::State;
using Call = ExportOrderUI::Call;

// World 2, the most advanced one, with the factory of dock 1 unlocked; the
// server clock runs with the frames. The platform starts at the idle report.
class ExportOrderHandlerTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Switched on before the view is created further down, as the tests compare the calls it
        // has recorded.
        StateReporter::defaults.recordCalls = true;
        GameData::SetCurrentWorldID(2);
        data().Statistics.MaxWorldStartReport = 2;
        GameData::SetSaveTimeStamp(clock().UtcNow()); // no time away
        GameData::Factories().at(1).Stage = 1;
        ServerTimeManager::SetServerTime(Now0());
        Create("Server clock")->AddComponent<ServerTimeManager>();
        ads = Create("Ads")->AddComponent<AppLovinManager>();
        registry = Create("World")->AddComponent<WorldObjects>();
        engine::GameObject* platform = Create("Order platform");
        view = platform->AddComponent<ExportOrderUI>();
        handler = platform->AddComponent<ExportOrderHandler>();
        // The handler and the view are both registered before either is initialised, so each can
        // be found through the registry from then on.
        registry->SetExportOrderHandler(handler);
        registry->SetExportOrderUI(view);
        handler->Init();
        view->Init();
        Step(); // the handler starts, still waiting for the idle report
    }

    static engine::DateTime Now0() {
        return engine::DateTime::FromCivil(2024, 5, 2, 10, 0, 0, engine::DateTimeKind::Utc);
    }
    // A reference to the live model that the handler works on, so a test that writes through it
    // changes the running order directly.
    ExportOrderModel& Order() { return GameData::ExportOrder(); }
    double SecondsToNextOffers() { return Order().NextOrdersIn().TotalSeconds(); }
    void IdleReport() { IdleCashManager::OnIdleCashAddedEvent.Raise(); }
    // An offer in every slot, as a poll draws them.
    void Offer(ExportOrderModel::RewardPair reward, ExportOrderModel::DockAmountMap target = {{1, 10.0}}) {
        // Real offers are drawn first and then reward and target are overwritten in all slots, so
        // a test may accept any slot. The other fields, such as the look, keep their drawn values.
        Order().IncomingOrders = ExportOrderCatalog::GetIncomingOrders();
        for (auto& [slot, offer] : Order().IncomingOrders) {
            offer.Reward = reward;
            offer.OrderTarget = target;
        }
    }
    // An accepted order whose drones have carried it off.
    void ReadyOrder(ExportOrderModel::RewardPair reward) {
        Offer(reward);
        handler->StartOrder(1);
        // Exactly the default target of Offer, so the order is complete. The flag is then set by
        // hand, which skips the drone flight and its 11 seconds.
        handler->AddAmount(10.0, 1);
        Order().ReadyToClaim = true;
    }
    bool Sent(const std::string& name) { return ReportingEventsManager::WasSent("design", name); }

    AppLovinManager* ads = nullptr;
    WorldObjects* registry = nullptr;
    ExportOrderUI* view = nullptr;
    ExportOrderHandler* handler = nullptr;
};

// Plays the whole cycle with a real carrier instead of direct deliveries, so it also covers how
// carrier, factory and order share the goods.
TEST_F(ExportOrderHandlerTest, FullOrderFromOfferToClaimWithACarrierFeedingIt) {
    EXPECT_EQ(handler->CurrentState(), State::None);
    EXPECT_TRUE(view->calls.empty());
    IdleReport();
    // The smallest date is long past: the first poll draws the offers.
    EXPECT_EQ(handler->CurrentState(), State::WaitForUser);
    RunFor(0.6);
    ASSERT_EQ(Order().IncomingOrders.size(), 3u);

    // The managed carrier of dock 1 with products waiting at the factory.
    engine::GameObject* building = Create("Carrier");
    auto* carrierView = building->AddComponent<CarrierUI>();
    carrierView->levelButton = Create("LevelButton", building->transform())->AddComponent<LevelButtonUI>();
    test::AddCarrierLegs(*registry, 1, ViewReportMode::AtOnce);
    auto* carrier = building->AddComponent<CarrierHandler>();
    registry->SetCarrierHandler(1, carrier);
    registry->SetCarrierUI(1, carrierView);
    carrier->Init(2, 1);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
    CarrierModel& carrierData = GameData::Carriers().at(1);
    ChampionModel champion(7, 1, 1, 0);
    champion.EconomyFactor = 1.0f;
    GameData::Champions().emplace(7, champion);
    carrierData.AssignedChampionID = 7;
    carrierData.AutoPurchased = true;
    data().Statistics.CarrierPicksCountE = 1;
    // Read after the champion is assigned, since the boosted output is the size of one load. The
    // factory stock and the order target below are given in such loads.
    const double capacity = carrierData.OutputBoosted();
    FactoryModel& factory = GameData::Factories().at(1);
    factory.OutputCoins = 4.0 * capacity;
    factory.OutputMultCoins = 8.0 * capacity;

    // Accepted with the double ad: 2.5 trips of goods for 1000 coins, paid twice.
    auto& offer = Order().IncomingOrders.at(2);
    // Two and a half loads take three trips, the last one half full. Together with the acceptance
    // this makes the 4 change events expected below.
    offer.OrderTarget = {{1, 2.5 * capacity}};
    offer.Reward = {"Coins", 1000.0};
    int changes = 0;
    ExportOrderHandler::OnOrderChangeEvent.Add(view, [&changes] { ++changes; });
    handler->ShowDoubleExportOrderAd(2);
    EXPECT_EQ(ads->CurrentPlacement, "DoubleExportOrder");
    // Showing the ad just notes the placement and slot; the order is accepted and doubled when the
    // reward arrives.
    ads->HandleReward();
    EXPECT_TRUE(Order().InProgress);
    EXPECT_TRUE(Order().Doubled);
    // Accepting one offer drops them all. The reference taken above pointed into this map, so it
    // must not be used from here on.
    EXPECT_TRUE(Order().IncomingOrders.empty());
    // Each ordered dock gets an entry of 0 on acceptance, which later deliveries add to.
    EXPECT_EQ(Order().AmountAtStation, (ExportOrderModel::DockAmountMap{{1, 0.0}}));
    EXPECT_EQ(changes, 1);
    RunFor(0.6);
    EXPECT_EQ(handler->CurrentState(), State::WaitForCarrier);

    ASSERT_TRUE(StepUntil([&] { return Order().AllOrdersDone(); }, 64 * 60));
    EXPECT_EQ(Order().AmountAtStation.at(1), 2.5 * capacity);
    EXPECT_EQ(changes, 4);                           // one per trip
    EXPECT_EQ(GameData::Export().StationCoins, 0.0); // the order's goods go without their value
    // The factory started with 4 loads and 2.5 went to the order. The carrier took no more than
    // the order still needed on its last trip.
    EXPECT_DOUBLE_EQ(factory.OutputCoins, 1.5 * capacity);

    ASSERT_TRUE(StepUntil([&] { return handler->CurrentState() == State::PlatformLoading; }));
    RunFor(0.5);
    // The flight takes 5 + 2 + 4 = 11 seconds in all. Half a second into loading, 5.5 of them have
    // passed.
    EXPECT_NEAR(handler->GetTransportProgress(), 5.5f / 11.0f, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return handler->CurrentState() == State::Claim; }, 64 * 8));
    EXPECT_TRUE(Order().ReadyToClaim);
    EXPECT_EQ(handler->GetTransportProgress(), 1.0f);
    std::vector<Call> drones;
    for (const Call& c : view->calls)
        if (c.state >= State::PlatformFlyingTo) drones.push_back(c);
    EXPECT_EQ(drones, (std::vector<Call>{{State::PlatformFlyingTo, 5.0f},
                                         {State::PlatformLoading, 2.0f},
                                         {State::PlatformFlyingAway, 4.0f},
                                         {State::Claim, 0.5f}}));

    // The rest of the factory's products go to the export station again.
    ASSERT_TRUE(StepUntil([&] { return GameData::Export().StationCoins > 0.0; }));

    const double coins = GameData::Coins();
    handler->CompleteOrder();
    // 1000 coins, doubled by the ad. No reward window exists in this test, so the coins arrive
    // within the call instead of when a window closes.
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + 2000.0);
    EXPECT_TRUE(Sent("OrderCompleted:Coins"));
    EXPECT_EQ(data().Statistics.OrderCounter, 1);
    EXPECT_FALSE(Order().InProgress);
    EXPECT_EQ(handler->CurrentState(), State::WaitForTimer);
    EXPECT_DOUBLE_EQ(SecondsToNextOffers(), 150.0);

    RunFor(149.0);
    EXPECT_TRUE(Order().IncomingOrders.empty());
    // Brings the total to 150.6 seconds: the wait of 150 plus enough time for a poll to notice
    // that it is over.
    RunFor(1.6);
    EXPECT_EQ(handler->CurrentState(), State::WaitForUser);
    EXPECT_EQ(Order().IncomingOrders.size(), 3u);
}

// The time away, counted up to three hours, is added to the date of the next offers, and the wait
// left is capped at 150 seconds. Waiting for offers therefore takes play time, except for what
// goes beyond the three hours.
TEST_F(ExportOrderHandlerTest, TheIdleReportMovesTheNextOffersOnByTheTimeAway) {
    const struct {
        const char* what;
        double awaySeconds;
        double leftAtLastSave;
        double leftAfter;
    } rows[] = {
        {"two hours away: the wait of the last save", 2 * 3600.0, 100.0, 100.0},
        {"four hours away: only three count", 4 * 3600.0, 100.0, 100.0 - 3600.0},
        {"switched in, saved an hour ago, 60 s left now: capped", 3600.0, 3660.0, 150.0},
        {"no time away", 0.0, 40.0, 40.0},
    };
    for (const auto& row : rows) {
        const engine::DateTime now = ServerTimeManager::ServerTime();
        IdleCashManager::IdleTime = engine::TimeSpan::FromSeconds(row.awaySeconds);
        // Puts the date where the last save left it, seen from now. For two hours away that is 100
        // - 7200 = -7100 seconds, and adding the 7200 gives 100 again. For four hours it is -14300
        // + 10800 = -3500.
        Order().NextOrdersAt = now.AddSeconds(row.leftAtLastSave - row.awaySeconds);
        handler->ProcessIdleTime();
        EXPECT_NEAR((Order().NextOrdersAt - now).TotalSeconds(), row.leftAfter, 1e-3) << row.what;
    }

    // Outside the orders' world the wait is left alone.
    GameData::SetCurrentWorldID(1);
    // Still 40 seconds ahead from the last row, so a shift by the 600 seconds away would show.
    const engine::DateTime before = Order().NextOrdersAt;
    IdleCashManager::IdleTime = engine::TimeSpan::FromSeconds(600.0);
    handler->ProcessIdleTime();
    EXPECT_EQ(Order().NextOrdersAt, before);
    EXPECT_EQ(handler->CurrentState(), State::Hidden);
}

TEST_F(ExportOrderHandlerTest, RewardIsGrantedOnlyOnceAndOnlyWhenCarriedOff) {
    IdleReport();
    GameData::SetTokens(0);

    // Accepted, not yet carried off.
    Offer({"Tokens", 30.0});
    handler->StartOrder(1);
    // Claiming too early must leave the order running as well as pay nothing, or the goods already
    // delivered would be lost to the player.
    handler->CompleteOrder();
    EXPECT_EQ(GameData::Tokens(), 0);
    EXPECT_TRUE(Order().InProgress);

    handler->AddAmount(10.0, 1);
    Order().ReadyToClaim = true;
    handler->CompleteOrder();
    EXPECT_EQ(GameData::Tokens(), 30);
    EXPECT_TRUE(Sent("OrderCompleted:Tokens"));
    // A second tap on the claim, with the reward still stored.
    ASSERT_EQ(Order().NextReward.second, 30.0);
    handler->CompleteOrder();
    EXPECT_EQ(GameData::Tokens(), 30);
    EXPECT_EQ(data().Statistics.OrderCounter, 1);

    // A cancelled order that had been carried off grants nothing either.
    ReadyOrder({"Tokens", 30.0});
    // Cancelling has to take away the right to claim even though the goods had been carried off.
    handler->CancleOrder();
    handler->CompleteOrder();
    EXPECT_EQ(GameData::Tokens(), 30);

    // Coins are doubled only by the ad.
    ReadyOrder({"Coins", 1000.0});
    const double coins = GameData::Coins();
    handler->CompleteOrder();
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + 1000.0);
}

TEST_F(ExportOrderHandlerTest, ANonBoxRewardIsGrantedWhenTheRewardWindowCloses) {
    IdleReport();
    // The prefab is looked up by name, so registration has to come before Instantiate, which in
    // turn provides the static instance used below.
    RewardPrefabs::Register();
    engine::Resources::Instantiate("GrantAnimationWindowPrefab");
    GrantAnimationWindow& window = *GrantAnimationWindow::instance;

    ReadyOrder({"Coins", 1000.0});
    Order().Doubled = true;
    const double coins = GameData::Coins();
    handler->CompleteOrder();
    // The order is closed at once while the payment waits for the window. Until then the coins are
    // shown, already doubled, but not yet added.
    EXPECT_FALSE(Order().InProgress);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.optionalAmountText->text, NumberFormat::Default(2000.0));
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins);
    RunFor(2.3); // it closes by itself
    EXPECT_FALSE(window.IsOpen());
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + 2000.0);

    GameData::SetTokens(0);
    ReadyOrder({"Tokens", 30.0});
    handler->CompleteOrder();
    EXPECT_EQ(window.optionalAmountText->text, "x30");
    EXPECT_EQ(GameData::Tokens(), 0);
    // Closing by hand pays just like the automatic close, so the grant hangs on the closing and
    // not on the timer.
    window.Close();
    EXPECT_EQ(GameData::Tokens(), 30);
}

TEST_F(ExportOrderHandlerTest, HiddenOutsideTheOrdersWorldAndLockedWithoutAFactory) {
    GameData::SetCurrentWorldID(1);
    data().Statistics.MaxWorldStartReport = 1;
    IdleReport();
    EXPECT_EQ(handler->CurrentState(), State::Hidden);
    // Long enough for several polls, none of which may draw offers while the platform is hidden.
    RunFor(2.0);
    EXPECT_TRUE(Order().IncomingOrders.empty());

    // World 2 before its first factory: locked, and every coin change drops
    // the order and restarts the wait.
    GameData::SetCurrentWorldID(2);
    data().Statistics.MaxWorldStartReport = 2;
    GameData::Factories().at(1).Stage = 0;
    Order().InProgress = true;
    Order().OrderTarget = {{1, 5.0}};
    GameData::Carriers().at(1).ExportOrderCarrierAmount = 3.0;
    // The coin change is what makes the handler look at the factories again; setting the stage
    // alone doesn't move its state.
    CurrencyManager::AddCoins(10.0);
    EXPECT_EQ(handler->CurrentState(), State::Locked);
    EXPECT_FALSE(Order().InProgress);
    EXPECT_EQ(GameData::Carriers().at(1).ExportOrderCarrierAmount, 0.0); // goods on the way are lost
    RunFor(60.0);
    CurrencyManager::AddCoins(10.0);
    // Without the restart only 90 of the 150 seconds would be left after the 60 that have passed.
    EXPECT_DOUBLE_EQ(SecondsToNextOffers(), 150.0);

    GameData::Factories().at(1).Stage = 1;
    CurrencyManager::AddCoins(10.0);
    // Unlocking leads to the timer and not straight to offers, because the last change while
    // locked had set a full wait.
    EXPECT_EQ(handler->CurrentState(), State::WaitForTimer);
    RunFor(150.6);
    EXPECT_EQ(handler->CurrentState(), State::WaitForUser);
    EXPECT_EQ(view->currentState, State::WaitForUser);
}

TEST_F(ExportOrderHandlerTest, RejectingEveryOfferStartsTheWaitAndAnEmptySlotIsIgnored) {
    IdleReport();
    RunFor(0.6);
    ASSERT_EQ(Order().IncomingOrders.size(), 3u);
    handler->RejectOrder(5); // no such offer
    EXPECT_EQ(Order().IncomingOrders.size(), 3u);
    handler->RejectOrder(1);
    handler->RejectOrder(2);
    // A rejected offer stays in its slot with a flag, so the other slots keep their numbers. The
    // map is emptied when the last open offer is rejected.
    EXPECT_TRUE(Order().IncomingOrders.at(2).Rejected);
    EXPECT_FALSE(Order().IncomingOrders.at(3).Rejected);
    RunFor(1.0);
    EXPECT_EQ(handler->CurrentState(), State::WaitForUser);
    handler->RejectOrder(3);
    EXPECT_TRUE(Order().IncomingOrders.empty());
    EXPECT_EQ(handler->CurrentState(), State::WaitForTimer);
    EXPECT_DOUBLE_EQ(SecondsToNextOffers(), 150.0);
    handler->RejectOrder(1); // nothing left to reject
    handler->StartOrder(1);
    EXPECT_FALSE(Order().InProgress);
}

TEST_F(ExportOrderHandlerTest, AdRewardsAndTheGemSkip) {
    IdleReport();
    RunFor(0.6);
    // No order is running here; cancelling still clears the offers and starts the wait, which
    // gives the next steps an empty slot to work with.
    handler->CancleOrder(); // the wait of 150 s runs

    // A double ad whose offer is gone starts nothing and doubles nothing.
    handler->ShowDoubleExportOrderAd(2);
    // The offer is looked up when the reward arrives, not when the ad is shown, so an offer that
    // has gone by then must leave the order untouched.
    ads->HandleReward();
    EXPECT_FALSE(Order().Doubled);
    EXPECT_FALSE(Order().InProgress);

    // New offers at once, shown at the next poll.
    handler->ShowNewExportOrderAd();
    EXPECT_EQ(ads->CurrentPlacement, "NewExportOrder");
    ads->HandleReward();
    // The offers are there as soon as the reward is handled, while the state follows at the next
    // poll.
    EXPECT_EQ(Order().IncomingOrders.size(), 3u);
    RunFor(0.6);
    EXPECT_EQ(handler->CurrentState(), State::WaitForUser);

    // A box offer is accepted through its ad.
    Order().IncomingOrders.at(3).Reward = {"SmallBox", 1.0};
    handler->ShowAcceptExportOrderAd(3);
    ads->HandleReward();
    EXPECT_TRUE(Order().InProgress);
    EXPECT_EQ(handler->SlotInProgress(), 3);
    EXPECT_EQ(*Order().NextReward.first, "SmallBox");
    // Both ads accept the offer of their slot, but this one must not set the doubling.
    EXPECT_FALSE(Order().Doubled);

    // The gem skip pays the price of the wait left, or does nothing.
    handler->CancleOrder();
    RunFor(60.0);
    const int price = Order().FinishGemCost();
    ASSERT_GT(price, 0);
    // One gem short of the price: neither gems nor offers may change. With the exact price the
    // purchase goes through and leaves 0.
    GameData::SetGems(price - 1);
    handler->NewExportOrderGemPurchase();
    EXPECT_TRUE(Order().IncomingOrders.empty());
    EXPECT_EQ(GameData::Gems(), price - 1);
    GameData::SetGems(price);
    handler->NewExportOrderGemPurchase();
    EXPECT_EQ(GameData::Gems(), 0);
    EXPECT_EQ(Order().IncomingOrders.size(), 3u);
    EXPECT_TRUE(Order().NextOrdersAvailable());
    // Reads the latest event and its parameters by position, so an event sent after the gem sink,
    // or a new order of parameters, breaks these checks.
    const auto& sink = ReportingEventsManager::Sent.back();
    EXPECT_EQ(sink.name, "gems_sink");
    EXPECT_EQ(sink.parameters.at(1).second, "SkipTime");
    EXPECT_EQ(sink.parameters.at(2).second, "SkipTimeOrder");
}

TEST_F(ExportOrderHandlerTest, DeliveriesFillADockToItsTargetOnly) {
    IdleReport();
    Offer({"Coins", 1.0}, {{2, 10.0}, {3, 5.0}}); // docks need not start at 1
    handler->StartOrder(1);
    int changes = 0;
    ExportOrderHandler::OnOrderChangeEvent.Add(view, [&changes] { ++changes; });
    handler->AddAmount(0.0, 2);
    handler->AddAmount(4.0, 1); // not ordered
    // Neither an empty delivery nor one for a dock outside the order may raise the event or create
    // an entry.
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Order().AmountAtStation.contains(1));
    handler->AddAmount(25.0, 2);
    handler->AddAmount(4.0, 3);
    // 25 delivered against a target of 10 is cut to 10, and the surplus doesn't spill over to dock
    // 3.
    EXPECT_EQ(Order().AmountAtStation.at(2), 10.0);
    EXPECT_EQ(changes, 2);
    RunFor(1.1);
    // Dock 2 is full but dock 3 has 4 of 5, and one open dock is enough to hold the drones back.
    EXPECT_EQ(handler->CurrentState(), State::WaitForCarrier);
    handler->AddAmount(4.0, 3);
    EXPECT_EQ(Order().AmountAtStation.at(3), 5.0);
    RunFor(0.6);
    EXPECT_EQ(handler->CurrentState(), State::PlatformFlyingTo);
}

TEST_F(ExportOrderHandlerTest, AnOrderWithoutDocksNeedsNoDrones) {
    // As a merged save may leave it: running, nothing ordered.
    Order().InProgress = true;
    Order().NextReward = {"Gems", 10.0};
    IdleReport();
    EXPECT_EQ(handler->CurrentState(), State::WaitForCarrier);
    RunFor(0.6);
    // An empty target map counts as done, so the next poll goes directly to the claim without the
    // flight states. Otherwise the order would wait for deliveries that can't come.
    EXPECT_EQ(handler->CurrentState(), State::Claim);
    EXPECT_TRUE(Order().ReadyToClaim);
    const int gems = GameData::Gems();
    handler->CompleteOrder();
    EXPECT_EQ(GameData::Gems(), gems + 10);
}

TEST_F(ExportOrderHandlerTest, ALoadedCompleteOrderFliesAgainUnlessItWasCarriedOff) {
    for (const bool carriedOff : {false, true}) {
        Order().InProgress = true;
        Order().OrderTarget = {{1, 5.0}};
        Order().AmountAtStation = {{1, 5.0}};
        // This flag alone separates the two rounds, as the goods are complete in both. It decides
        // whether a loaded order still needs its flight or can be claimed.
        Order().ReadyToClaim = carriedOff;
        auto* fresh = Create("Rebuilt platform")->AddComponent<ExportOrderHandler>();
        // The registry now points to the new handler, whose state starts afresh, so what it does
        // after the idle report comes from the order model.
        registry->SetExportOrderHandler(fresh);
        Step();
        IdleReport();
        if (carriedOff) {
            EXPECT_EQ(fresh->CurrentState(), State::Claim);
        } else {
            EXPECT_EQ(fresh->CurrentState(), State::WaitForCarrier);
            RunFor(0.6);
            EXPECT_EQ(fresh->CurrentState(), State::PlatformFlyingTo);
        }
        // Removed within the round, so that the next idle report doesn't reach two rebuilt
        // handlers working on the same order.
        engine::Object::Destroy(fresh->gameObject());
        Step();
    }
}

} // namespace
} // namespace vellora
