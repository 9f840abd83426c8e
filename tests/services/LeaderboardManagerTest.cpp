/*
 * Checks the star ranking that is worked out from a JSON table of player counts per star count.
 * Entry "0" stands for all players and is what the other counts are divided by. The table is
 * static, and each call to set it replaces the earlier one.
 */
#include <gtest/gtest.h>

#include "services/LeaderboardManager.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using Json = nlohmann::ordered_json;

class LeaderboardTest : public test::EngineTest {};

TEST_F(LeaderboardTest, RanksByTheStarCountsSent) {
    ASSERT_TRUE(LeaderboardManager::SetPlayerAmountPerStar(Json::parse(R"({"0": 1000, "5": "400", "10": 100})")));
    ASSERT_TRUE(LeaderboardManager::CanShowStarRank());
    // With 400 of 1000 players at 5 stars, top is 400 / 1000 = 0.4 and percent is (1 - 0.4) * 100
    // = 60. The count for 5 is sent as text and is read like a number.
    struct Case {
        int stars;
        float top;
        double percent;
    };
    // 7 has no entry below the highest count; 12 takes the count of 10.
    for (const Case& c : {Case{5, 0.4f, 60.0}, Case{7, 1.0f, 0.0}, Case{12, 0.1f, 90.0}, Case{0, 1.0f, 0.0}}) {
        SCOPED_TRACE(c.stars);
        EXPECT_FLOAT_EQ(LeaderboardManager::TopXStarRank(c.stars), c.top);
        EXPECT_NEAR(LeaderboardManager::BeatXStarRankConverted(c.stars), c.percent, 1e-4);
    }
    // Nobody at a star count beats 99.9 % at most.
    ASSERT_TRUE(LeaderboardManager::SetPlayerAmountPerStar(Json::parse(R"({"0": 1000, "3": 0})")));
    EXPECT_NEAR(LeaderboardManager::BeatXStarRankConverted(3), 99.9, 1e-4);
}

TEST_F(LeaderboardTest, NothingToShowWithoutAllPlayersCount) {
    // In turn: no entry for all players, a zero that could not be divided by, a count that is no
    // number, and an array in place of an object.
    for (const char* text : {R"({"5": 400})", R"({"0": 0, "5": 400})", R"({"0": "many"})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        LeaderboardManager::SetPlayerAmountPerStar(Json::parse(text));
        EXPECT_FALSE(LeaderboardManager::CanShowStarRank());
        EXPECT_FLOAT_EQ(LeaderboardManager::TopXStarRank(5), 1.0f);
        EXPECT_EQ(LeaderboardManager::BeatXStarRankConverted(5), 0.0);
    }
}

TEST_F(LeaderboardTest, ARepeatedStarCountFailsKeepingWhatWasRead) {
    LeaderboardManager::SetPlayerAmountPerStar(Json::parse(R"({"0": 10, "9": 1})"));
    // "x" is skipped and reading goes on to 5. "05" is also the number 5, so it counts as a repeat
    // and fails the call, with 0 and 5 already stored and the old entry for 9 gone.
    EXPECT_FALSE(LeaderboardManager::SetPlayerAmountPerStar(Json::parse(R"({"0": 1000, "x": 3, "5": 400, "05": 1})")));
    EXPECT_EQ(LeaderboardManager::playerAmountPerStar.size(), 2u);
    EXPECT_FLOAT_EQ(LeaderboardManager::TopXStarRank(5), 0.4f);
    EXPECT_EQ(LeaderboardManager::playerAmountPerStar.Find(9), nullptr);
}

} // namespace
} // namespace vellora
