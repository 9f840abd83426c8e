/*
 * Checks the quest catalog, both as a table and as the source of quest texts, and the arithmetic
 * of a single quest model. The table tests walk the rows and hold them to the numbering, the
 * counts and the likeness of worlds 3 and 4, so a changed row may need its numbers changed here
 * too. The text tests first set a world and star level, because a description depends on them
 * while a quest's properties do not.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/GameData.h"
#include "progression/quests/QuestCatalog.h"
#include "progression/quests/QuestModel.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

using T = QuestCatalog::Type;

TEST(QuestCatalogTest, CyclesHoldTheirCountsInConsecutiveIdsAndEndInCoinChains) {
    const auto& rows = QuestCatalog::catalog();
    std::map<std::pair<int, int>, int> perCycle;
    std::map<int, int> perWorld;
    std::set<int> ids;
    int previousID = 0;
    for (const auto& [key, row] : rows) {
        const auto [world, star, id] = key;
        // Ids are world × 1000 + star × 20 + n, n counting from 1 in the cycle.
        const int n = ++perCycle[{world, star}];
        // Quest 4 of world 1 at 3 stars is 1000 + 60 + 4 = 1064. A cycle has room for 20 ids
        // before it runs into the next one; only that of star 5, with nothing after it, can hold
        // 21.
        EXPECT_EQ(id, world * 1000 + star * 20 + n) << id;
        EXPECT_GT(id, previousID) << "table order";
        previousID = id;
        ++perWorld[world];
        EXPECT_TRUE(ids.insert(id).second) << id;
        if (row.Type == T::CompleteBattleX) {
            // A battle quest carries the same number in both fields, so they must be changed
            // together.
            EXPECT_EQ(row.AffectsID, row.TargetValue) << id;
        }
        if (star == 5) {
            EXPECT_EQ(row.Type, T::EarnCoins) << id;
        }
    }
    EXPECT_EQ(rows.size(), 306u);
    const std::map<int, int> totals{{1, 60}, {2, 76}, {3, 85}, {4, 85}};
    EXPECT_EQ(perWorld, totals);

    const auto& counts = QuestCatalog::questsToStarUp();
    // Four worlds with star levels 0 to 5 make 24 entries. Level 5 has quests but a count of 0, as
    // no star follows it.
    EXPECT_EQ(counts.size(), 24u);
    for (const auto& [key, count] : counts) {
        if (key.second < 5) {
            EXPECT_EQ(perCycle[key], count) << key.first << "/" << key.second;
        } else {
            EXPECT_EQ(count, 0);
        }
    }
    const std::map<int, int> chains{{1, 20}, {2, 20}, {3, 21}, {4, 21}};
    for (const auto& [world, length] : chains) {
        EXPECT_EQ(perCycle[std::pair(world, 5)], length) << world;
        EXPECT_EQ(QuestCatalog::MaxStarsPerWorld(world), 5);
    }
    // Each link of a chain asks ten times the one before, from 1e19 in world 1.
    EXPECT_EQ(rows.at({1, 5, 1101}).TargetValue, 1e19);
    EXPECT_EQ(rows.at({1, 5, 1120}).TargetValue, 1e38);
    // World 3 has 21 links, so its chain starts at 1e24 and grows tenfold twenty times. Such
    // values are beyond the range of a float, so targets must stay double.
    EXPECT_EQ(rows.at({3, 5, 3121}).TargetValue, 1e44);
}

TEST(QuestCatalogTest, WorldFourRepeatsWorldThreeButForItsBattlesAndOneFactoryQuest) {
    const std::map<int, double> changed{{4002, 135}, {4010, 140}, {4024, 145}, {4032, 150}, {4042, 155},
                                        {4053, 160}, {4065, 165}, {4073, 170}, {4092, 185}};
    const auto& rows = QuestCatalog::catalog();
    for (const auto& [key, row] : rows) {
        const auto [world, star, id] = key;
        if (world != 4) continue;
        // Quest 4053 is compared with 3053 at the same star level. If world 3 has no such row, at
        // throws and the test fails.
        const QuestCatalog::Property& three = rows.at({3, star, id - 1000});
        if (id == 4081) {
            EXPECT_EQ(row.Type, T::ProduceAmountFactories);
            EXPECT_EQ(row.TargetValue, 3e20);
            EXPECT_EQ(row.AffectsID, 0);
        } else if (changed.contains(id)) {
            EXPECT_EQ(row.Type, T::CompleteBattleX) << id;
            EXPECT_EQ(row.TargetValue, changed.at(id)) << id;
            EXPECT_EQ(row.AffectsID, changed.at(id)) << id;
        } else {
            EXPECT_EQ(row.Type, three.Type) << id;
            EXPECT_EQ(row.TargetValue, three.TargetValue) << id;
            EXPECT_EQ(row.AffectsID, three.AffectsID) << id;
        }
        // Compared outside the branches, so the changed quests must keep world 3's box as well.
        EXPECT_EQ(row.BoxReward, three.BoxReward) << id;
    }
}

class QuestCatalogTextTest : public testing::GameDataFixture {
protected:
    void At(int world, int stars) {
        data().CurrentWorldID = world;
        data().Worlds.at(world).ProgressStars = stars;
    }
};

TEST_F(QuestCatalogTextTest, PropertiesComeByIdWhateverTheWorldAndStar) {
    for (auto [world, stars] : {std::pair{1, 0}, {3, 4}}) {
        At(world, stars);
        QuestModel model(2041);
        EXPECT_EQ(model.Type, T::OwnStarsWorldX);
        EXPECT_EQ(model.TargetValue, 5.0);
        EXPECT_EQ(model.AffectsID, 1);
        EXPECT_EQ(model.BoxReward, "NewChampBox");
    }
    QuestModel unknown(1001);
    // 1019 lies between 1005, the end of world 1's first cycle, and 1021, the start of the next,
    // so no row has it. The call must cope with that, and the model ends up as a quest for 30
    // coins.
    unknown.ID = 1019;
    unknown.ReachedValue = 3.0;
    QuestCatalog::AddPropertyToModel(unknown);
    EXPECT_EQ(unknown.Type, T::EarnCoins);
    EXPECT_EQ(unknown.TargetValue, 30.0);
    EXPECT_EQ(unknown.BoxReward, "TutorialBox");
}

TEST_F(QuestCatalogTextTest, DescriptionsOfTheRunningCycleOnly) {
    const struct {
        int world, stars, id;
        const char* text;
    } cases[] = {
        {1, 3, 1064, "Own 500 levels of ships at dock 2"},
        {1, 2, 1064, ""}, // another cycle
        {2, 1, 2024, "Automate 5 resource mines"},
        {1, 0, 1003, "Automate 1 resource ship"},
        {1, 0, 1002, "Own 5 levels at resource ships"},
        {2, 0, 2008, "Complete one order"},
        {2, 0, 2001, "Unlock 2 mines at beach 1"},
        {1, 1, 1021, "Complete battle A-1"},
        {1, 2, 1045, "Complete battle A-10"},
        {2, 2, 2041, "Own 5 stars at "},
        {1, 1, 1023, "Upgrade 1 card level"},
        {1, 4, 1084, "Evolve 2 cards in rarity"},
        {1, 3, 1065, "Reach stage 1 at monument 1"},
        {1, 0, 9999, ""},
    };
    for (const auto& c : cases) {
        At(c.world, c.stars);
        const std::string text = QuestCatalog::GetQuestDescription(c.id);
        // The text of 2041 goes on after these words, so only its beginning is compared.
        if (c.id == 2041) EXPECT_TRUE(text.starts_with(c.text)) << text;
        else EXPECT_EQ(text, c.text) << c.id << " in world " << c.world << " at " << c.stars;
        const auto icons = QuestCatalog::GetQuestIcon(c.id);
        // An icon comes exactly when a text does: a quest of another cycle or an unknown id gets
        // neither.
        EXPECT_EQ(icons.first == nullptr, *c.text == '\0') << c.id;
    }
}

TEST(QuestModelTest, ProgressIsCappedAndAZeroTargetIsDone) {
    QuestModel quest(1001);
    // The target of 1001 is 30, so 45 would give 1.5 and is capped at 1, while 7.5 gives 0.25,
    // which a float holds exactly.
    quest.ReachedValue = 45.0;
    EXPECT_EQ(quest.Progress(), 1.0f);
    EXPECT_TRUE(quest.Done());
    quest.ReachedValue = 7.5;
    EXPECT_EQ(quest.Progress(), 0.25f);
    EXPECT_FALSE(quest.Done());
    quest.TargetValue = 0.0;
    // A zero target counts as full progress whatever was reached; dividing -2 by it would give
    // minus infinity.
    quest.ReachedValue = -2.0;
    EXPECT_EQ(quest.Progress(), 1.0f);
    quest.TimeStarted = engine::DateTime::FromCivil(2019, 12, 31, 23, 59, 59, engine::DateTimeKind::Utc);
    // The limit itself is on the valid side; one second earlier is refused.
    EXPECT_FALSE(quest.TimeStartedIsValid());
    quest.TimeStarted = engine::DateTime::FromCivil(2020, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_TRUE(quest.TimeStartedIsValid());
}

} // namespace
} // namespace vellora
