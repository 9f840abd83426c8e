/*
 * Pins down how map numbers and battle ids turn into template and display names, including values
 * beyond either end.
 */
#include <gtest/gtest.h>

#include "battle/BattleCatalog.h"

namespace vellora {
namespace {

TEST(BattleCatalogTest, TemplateNamesWithTheLastEntryAsFallback) {
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(1), "BattleMap_1");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(7), "BattleMap_7");
    // The fallback is the last entry, not the highest number: 7 still has its own map, while 8, 42
    // and 0 give map 3.
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(8), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(42), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleMapPrefabName(0), "BattleMap_3");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(2), "BattleBackground_2");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(7), "BattleBackground_6");
    EXPECT_EQ(BattleCatalog::GetBattleBackgroundPrefabName(-1), "BattleBackground_6");
}

TEST(BattleCatalogTest, NamesCarryTheMapLetterAndTheGlobalId) {
    EXPECT_EQ(BattleCatalog::BattleIDToNameString(1, 1), "A-1");
    EXPECT_EQ(BattleCatalog::BattleIDToNameString(9, 135), "I-135");
    const struct {
        int id;
        const char* name;
    } cases[] = {{1, "A-1"},   {15, "A-15"},   {16, "B-16"},   {30, "B-30"},
                 {31, "C-31"}, {135, "I-135"}, {200, "I-200"}, {0, "I-0"}};
    for (const auto& c : cases) EXPECT_EQ(BattleCatalog::BattleIDToNameString(c.id), c.name) << c.id;
}

} // namespace
} // namespace vellora
