#include <gtest/gtest.h>

#include <vector>

#include "core/GameData.h"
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

TEST_F(RewardedAds, TheBottleneckRewardBoostsTheOfferedStationKind) {
    ASSERT_TRUE(BootToWorld());
    AdOfferManager& offers = *AdOfferManager::instance;
    offers.HandleBottleneckRewardedCallback(); // no offer: nothing
    EXPECT_FALSE(BoostManager::AnyBottleneckBoostInUse());

    std::vector<AdOfferManager::AdStateChange> announced;
    AdOfferManager::OnAdStateChangedEvent.Add(Create("Listener"),
                                              [&](AdOfferManager::AdStateChange c) { announced.push_back(c); });
    offers.SetState(AdOfferCatalog::Type::AdBottleneckCarriers, AdOfferManager::State::Staying);
    offers.HandleBottleneckRewardedCallback();
    EXPECT_TRUE(BoostManager::SpecificBottleneckInUse(BoostCatalog::ID::BottleneckCarriers));
    EXPECT_EQ(offers.GetState(AdOfferCatalog::Type::AdBottleneckCarriers), AdOfferManager::State::Leaving);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced.back().state, AdOfferManager::State::Leaving);
}

TEST(AdOfferCatalogTest, OutOfRangeTypesGetTheFallbackLook) {
    const auto other = static_cast<AdOfferCatalog::Type>(9);
    EXPECT_EQ(AdOfferCatalog::GetBackgroundColorByType(other), engine::Color::white());
    EXPECT_FALSE(AdOfferCatalog::GetAdIconByType(other));
    EXPECT_EQ(AdOfferCatalog::GetAdIconByType(AdOfferCatalog::Type::NightSkip), "Icon_Rocket");
    EXPECT_EQ(AdOfferCatalog::GetBackgroundColorByType(AdOfferCatalog::Type::AdGems),
              engine::Color::FromBytes(14, 206, 252));
}

} // namespace
} // namespace vellora
