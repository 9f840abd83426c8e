#include <gtest/gtest.h>

#include "champions/BoxCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/ItemManager.h"
#include "core/GameData.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

class ChampionManagerTest : public testing::GameDataFixture {
protected:
    void Own(int id, int level, int evolve, float economy, PlayMode mode = PlayMode::Normal) {
        auto& map = mode == PlayMode::Event ? data().Inventory.ChampionsEvent : data().Inventory.Champions;
        ChampionModel c(id, level, 1, evolve);
        c.EconomyFactor = economy;
        map.insert_or_assign(id, c);
    }
};

TEST_F(ChampionManagerTest, LevelForAutomationByStationWorldAndDock) {
    struct Case {
        StationType station;
        int world, dock, level;
    };
    const Case cases[] = {
        {StationType::Delivery, 1, 3, 1},  {StationType::Delivery, 2, 1, 1}, {StationType::Delivery, 2, 2, 10},
        {StationType::Delivery, 3, 3, 30}, {StationType::Carrier, 1, 3, 1},  {StationType::Carrier, 2, 1, 1},
        {StationType::Carrier, 2, 2, 5},   {StationType::Carrier, 3, 3, 35}, {StationType::Export, 1, 0, 1},
        {StationType::Export, 3, 0, 20},   {StationType::Factory, 3, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChampionManager::GetLevelForAutomation(c.station, c.world, c.dock), c.level)
            << static_cast<int>(c.station) << " " << c.world << "/" << c.dock;
}

TEST_F(ChampionManagerTest, EconomyBoostOfTheAssignedChampionOfThePlayMode) {
    Own(7, 4, 2, 1.5f);
    Own(8, 3, 0, 2.0f, PlayMode::Event);
    data().Worlds.at(1).Docks.at(1).AssignedChampionID = 7;
    data().Worlds.at(1).Carriers.at(1).AssignedChampionID = 8;
    data().Worlds.at(1).Factories.at(1).AssignedChampionID = 7;
    data().Worlds.at(2).Export.AssignedChampionID = 7;

    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForDeliveryShip(1, 1), (2 * 0.5 + 1) * 4 * 1.5);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForFactory(1, 1), 12.0);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForExport(2), 12.0);
    // Champion 8 belongs to the Event mode only.
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForCarrier(1, 1), 1.0);
    GameData::SetCurrentPlayMode(PlayMode::Event);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForCarrier(1, 1), 6.0);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForDeliveryShip(1, 1), 1.0);
    // Nothing assigned, a dock or world the record lacks.
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForDeliveryShip(1, 2), 1.0);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForFactory(1, 9), 1.0);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForExport(9), 1.0);
}

TEST_F(ChampionManagerTest, BoxKeysAndGrantedRewards) {
    for (const char* key :
         {"SmallBox", "BigBox", "MegaBox", "RoyalBox", "TutorialBox", "StarUpBox", "NewChampBox", "NewChampBoxV2"})
        EXPECT_TRUE(BoxCatalog::Boxes::IsBox(key)) << key;
    for (const char* key : {"ClassicPouch", "Gems", "smallbox", ""}) EXPECT_FALSE(BoxCatalog::Boxes::IsBox(key)) << key;

    const int gems = GameData::Gems();
    ItemManager::GrantReward({"Gems", 5});
    ItemManager::GrantReward({"Tokens", 3});
    ItemManager::GrantReward({"Credibility", 2});
    ItemManager::GrantReward({"RarityBadgeEpic", 2});
    ItemManager::GrantReward({"Coins", 100});
    ItemManager::GrantReward({"Gems", -4});
    EXPECT_EQ(GameData::Gems(), gems + 5);
    EXPECT_EQ(data().Tokens, 3);
    EXPECT_EQ(GameData::Credibility(), 2);
    EXPECT_EQ(data().Inventory.RarityBadges.at(Rarity::Epic), 2);
}

} // namespace
} // namespace vellora
