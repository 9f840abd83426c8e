#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/economy/IdleCashManager.h"
#include "engine/time/Time.h"
#include "presentation/ViewManager.h"
#include "progression/QuestManager.h"
#include "shop/AdOfferWindow.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/HudTest.h"
#include "support/IdleWorld.h"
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
    const int watched = GameData::AdOffer().DailyDoubleAdsWatched;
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
        ads = std::make_shared<ScriptedRewardedAds>();
        GameServices::Current().rewardedAds = ads;
        Create("AppLovinManager")->AddComponent<AppLovinManager>();
        offers = Create("AdOfferManager")->AddComponent<AdOfferManager>();
        AdOfferManager::OnAdStateChangedEvent.Add(Create("Listener"), [this](AdOfferManager::AdStateChange c) {
            heard.push_back({c.type, c.state, engine::Time::time()});
        });
        GameData::SetProgressStars(3);
        Step();
        ads->SetReady(true);
    }

    AdOfferManager& m() { return *offers; }
    // The active entry of a cycle, or none.
    static const std::pair<Type, AdOfferManager::Offer>* ActiveOf(const AdOfferManager::Cycle& cycle) {
        for (const auto& entry : cycle)
            if (entry.second.state != State::None) return &entry;
        return nullptr;
    }
    const std::pair<Type, AdOfferManager::Offer>* Currency() { return ActiveOf(m().statePerTypeCycleCurrency); }
    const std::pair<Type, AdOfferManager::Offer>* Bottleneck() { return ActiveOf(m().statePerTypeCycleBottleneck); }
    // Steps until the cycle's active offer is in that state.
    bool CurrencyReaches(State state, int maxFrames = 64 * 200) {
        return StepUntil([&] { return Currency() && Currency()->second.state == state; }, maxFrames);
    }
    // A currency offer of that type and amount, staying.
    void Staying(Type type, double amount) {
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
    IdleCashManager::OnIdleCashAddedEvent.Raise();
    ASSERT_TRUE(Currency());
    const Type type = Currency()->first;
    EXPECT_EQ(Currency()->second.state, State::Wait);
    const float wait = m().StateCurrencyTimer;
    EXPECT_FLOAT_EQ(wait, 0.65f * (m().TargetCurrencyTimer - 10.0f));
    EXPECT_GE(wait, 35.75f);
    EXPECT_LE(wait, 45.5f);
    EXPECT_TRUE(heard.empty()); // the new Wait is not announced
    const double start = engine::Time::time();
    ASSERT_TRUE(CurrencyReaches(State::Coming));
    EXPECT_NEAR(engine::Time::time() - start, wait, 2 * kDt);
    ASSERT_TRUE(CurrencyReaches(State::Staying));
    EXPECT_NEAR(engine::Time::time() - start, wait + 5.0f, 3 * kDt);
    EXPECT_EQ(Count(type, State::Coming), 1);
    EXPECT_EQ(Count(type, State::Staying), 1);

    // Without an ad the next offer waits a whole period more.
    ads->SetReady(false);
    ASSERT_TRUE(CurrencyReaches(State::Leaving));
    // The step that ends it draws the next offer.
    ASSERT_TRUE(CurrencyReaches(State::Wait));
    const double waiting = engine::Time::time();
    const float full = m().TargetCurrencyTimer - 10.0f;
    RunFor(full + 1.0);
    EXPECT_EQ(Currency()->second.state, State::Wait);
    ads->SetReady(true);
    ASSERT_TRUE(CurrencyReaches(State::Coming));
    EXPECT_NEAR(engine::Time::time() - waiting, 2.0 * full, 3 * kDt);
}

TEST_F(OfferCycleTest, NothingMovesInTheBattleViewOrDuringAnAd) {
    Staying(Type::AdCoins, 500.0);
    auto* view = Create("ViewManager")->AddComponent<ViewManager>();
    Step();
    view->currentViewMode = ViewManager::ViewMode::battle;
    const float spent = m().CurrentCurrencyTimer;
    RunFor(60.0);
    EXPECT_EQ(Currency()->second.state, State::Staying);
    EXPECT_EQ(m().CurrentCurrencyTimer, spent);
    view->currentViewMode = ViewManager::ViewMode::mainIsland;
    AppLovinManager::AdPlaying = true;
    RunFor(60.0);
    EXPECT_EQ(Currency()->second.state, State::Staying);
    AppLovinManager::AdPlaying = false;
    RunFor(31.0);
    EXPECT_EQ(Currency()->second.state, State::Leaving);
}

TEST_F(OfferCycleTest, AnOpenOfferWindowHoldsTheStayAndClosingItMovesOn) {
    Staying(Type::AdCoins, 500.0);
    AdOfferWindow::instance->Open(Type::AdCoins);
    RunFor(200.0);
    EXPECT_EQ(Currency()->second.state, State::Staying);
    AdOfferWindow::instance->Close();
    m().MissOutOnCurrencyOffer();
    EXPECT_EQ(m().statePerTypeCycleCurrency.at(Type::AdCoins).state, State::Leaving);
    EXPECT_EQ(heard.back().state, State::Leaving);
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
        m().StateTimeHandler(false);
        const double low = m().statePerTypeCycleCurrency.at(type).amount;
        EXPECT_GE(low, 1000.0);
        test::IdleWorld::Earn(1, 50.0, 5000.0);
        IdleCashManager::CalculateIdleCashPerSecond(0);
        QuestManager::OnQuestRemovedEvent.Raise();
        const double high = m().statePerTypeCycleCurrency.at(type).amount;
        EXPECT_GT(high, low);
        test::IdleWorld::Earn(1, 5.0, 5000.0);
        IdleCashManager::CalculateIdleCashPerSecond(0);
        QuestManager::OnQuestRemovedEvent.Raise();
        EXPECT_EQ(m().statePerTypeCycleCurrency.at(type).amount, high);
        EXPECT_EQ(m().statePerTypeCycleCurrency.at(type).state, State::Staying);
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
        for (int i = 0; i < 300; ++i) {
            m().Reset();
            m().StateTimeHandler(false);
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
    GameData::SetMaxQuestID(1024);
    EXPECT_EQ(draws(), std::set<Type>{Type::FreeCoins});
}

} // namespace
} // namespace vellora
