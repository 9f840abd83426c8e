/*
 * Checks the ad offers from the daily counters up to the banner in the running game. An offer goes
 * through Wait, Coming, Staying and Leaving back to None; the manager moves it on with time, ad
 * readiness and game events, and OfferCycleTest records the announced changes in a list. Rewards
 * take the other path: a placement is set, HandleReward passes it on, and the staying offer pays
 * and leaves. Some tests write states and timers straight into the manager to start in the middle
 * of a cycle. Daylight, income and the ad-playing flag are global, so tests set them explicitly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/economy/IdleCashManager.h"
#include "engine/time/Time.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/camera/ViewManager.h"
#include "progression/quests/QuestManager.h"
#include "shop/AdOfferWindow.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/HudTest.h"
#include "support/IdleWorld.h"
#include "engine/ui/RectTransform.h"
#include "ui/SidePanelUI.h"
#include "core/time/ServerTimeManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "shop/AdOfferCatalog.h"
#include "shop/AdOfferManager.h"
#include "shop/AppLovinManager.h"
#include "shop/NoAdWindow.h"
#include "support/BootedGameTest.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Type = AdOfferCatalog::Type;
using State = AdOfferManager::State;

class AdOfferCycle : public testing::GameDataFixture {};

TEST_F(AdOfferCycle, FirstCheckOfANewServerDayRefillsTheDailyCounters) {
    auto& offer = data().StorePersist.AdOffer;
    // Sets each counter away from its refilled value. DailyDoubleAdsWatched counts upwards, so its
    // spent value is 5 and its refill is 0, while the others go down to 0.
    auto spend = [&offer] {
        offer.TokenAdsAvailable = 0;
        offer.GemAdsAvailable = 0;
        offer.AdBoxBonusAvailable = 0;
        offer.DailyDoubleAdsWatched = 5;
        offer.OrderBoxRewardsAvailable = 0;
        offer.OrderGemsRewardsAvailable = 0;
        offer.OrderTokensRewardsAvailable = 0;
    };
    spend();
    // A stale server clock changes nothing.
    AdOfferManager::HandlePremiumCurrencyOfferCycle();
    EXPECT_EQ(offer.TokenAdsAvailable, 0);

    // The clock stands at 18:30 but the stored reset is the bare date, so a later check on the
    // same day finds the day already handled.
    ServerTimeManager::SetServerTime(DateTime::FromCivil(2024, 5, 2, 18, 30, 0, DateTimeKind::Utc));
    AdOfferManager::HandlePremiumCurrencyOfferCycle();
    EXPECT_EQ(offer.UtcLastCycleReset, DateTime::FromCivil(2024, 5, 2));
    EXPECT_EQ(offer.TokenAdsAvailable, 3);
    EXPECT_EQ(offer.GemAdsAvailable, 1);
    EXPECT_EQ(offer.AdBoxBonusAvailable, 1);
    EXPECT_EQ(offer.DailyDoubleAdsWatched, 0);
    EXPECT_EQ(offer.OrderBoxRewardsAvailable, 3);
    EXPECT_EQ(offer.OrderGemsRewardsAvailable, 1);
    EXPECT_EQ(offer.OrderTokensRewardsAvailable, 7);

    // Same day again: the spent counters stay spent; the Event mode's record is not touched.
    spend();
    // One second before the UTC day ends is still the same day, so the counters are not refilled.
    ServerTimeManager::SetServerTime(DateTime::FromCivil(2024, 5, 2, 23, 59, 59, DateTimeKind::Utc));
    AdOfferManager::HandlePremiumCurrencyOfferCycle();
    EXPECT_EQ(offer.TokenAdsAvailable, 0);
    EXPECT_EQ(data().StorePersist.AdOfferEvent.UtcLastCycleReset, DateTime::FromCivil(2021, 1, 1));
}

// Rewarded ads in the running game: no ad is ever ready yet, so asking for
// one opens the no-ad window; a reward reaches the feature of its placement.
class RewardedAds : public test::BootedGameTest {};

TEST_F(RewardedAds, NoAdWindowThenTheRewardOfThePlacement) {
    ASSERT_TRUE(BootToWorld());
    AppLovinManager& ads = *AppLovinManager::instance;
    ads.ShowDoubleIncomeAd();
    EXPECT_EQ(ads.CurrentPlacement, "IncomeDouble");
    ASSERT_TRUE(NoAdWindow::instance);
    EXPECT_TRUE(NoAdWindow::instance->IsOpen());
    // Read before the reward, so the check below measures this one reward whatever count the game
    // booted with.
    const int watched = GameData::AdOffer().DailyDoubleAdsWatched;
    // The placement was stored when the ad was asked for, although no ad could be shown, and the
    // reward is sent by it. It also closes the no-ad window.
    ads.HandleReward();
    EXPECT_FALSE(NoAdWindow::instance->IsOpen());
    EXPECT_GT(BoostManager::DoubleAdTimeRemaining(), 0.0f);
    EXPECT_EQ(GameData::AdOffer().DailyDoubleAdsWatched, watched + 1);
}

// The offer cycles at 1/64 s over a scripted ad layer whose readiness the
// test sets, with the windows and the reward flights of the main scene.
class OfferCycleTest : public test::HudTest {
protected:
    struct Heard {
        Type type;
        State state;
        double time;
    };

    void SetUp() override {
        HudTest::SetUp();
        // The scripted layer is in place before AppLovinManager is created, so that component does
        // not start on a different one.
        ads = std::make_shared<ScriptedRewardedAds>();
        GameServices::Current().rewardedAds = ads;
        Create("AppLovinManager")->AddComponent<AppLovinManager>();
        offers = Create("AdOfferManager")->AddComponent<AdOfferManager>();
        AdOfferManager::OnAdStateChangedEvent.Add(Create("Listener"), [this](AdOfferManager::AdStateChange c) {
            heard.push_back({c.type, c.state, engine::Time::time()});
        });
        // At three stars the currency cycle draws coin offers only, since tokens and gems begin at
        // four, and the night skip is one that is watched for. Tests that need another level set
        // it themselves.
        GameData::SetProgressStars(3);
        Step();
        ads->SetReady(true);
    }

    AdOfferManager& m() { return *offers; }
    // The active entry of a cycle, or none.
    static const std::pair<Type, AdOfferManager::Offer>* ActiveOf(const AdOfferManager::Cycle& cycle) {
        // The first entry that is not None counts as the active one; this relies on a cycle having
        // at most one.
        for (const auto& entry : cycle)
            if (entry.second.state != State::None) return &entry;
        return nullptr;
    }
    const std::pair<Type, AdOfferManager::Offer>* Currency() { return ActiveOf(m().statePerTypeCycleCurrency); }
    const std::pair<Type, AdOfferManager::Offer>* Bottleneck() { return ActiveOf(m().statePerTypeCycleBottleneck); }
    // Steps until the cycle's active offer is in that state.
    bool CurrencyReaches(State state, int maxFrames = 64 * 200) {
        // The entry is looked up again on every frame because the active offer can end or change
        // between frames; the null check covers frames without one. The default limit is 200 s at
        // 64 frames a second.
        return StepUntil([&] { return Currency() && Currency()->second.state == state; }, maxFrames);
    }
    // A currency offer of that type and amount, staying.
    void Staying(Type type, double amount) {
        // Reset comes first, as it would clear an entry written before it, and it announces None
        // for the old state. The new state is written directly, so no Staying is announced. With
        // 30 s on the stay timer, a little more than 30 s of running brings the offer to Leaving.
        m().Reset();
        m().statePerTypeCycleCurrency.at(type) = {State::Staying, amount};
        m().TargetCurrencyTimer = 70.0f;
        m().StayCurrencyTimer = m().StateCurrencyTimer = 30.0f;
    }
    int Count(Type type, State state) const {
        int n = 0;
        for (const auto& h : heard) n += h.type == type && h.state == state;
        return n;
    }

    std::shared_ptr<ScriptedRewardedAds> ads;
    AdOfferManager* offers = nullptr;
    std::vector<Heard> heard;
};

TEST_F(OfferCycleTest, TheFirstOfferComesAfterTheShortenedWaitWhenAnAdIsReady) {
    // Added idle cash makes the manager draw its first offer, which begins in Wait.
    IdleCashManager::OnIdleCashAddedEvent.Raise();
    ASSERT_TRUE(Currency());
    const Type type = Currency()->first;
    EXPECT_EQ(Currency()->second.state, State::Wait);
    const float wait = m().StateCurrencyTimer;
    // The first wait is cut to 65 %: a target of 70 s gives 0.65 * (70 - 10) = 39 s. The limits
    // below correspond to targets from 65 s to 80 s.
    EXPECT_FLOAT_EQ(wait, 0.65f * (m().TargetCurrencyTimer - 10.0f));
    EXPECT_GE(wait, 35.75f);
    EXPECT_LE(wait, 45.5f);
    EXPECT_TRUE(heard.empty()); // the new Wait is not announced
    const double start = engine::Time::time();
    ASSERT_TRUE(CurrencyReaches(State::Coming));
    EXPECT_NEAR(engine::Time::time() - start, wait, 2 * kDt);
    ASSERT_TRUE(CurrencyReaches(State::Staying));
    // Coming lasts 5 s. Each change falls on a frame, hence the tolerance of a few frames.
    EXPECT_NEAR(engine::Time::time() - start, wait + 5.0f, 3 * kDt);
    EXPECT_EQ(Count(type, State::Coming), 1);
    EXPECT_EQ(Count(type, State::Staying), 1);

    // Without an ad the next offer waits a whole period more.
    ads->SetReady(false);
    ASSERT_TRUE(CurrencyReaches(State::Leaving));
    // The step that ends it draws the next offer.
    ASSERT_TRUE(CurrencyReaches(State::Wait));
    const double waiting = engine::Time::time();
    // Read after the next offer is drawn, because the draw sets a new target. This wait is not
    // shortened.
    const float full = m().TargetCurrencyTimer - 10.0f;
    RunFor(full + 1.0);
    EXPECT_EQ(Currency()->second.state, State::Wait);
    ads->SetReady(true);
    ASSERT_TRUE(CurrencyReaches(State::Coming));
    // The ad becomes ready one second after the first wait ran out, yet the offer comes only when
    // a second full wait ends. With a target of 70 s the ad is ready at 61 s and the offer comes
    // at 120 s.
    EXPECT_NEAR(engine::Time::time() - waiting, 2.0 * full, 3 * kDt);
}

TEST_F(OfferCycleTest, NothingMovesInTheBattleViewOrDuringAnAd) {
    Staying(Type::AdCoins, 500.0);
    auto* view = Create("ViewManager")->AddComponent<ViewManager>();
    Step();
    view->currentViewMode = ViewManager::ViewMode::battle;
    const float spent = m().CurrentCurrencyTimer;
    // Twice the 30 s stay, so the offer would have left if time counted in this view.
    RunFor(60.0);
    EXPECT_EQ(Currency()->second.state, State::Staying);
    // Compared exactly: the timer has to stand still, not merely run slowly.
    EXPECT_EQ(m().CurrentCurrencyTimer, spent);
    view->currentViewMode = ViewManager::ViewMode::mainIsland;
    AppLovinManager::AdPlaying = true;
    RunFor(60.0);
    EXPECT_EQ(Currency()->second.state, State::Staying);
    AppLovinManager::AdPlaying = false;
    // Time counts again from here. 31 s end the 30 s stay, and the offer is then about one second
    // into its 5 s of Leaving.
    RunFor(31.0);
    EXPECT_EQ(Currency()->second.state, State::Leaving);
}

TEST_F(OfferCycleTest, AnOpenOfferWindowHoldsTheStayAndClosingItMovesOn) {
    Staying(Type::AdCoins, 500.0);
    AdOfferWindow::instance->Open(Type::AdCoins);
    // Far beyond the 30 s stay: the open window holds the offer for as long as it is shown.
    RunFor(200.0);
    EXPECT_EQ(Currency()->second.state, State::Staying);
    AdOfferWindow::instance->Close();
    m().MissOutOnCurrencyOffer();
    EXPECT_EQ(m().statePerTypeCycleCurrency.at(Type::AdCoins).state, State::Leaving);
    EXPECT_EQ(heard.back().state, State::Leaving);
    // Just over the 5 s that Leaving takes, so the offer has ended and the next one has been
    // drawn.
    RunFor(5.1);
    EXPECT_EQ(m().statePerTypeCycleCurrency.at(Type::AdCoins).state, State::None);
    EXPECT_EQ(Count(Type::AdCoins, State::None), 2); // the Reset's and the end
    ASSERT_TRUE(Currency());                         // the next offer waits
    EXPECT_EQ(Currency()->second.state, State::Wait);
    m().MissOutOnCurrencyOffer(); // nothing stays: nothing happens
    EXPECT_EQ(Currency()->second.state, State::Wait);
}

TEST_F(OfferCycleTest, ACoinAmountRisesWithTheIncomeAndNeverFalls) {
    for (Type type : {Type::AdCoins, Type::FreeCoins}) {
        Staying(type, 0.0);
        // Starts from an amount of 0, which this call raises to the fallback of at least 1000 as
        // there is no income yet.
        m().StateTimeHandler(false);
        const double low = m().statePerTypeCycleCurrency.at(type).amount;
        EXPECT_GE(low, 1000.0);
        test::IdleWorld::Earn(1, 50.0, 5000.0);
        // The rate has to be recalculated after the earnings change and before the event, because
        // the event works out the amount from it.
        IdleCashManager::CalculateIdleCashPerSecond(0);
        QuestManager::OnQuestRemovedEvent.Raise();
        const double high = m().statePerTypeCycleCurrency.at(type).amount;
        EXPECT_GT(high, low);
        // A tenth of the earlier earnings would give a smaller amount, but the offer keeps the
        // higher one already shown to the player.
        test::IdleWorld::Earn(1, 5.0, 5000.0);
        IdleCashManager::CalculateIdleCashPerSecond(0);
        QuestManager::OnQuestRemovedEvent.Raise();
        EXPECT_EQ(m().statePerTypeCycleCurrency.at(type).amount, high);
        EXPECT_EQ(m().statePerTypeCycleCurrency.at(type).state, State::Staying);
        // Takes the income away again, so that the second type also starts from the fallback.
        test::IdleWorld::Earn(1, 0.0, 0.0);
        IdleCashManager::CalculateIdleCashPerSecond(0);
    }
    // Token amounts are not recomputed.
    Staying(Type::AdTokens, 7.0);
    QuestManager::OnQuestRemovedEvent.Raise();
    EXPECT_EQ(m().statePerTypeCycleCurrency.at(Type::AdTokens).amount, 7.0);
}

TEST_F(OfferCycleTest, WhichCurrencyOffersAreDrawn) {
    // The types of many new offers.
    auto draws = [this] {
        std::set<Type> seen;
        // The draw is random, so one draw proves little. Three hundred let each possible type turn
        // up, and the exact set comparison also catches a type that must not be drawn.
        for (int i = 0; i < 300; ++i) {
            m().Reset();
            m().StateTimeHandler(false);
            // No offer at all is a valid result and leaves the set empty, as the case with one
            // star expects.
            if (Currency()) seen.insert(Currency()->first);
        }
        return seen;
    };
    StorePersistModel::AdOfferModel& daily = GameData::AdOffer();
    daily.TokenAdsAvailable = 3;
    daily.GemAdsAvailable = 1;
    GameData::SetProgressStars(4);
    EXPECT_EQ(draws(), (std::set<Type>{Type::AdCoins, Type::FreeCoins, Type::AdTokens, Type::AdGems}));
    GameData::SetProgressStars(3); // tokens and gems from four stars on
    EXPECT_EQ(draws(), (std::set<Type>{Type::AdCoins, Type::FreeCoins}));
    GameData::SetProgressStars(4);
    daily.TokenAdsAvailable = 0;
    daily.GemAdsAvailable = 0;
    EXPECT_EQ(draws(), (std::set<Type>{Type::AdCoins, Type::FreeCoins}));
    // Below two stars only the free gift, once offers are allowed at all.
    GameData::SetProgressStars(1);
    EXPECT_EQ(draws(), std::set<Type>{});
    // With one star, offers begin only once the player has come far enough in the quests; before
    // this line the same draws give nothing.
    GameData::SetMaxQuestID(1024);
    EXPECT_EQ(draws(), std::set<Type>{Type::FreeCoins});
}

TEST_F(OfferCycleTest, NoBottleneckOfferWhileABottleneckBoostRuns) {
    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckFactories);
    m().StateTimeHandler(false);
    EXPECT_FALSE(Bottleneck());
    EXPECT_EQ(m().TargetBottleneckTimer, 0.0f);
    // Longer than the boost lasts; the assertion below makes sure that it has really ended.
    BoostManager::ProcessBoostTime(200.0f);
    ASSERT_FALSE(BoostManager::AnyBottleneckBoostInUse());
    m().StateTimeHandler(false);
    ASSERT_TRUE(Bottleneck());
    EXPECT_EQ(Bottleneck()->second.state, State::Wait);
    EXPECT_EQ(Bottleneck()->second.amount, 10.0);
    EXPECT_GE(m().TargetBottleneckTimer, 60.0f);
    EXPECT_LE(m().TargetBottleneckTimer, 75.0f);
    // Unlike the first currency offer, this wait is not shortened: a target of 70 s waits 60 s.
    EXPECT_FLOAT_EQ(m().StateBottleneckTimer, m().TargetBottleneckTimer - 10.0f);
}

TEST_F(OfferCycleTest, AComingBottleneckOfferRetargetedIsAnnouncedAsNoneForItsOldType) {
    // An empty export stock keeps the first pick away from the export, so the later change of type
    // can be seen.
    GameData::Export().StationCoins = 0.0;
    m().StateTimeHandler(false);
    ASSERT_TRUE(Bottleneck());
    const Type before = Bottleneck()->first;
    ASSERT_NE(before, Type::AdBottleneckExport);
    // The export stock fills meanwhile: the coming offer turns to the export boost.
    GameData::Export().StationCoins = 12.0 * GameData::Export().OutputBoosted();
    // The longest wait is 75 - 10 = 65 s, so 80 s are enough. The type is chosen again when the
    // wait ends, not only when the offer is drawn.
    ASSERT_TRUE(StepUntil([&] { return Bottleneck()->second.state != State::Wait; }, 64 * 80));
    EXPECT_EQ(Bottleneck()->first, Type::AdBottleneckExport);
    EXPECT_EQ(Bottleneck()->second.state, State::Coming);
    EXPECT_EQ(m().statePerTypeCycleBottleneck.at(before).state, State::None);
    ASSERT_FALSE(heard.empty());
    // Listeners hear that the old type is gone and get no Coming for the export; the first news of
    // the new type is its Staying, 5 s later. A listener must not count on hearing Coming before
    // Staying.
    EXPECT_EQ(heard.back().type, before);
    EXPECT_EQ(heard.back().state, State::None);
    EXPECT_EQ(Count(Type::AdBottleneckExport, State::Coming), 0);
    ASSERT_TRUE(StepUntil([&] { return Bottleneck()->second.state == State::Staying; }, 64 * 6));
    EXPECT_EQ(heard.back().type, Type::AdBottleneckExport);
    EXPECT_EQ(heard.back().state, State::Staying);
}

TEST_F(OfferCycleTest, TheNightSkipOncePerNightNeverLateAndLongerWhenFree) {
    using Mode = DaylightManager::DaylightMode;
    auto night = [](float minutes) {
        // Clock and mode are set before the event is raised, because the handler judges the night
        // by both.
        DaylightManager::SetCurrentTimeM(minutes);
        DaylightManager::CurrentDaylight = Mode::Night;
        DaylightManager::OnDaylightChangedEvent.Raise();
    };
    night(60.0f); // 01:00
    ASSERT_EQ(m().nightSkipAdState, State::Wait);
    EXPECT_TRUE(m().nightSkipShownThisPeriod);
    EXPECT_GE(m().StayNightTimer, 35.0f); // three stars: the skip is watched for
    EXPECT_LE(m().StayNightTimer, 40.0f);
    EXPECT_FLOAT_EQ(m().StateNightTimer, m().TargetNightTimer - 10.0f);
    ASSERT_TRUE(StepUntil([&] { return m().nightSkipAdState == State::Staying; }, 64 * 20));
    EXPECT_EQ(heard.back().type, Type::NightSkip);
    EXPECT_EQ(heard.back().state, State::Staying);
    // The longest stay is 40 s and leaving takes 5 s, so 50 s see the skip through to None.
    ASSERT_TRUE(StepUntil([&] { return m().nightSkipAdState == State::None; }, 64 * 50));
    night(120.0f); // the same night: no second offer
    EXPECT_EQ(m().nightSkipAdState, State::None);

    // The next day clears the night; a night already 70 % over gets none.
    DaylightManager::CurrentDaylight = Mode::Day;
    DaylightManager::OnDaylightChangedEvent.Raise();
    EXPECT_FALSE(m().nightSkipShownThisPeriod);
    night(0.7f * DaylightManager::nightLength);
    EXPECT_EQ(m().nightSkipAdState, State::None);
    // The refused night does not count as shown, so the next call to night can bring an offer
    // without a day in between.
    EXPECT_FALSE(m().nightSkipShownThisPeriod);

    // One star: the skip is free, stays 2.5 times as long and needs no ad.
    ads->SetReady(false);
    GameData::SetProgressStars(1);
    night(60.0f);
    ASSERT_EQ(m().nightSkipAdState, State::Wait);
    // The limits are the watched ones times 2.5: 35 s becomes 87.5 s and 40 s becomes 100 s.
    EXPECT_GE(m().StayNightTimer, 87.5f);
    EXPECT_LE(m().StayNightTimer, 100.0f);
    EXPECT_TRUE(StepUntil([&] { return m().nightSkipAdState == State::Staying; }, 64 * 20));
}

TEST_F(OfferCycleTest, EachRewardGrantsTheStayingOfferOnce) {
    StorePersistModel::AdOfferModel& daily = GameData::AdOffer();
    daily.TokenAdsAvailable = 3;
    daily.GemAdsAvailable = 1;
    const double coins = GameData::Coins();
    Staying(Type::FreeCoins, 1200.0);
    AdOfferWindow::instance->Open(Type::FreeCoins);
    // Pays the amount stored in the offer, closes the window and moves the offer to Leaving. That
    // change of state is what stops a second payment.
    m().HandleCurrencyRewardedCallback();
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + 1200.0);
    EXPECT_FALSE(AdOfferWindow::instance->IsOpen());
    EXPECT_EQ(heard.back().type, Type::FreeCoins);
    EXPECT_EQ(heard.back().state, State::Leaving);
    // A second tap, or a reward after the offer left, pays nothing.
    m().HandleCurrencyRewardedCallback();
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + 1200.0);

    // The placements reach the offer's reward through the ad dispatch.
    AppLovinManager& ads = *AppLovinManager::instance;
    const int tokens = GameData::Tokens(), gems = GameData::Gems();
    Staying(Type::AdTokens, 50.0);
    ads.CurrentPlacement = AppLovinManager::PlacementNames::OfferTokens;
    ads.HandleReward();
    // The second call finds the offer leaving, so tokens rise by 50 once and one daily token ad is
    // used, not two.
    ads.HandleReward();
    EXPECT_EQ(GameData::Tokens(), tokens + 50);
    EXPECT_EQ(daily.TokenAdsAvailable, 2);
    Staying(Type::AdGems, 15.0);
    ads.CurrentPlacement = AppLovinManager::PlacementNames::OfferGems;
    ads.HandleReward();
    EXPECT_EQ(GameData::Gems(), gems + 15);
    EXPECT_EQ(daily.GemAdsAvailable, 0);
    Staying(Type::AdCoins, 900.0);
    ads.CurrentPlacement = AppLovinManager::PlacementNames::OfferCoins;
    ads.HandleReward();
    // Both coin rewards together: 1200 from the free gift and 900 from this ad.
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + 2100.0);

    // The bottleneck boost of the staying kind, once.
    m().Reset();
    // An offer that is already leaving grants no boost. The same placement pays below once the
    // state is Staying, so the state decides and not the placement.
    m().statePerTypeCycleBottleneck.at(Type::AdBottleneckCarriers) = {State::Leaving, 10.0};
    ads.CurrentPlacement = AppLovinManager::PlacementNames::OfferBottleneck;
    ads.HandleReward();
    EXPECT_FALSE(BoostManager::AnyBottleneckBoostInUse());
    m().statePerTypeCycleBottleneck.at(Type::AdBottleneckCarriers) = {State::Staying, 10.0};
    ads.HandleReward();
    EXPECT_TRUE(BoostManager::SpecificBottleneckInUse(BoostCatalog::ID::BottleneckCarriers));
    EXPECT_EQ(m().statePerTypeCycleBottleneck.at(Type::AdBottleneckCarriers).state, State::Leaving);

    // The night skip: the clock jumps to the dawn.
    DaylightManager::SetCurrentTimeM(60.0f);
    m().nightSkipAdState = State::Staying;
    ads.CurrentPlacement = AppLovinManager::PlacementNames::OfferNightSkip;
    ads.HandleReward();
    // The reward moves the clock from 01:00 to the start of dawn instead of letting the night run
    // out.
    EXPECT_FLOAT_EQ(DaylightManager::CurrentTimeM(), DaylightManager::dawnTimeStart);
    EXPECT_EQ(m().nightSkipAdState, State::Leaving);
    EXPECT_EQ(heard.back().type, Type::NightSkip);
    EXPECT_EQ(heard.back().state, State::Leaving);
}

TEST_F(OfferCycleTest, WatchButtonsShowTheOffersPlacements) {
    AppLovinManager& ads = *AppLovinManager::instance;
    for (auto [type, placement] : std::vector<std::pair<Type, std::string>>{{Type::AdCoins, "OfferCoins"},
                                                                            {Type::AdTokens, "OfferTokens"},
                                                                            {Type::AdGems, "OfferGems"}}) {
        Staying(type, 1.0);
        // Cleared before each call, so a placement left by the previous type cannot pass the
        // check.
        ads.CurrentPlacement.clear();
        m().ShowCurrencyAd();
        EXPECT_EQ(ads.CurrentPlacement, placement);
    }
    Staying(Type::FreeCoins, 1.0);
    ads.CurrentPlacement.clear();
    m().ShowCurrencyAd();
    // The free gift needs no ad, so asking for one sets no placement.
    EXPECT_EQ(ads.CurrentPlacement, "");
    m().ShowBottleneckAd();
    EXPECT_EQ(ads.CurrentPlacement, "OfferBottleneck");
    m().ShowNightSkipAd();
    EXPECT_EQ(ads.CurrentPlacement, "OfferNightSkip");
}

// The running game with an ad always ready: the coin banner comes in at the
// right edge and its tap opens the offer window.
class OffersInGameTest : public test::BootedGameTest {};

TEST_F(OffersInGameTest, TheCoinBannerComesInAndItsTapOpensTheOfferWindow) {
    auto ads = std::make_shared<ScriptedRewardedAds>();
    ads->SetReady(true);
    // Put in place before the boot, so the game starts with an ad ready and the first wait can end
    // in an offer.
    GameServices::Current().rewardedAds = ads;
    ASSERT_TRUE(BootToWorld());
    GameData::SetProgressStars(3);
    IdleCashManager::OnIdleCashAddedEvent.Raise();
    SidePanelUI& panel = *SidePanelUI::instance;
    // The first wait takes at most 45.5 s and coming in 5 s, so 60 s are enough.
    ASSERT_TRUE(StepUntil([&] { return panel.currencyAdActive; }, 64 * 60));
    RunFor(1.0);
    EXPECT_TRUE(panel.currencyAdBanner->gameObject()->activeInHierarchy());
    ReadTutorialDialog(); // the guide may speak first; its panel takes every tap
    Tap(CentreOf(panel.currencyAdBanner->gameObject()));
    Step(2);
    ASSERT_TRUE(AdOfferWindow::instance->IsOpen());
    const Type type = AdOfferWindow::instance->type;
    // The draw is random, and at three stars it can give either of the two coin offers.
    EXPECT_TRUE(type == Type::AdCoins || type == Type::FreeCoins);
    EXPECT_EQ(AdOfferManager::instance->statePerTypeCycleCurrency.at(type).state, State::Staying);
}

} // namespace
} // namespace vellora
