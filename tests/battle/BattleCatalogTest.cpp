#include <gtest/gtest.h>

#include "battle/BattleCatalog.h"

namespace vellora {
namespace {

TEST(BattleCatalogTest, TemplateNamesWithTheLastEntryAsFallback) {
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(1), "BattleMap_1");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(7), "BattleMap_7");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(8), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(42), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(0), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(2), "BattleBackground_2");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(7), "BattleBackground_6");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(-1), "BattleBackground_6");
}

} // namespace
} // namespace vellora
