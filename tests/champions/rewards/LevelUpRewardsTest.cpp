/*
 * Checks the rewards for reaching station boost levels, from the catalog's choice of type and
 * amount, through the manager that pays them out, to the panel announcing the next one. The
 * manager test also covers reporting, where tokens from several rewards are buffered and sent as
 * one event after a quiet period. Balances, sent events and the buffer are static state, and the
 * timing checks only hold in the order in which the test advances the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "champions/items/ItemCatalog.h"
#include "champions/rewards/LevelUpRewardCatalog.h"
#include "champions/rewards/LevelUpRewardManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "services/ReportingEventsManager.h"
#include "stations/window/StationLevelAreaUI.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using Reward = LevelUpRewardCatalog::LevelUpRewardElement;

class LevelUpRewardsTest : public test::GameStateTest {};

// The currency depends on the station as well as the level: level 100 pays 4 tokens for a delivery
// but 1 gem for a carrier.
TEST_F(LevelUpRewardsTest, RewardsByStationAndBoostLevel) {
    struct Case {
        StationType station;
        int next, last;
        const char* type;
        int amount;
    };
    // `next` is the boost level being reached and `last` the one before it. Factory level 4 has a
    // type but an amount of 0, so a filled type alone does not mean that there is a reward.
    const Case cases[] = {
        {StationType::Delivery, 25, 0, "Tokens", 1},
        {StationType::Delivery, 225, 200, "Tokens", 6},
        {StationType::Delivery, 100, 75, "Tokens", 4},
        {StationType::Carrier, 100, 50, "Gems", 1},
        {StationType::Carrier, 200, 150, "Gems", 2},
        {StationType::Carrier, 300, 250, "Gems", 2},
        {StationType::Carrier, 150, 100, "Tokens", 3},
        {StationType::Factory, 4, 2, "Tokens", 0},
        {StationType::Factory, 12, 8, "Tokens", 2},
        {StationType::Factory, 30, 20, "Gems", 2},
        {StationType::Export, 300, 250, "Gems", 3},
        {StationType::Export, 400, 350, "Gems", 3},
        {StationType::Export, 250, 200, "Tokens", 5},
        // A step that does not lead upwards earns nothing.
        {StationType::Delivery, 25, 25, "", 0},
    };
    for (const Case& k : cases) {
        const Reward r = LevelUpRewardCatalog::GetNextReward(k.station, k.next, k.last);
        SCOPED_TRACE(std::to_string(static_cast<int>(k.station)) + " at " + std::to_string(k.next));
        EXPECT_EQ(r.RewardType, k.type);
        EXPECT_EQ(r.RewardAmount, k.amount);
        // A reward counts as legit only with a positive amount. Callers can use this one check for
        // both kinds of nothing: the empty type and the zero amount.
        EXPECT_EQ(r.IsLegit(), k.amount > 0);
    }
    // Carrier 150 pays tokens and carrier 100 pays gems, so these two lines pin one colour for
    // each currency. A default reward falls back to white.
    EXPECT_EQ(LevelUpRewardCatalog::GetNextReward(StationType::Carrier, 150, 100).RewardTextColor(),
              (engine::Color{1, 0, 1, 1}));
    EXPECT_EQ(LevelUpRewardCatalog::GetNextReward(StationType::Carrier, 100, 50).RewardTextColor(),
              (engine::Color{0, 1, 1, 1}));
    EXPECT_EQ(Reward{}.RewardTextColor(), engine::Color::white());
}

// Tests two rules in sequence. A jump over several boost levels pays only the first, and the
// tokens paid are reported later in one sum.
TEST_F(LevelUpRewardsTest, OnlyTheFirstBoostLevelReachedIsRewardedAndReportsComeTogether) {
    const int world = GameData::CurrentWorldID();
    const auto step = GameBalancing::GetDeliveryLevelBoost(world, 1, 1, 1);
    const int first = step.NextStepLevel;
    // Needed for the levels below: `first - 1` must be at least 1 to be a valid start.
    ASSERT_GT(first, 1);
    const int tokens = GameData::Tokens();
    // Short of the boost level: nothing.
    LevelUpRewardManager::ReportLevelUp(StationType::Delivery, 1, first - 1, 1, 1);
    EXPECT_EQ(GameData::Tokens(), tokens);
    // Past two boost levels: only the first one's reward.
    LevelUpRewardManager::ReportLevelUp(StationType::Delivery, first - 1, first * 3, 1, 1);
    const int once = GameData::Tokens() - tokens;
    // The expected amount comes from the catalog with the same step limits, so this test survives
    // rebalancing of the boost levels.
    EXPECT_EQ(once,
              LevelUpRewardCatalog::GetNextReward(StationType::Delivery, first, step.StepStartLevel).RewardAmount);
    EXPECT_GT(once, 0);

    // Counts only resource events about tokens. The check for empty parameters must come before
    // the access to the first one.
    auto reports = [] {
        int n = 0;
        for (const auto& e : ReportingEventsManager::Sent)
            if (e.channel == "resource" && !e.parameters.empty() && e.parameters[0].second == "Tokens") ++n;
        return n;
    };
    // The second reward arrives 3 s after the first and restarts the wait. After another 4.9 s,
    // 7.9 s have passed since the first reward and still nothing is sent. The report comes about 5
    // s after the latest reward.
    RunFor(3.0);
    LevelUpRewardManager::ProcessReward({"Tokens", 4});
    RunFor(4.9);
    EXPECT_EQ(reports(), 0);
    RunFor(0.2);
    ASSERT_EQ(reports(), 1);
    const auto& sent = ReportingEventsManager::Sent.back();
    // One event carries the sum of both rewards: had the level-up paid 1 token, it would say 5.
    EXPECT_EQ(sent.parameters[1].second, std::to_string(once + 4));
    EXPECT_EQ(sent.parameters[2].second, "LevelUpReward");
    // The buffer must be empty after sending, or the next report would count these tokens again.
    EXPECT_EQ(LevelUpRewardManager::TokensReportingBuffer, 0);
}

TEST_F(LevelUpRewardsTest, TheStationLevelAreaShowsTheNextRewardWhenThereIsOne) {
    auto* area = Create("LevelArea")->AddComponent<StationLevelAreaUI>();
    // The area is built in code, so the parts it writes to are attached by hand before `Init` uses
    // them.
    area->levelUpRewardPanel = Create("RewardPanel");
    area->rewardAmount = Create("RewardAmount")->AddComponent<engine::Text>();
    area->rewardImage = Create("RewardImage")->AddComponent<engine::Image>();
    // With boost levels 100 and 150 this is the carrier case from the table above, 3 tokens, which
    // gives the text "+3" and the token colour.
    area->Init(StationType::Carrier, 120, 130, 100, 150, 2.0, false);
    EXPECT_TRUE(area->levelUpRewardPanel->activeSelf());
    EXPECT_EQ(area->rewardAmount->text, "+3");
    EXPECT_EQ(area->rewardAmount->color, (engine::Color{1, 0, 1, 1}));
    EXPECT_EQ(area->rewardImage->sprite, ItemCatalog::GetSpriteForItem("Tokens", true));
    ASSERT_TRUE(area->currentLevelUpReward.has_value());
    EXPECT_EQ(area->currentLevelUpReward->RewardType, "Tokens");
    // A factory boost level below 5 earns nothing: no panel.
    area->Init(StationType::Factory, 2, 3, 0, 4, 2.0, false);
    // The same area is initialised twice, so this also shows that the panel and the stored reward
    // of the first call are cleared.
    EXPECT_FALSE(area->levelUpRewardPanel->activeSelf());
    EXPECT_FALSE(area->currentLevelUpReward.has_value());
}

} // namespace
} // namespace vellora
