/*
 * Checks how champions written into a prepared save raise the idle cash rate, and which champion
 * texts such a save accepts. A PreparedSave is put together from parsed station and champion
 * texts, turned into a full record that replaces the fixture's data, and then measured by
 * IdleCashManager. Single texts are checked when they are parsed, while conflicts between
 * champions come to light when the save text is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "champions/ChampionManager.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "support/GameDataFixture.h"
#include "support/PreparedSave.h"

namespace vellora {
namespace {

using test::PreparedSave;

class ChampionIdleIncomeTest : public testing::GameDataFixture {
protected:
    // One delivery slot, one carrier and the export of the first dock are enough for goods to earn
    // cash. The texts are dereferenced without a check, so they have to stay valid for
    // ParseStation.
    static PreparedSave Earning() {
        PreparedSave save;
        save.stars = 1;
        for (const char* station : {"delivery:1:1", "carrier:1", "export"})
            save.managed.push_back(*PreparedSave::ParseStation(station, nullptr));
        return save;
    }
    // Overwrites the fixture's whole data with the save's record, so reading data() afterwards
    // shows the save measured last.
    double RateOf(const PreparedSave& save) {
        data() = save.Record(Start());
        return IdleCashManager::CalculateIdleCashPerSecond(0);
    }
};

TEST_F(ChampionIdleIncomeTest, ChampionsOfAPreparedSaveMultiplyItsIdleRate) {
    // Managed stations get the first free champions at their automation level.
    const double plain = RateOf(Earning());
    EXPECT_EQ(data().Worlds.at(1).Docks.at(1).AssignedChampionID, 1);
    EXPECT_EQ(data().Worlds.at(1).Carriers.at(1).AssignedChampionID, 2);
    EXPECT_EQ(data().Worlds.at(1).Export.AssignedChampionID, 3);
    // Champion 1 starts at level 1 and stage 0, so the boost is its bare economy factor of 6.
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForDeliveryShip(1, 1), 6.0);
    // This rate is the divisor further down, so it must not be zero.
    EXPECT_GT(plain, 0.0);

    // The same champions at level 10 and stage 2: every boost times 20.
    PreparedSave strong = Earning();
    // The same champions stay at the same stations, so nothing but level and stage differs: 10 *
    // (1 + 2 * 0.5) = 20 against 1 before.
    for (const char* champion : {"1:10:2@delivery:1:1", "2:10:2@carrier:1", "3:10:2@export"})
        strong.champions.push_back(*PreparedSave::ParseChampion(champion, nullptr));
    EXPECT_NEAR(RateOf(strong) / plain, 20.0, 1e-9);

    // Without champions nothing runs by itself, so nothing is earned away.
    PreparedSave none;
    // The same stations are bought but not managed, which leaves the missing champions as the only
    // difference.
    none.bought = Earning().managed;
    EXPECT_EQ(RateOf(none), 0.0);
}

TEST_F(ChampionIdleIncomeTest, PreparedChampionsMustBeCatalogChampionsOnePerStation) {
    const struct {
        const char *text, *error; // error: null when it is taken
    } cases[] = {
        {"4", nullptr},
        {"16:250:15@factory:1", nullptr},
        {"17", "a champion is ID[:LEVEL[:STAGE]][@STATION]: the id is one of the catalog's 1 to 16, not 17"},
        {"3:0", "a champion is ID[:LEVEL[:STAGE]][@STATION]: the level is 1 or more, not 3:0"},
        {"3:1:16", "a champion is ID[:LEVEL[:STAGE]][@STATION]: the stage is 0 to 15, not 3:1:16"},
        {"3:1:1:1", "a champion is ID[:LEVEL[:STAGE]][@STATION]: too many parts, not 3:1:1:1"},
        {"3@ship:1", "a champion is ID[:LEVEL[:STAGE]][@STATION]: a station is delivery:DOCK:SLOT, carrier:DOCK, "
                     "factory:DOCK or export, not ship:1, not 3@ship:1"},
    };
    // Covers the lowest form, an id alone, and the upper limits of level and stage with a station.
    // The message is compared for rejected texts only.
    for (const auto& c : cases) {
        std::string error;
        const auto champion = PreparedSave::ParseChampion(c.text, &error);
        EXPECT_EQ(champion.has_value(), c.error == nullptr) << c.text;
        if (c.error) {
            EXPECT_EQ(error, c.error);
        }
    }

    PreparedSave save;
    save.champions = {*PreparedSave::ParseChampion("2@export", nullptr), *PreparedSave::ParseChampion("2", nullptr)};
    std::string error;
    // Each text is fine by itself, so the clash shows only when the champions are put together.
    // The first pair repeats an id; the second has different ids at the same station.
    EXPECT_FALSE(save.SaveText(Start(), &error));
    EXPECT_EQ(error, "champion 2 is given twice");
    save.champions.back() = *PreparedSave::ParseChampion("5@export", nullptr);
    EXPECT_FALSE(save.SaveText(Start(), &error));
    EXPECT_EQ(error, "two champions at export: 2 and 5");
    // With the second champion gone, the same save is accepted, so the refusals came from the pair
    // and not from 2@export.
    save.champions.pop_back();
    ASSERT_TRUE(save.SaveText(Start(), &error)) << error;
}

} // namespace
} // namespace vellora
