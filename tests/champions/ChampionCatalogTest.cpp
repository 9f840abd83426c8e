/*
 * Pins the champion tables and the arithmetic built on them: factors, stages, card amounts, level
 * caps, token costs and the values a model derives from them. Most tests compare pure lookups with
 * literal tables, including the ids and stages just outside the valid range. Others work on the
 * shared GameData, since a model's rarity and the list of champions not yet owned depend on which
 * records the player owns. The last fixture resolves sprites by name and also counts the errors
 * logged on a fallback.
 */
#include <gtest/gtest.h>

#include <string>

#include "champions/ChampionCatalog.h"
#include "champions/ChampionModel.h"
#include "champions/RarityCatalog.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "core/save/SaveGameManager.h"
#include "engine/render/Sprite.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "support/GameDataFixture.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using C = ChampionCatalog;

class ChampionCatalogTest : public testing::GameDataFixture {};

// Checks the table twice, once as rows and once through ChampionModel(id), which copies name,
// outfit and stars out of the same row.
TEST_F(ChampionCatalogTest, RowsAsTabledAndCopiedIntoRecords) {
    const auto& rows = C::catalog();
    // A fatal check, because the loop below indexes the expected array once per row and would run
    // past its end if there were more than 16.
    ASSERT_EQ(rows.size(), 16u);
    const struct {
        int id;
        const char *name, *portrait, *outfit;
        float economy, attack, defense;
        int stars;
    } expected[] = {
        {1, "Painter Tazzo", "tazzo_512x512", "tazzo", 6, 2, 2, 0},
        {2, "Mrs Talky", "nubrek_512x512", "nubrek", 4, 4, 2, 0},
        {3, "Zemrod Red", "zemrod_512x512", "zemrod", 4, 2, 4, 0},
        {4, "Fulvex Arrr", "Fulvex_512x512", "fulvex", 4, 4, 4, 1},
        {5, "Cultural Learner", "kimzel_512x512", "kimzel", 6, 3, 3, 2},
        {6, "Quessa Blade", "saffrix_512x512", "saffrix", 2, 6, 4, 3},
        {7, "Mr Treasure", "sorvell_512x512", "palduk", 4, 4, 7, 4},
        {8, "Dravik Smarthead", "mubrax_512x512", "dravik", 11, 2, 2, 5},
        {9, "Sphinx", "ustrel_512x512", "ustrel", 5, 5, 5, 6},
        {10, "Nimrath", "nimrath_512x512", "nimrath", 4, 6, 8, 7},
        {11, "Ulvaro Emperor", "fenzoa_512x512", "loxtar", 6, 6, 6, 8},
        {12, "Mary", "belquin_512x512", "belquin", 8, 5, 5, 10},
        {13, "Yelva Crest", "jilvox_512x512", "tivvet", 4, 10, 6, 12},
        {14, "Rombul", "pardimo_512x512", "rombul", 6, 5, 9, 13},
        {15, "Compu Nerd", "wexnor_512x512", "zeppik", 15, 3, 4, 15},
        {16, "Golden Man", "plimzO_512x512", "plimzo", 2, 11, 9, 17},
    };
    // The index moves in step with the rows, so the catalog has to iterate in ascending id order;
    // the id comparison catches a different order first.
    size_t i = 0;
    for (const auto& [id, row] : rows) {
        const auto& e = expected[i++];
        EXPECT_EQ(id, e.id);
        EXPECT_EQ(row.Name, e.name);
        EXPECT_EQ(row.PortraitName, e.portrait);
        EXPECT_EQ(row.OutfitName, e.outfit);
        EXPECT_EQ(row.EconomyFactor, e.economy) << id;
        EXPECT_EQ(row.AttackFactor, e.attack) << id;
        EXPECT_EQ(row.DefenseFactor, e.defense) << id;
        EXPECT_EQ(row.Stars, e.stars) << id;
        const ChampionModel record(id);
        EXPECT_EQ(record.Name, e.name);
        EXPECT_EQ(record.OutfitName, e.outfit);
        EXPECT_EQ(record.StarsNeededForDiscover, e.stars);
        EXPECT_EQ(record.Level, 1);
    }
    // No row: the copies keep their defaults.
    const ChampionModel unknown(17, 3, 0, 0);
    // Name is an optional, so a model without a catalog row can be told from one with an empty
    // name.
    EXPECT_FALSE(unknown.Name.has_value());
    EXPECT_EQ(unknown.EconomyFactor, 0.0f);
    EXPECT_EQ(unknown.Rarity(), (RarityStage{Rarity::Common, 0}));
}

// Stages 1 to 15 form five rarities of three steps. Stage 9, for example, is the third step of the
// third rarity, Rare 3. Anything outside, such as -1 or 16, gives Common 0, the same as stage 0.
TEST_F(ChampionCatalogTest, StagesRaritiesAndEvolveCosts) {
    using R = Rarity;
    const struct {
        int stage;
        RarityStage tuple;
    } tuples[] = {{-1, {R::Common, 0}},    {0, {R::Common, 0}}, {1, {R::Common, 1}}, {3, {R::Common, 3}},
                  {4, {R::Great, 1}},      {9, {R::Rare, 3}},   {12, {R::Epic, 3}},  {13, {R::Legendary, 1}},
                  {15, {R::Legendary, 3}}, {16, {R::Common, 0}}};
    for (const auto& t : tuples) EXPECT_EQ(C::ConvertEvolveStageToTuple(t.stage), t.tuple) << t.stage;

    // The badge price depends on the step within the rarity: Legendary asks for 1, 5 and 10 badges
    // at stages 13, 14 and 15, and stage 4 starts again at 1 in the next rarity after Common.
    const struct {
        int stage;
        C::EvolveCost cost;
    } costs[] = {{1, {R::Common, 1}},     {3, {R::Common, 10}},    {4, {R::Great, 1}},
                 {13, {R::Legendary, 1}}, {14, {R::Legendary, 5}}, {15, {R::Legendary, 10}}};
    for (const auto& c : costs) EXPECT_EQ(C::CostForEvolve(c.stage), c.cost) << c.stage;

    const int cards[] = {20, 60, 120, 200, 300, 420, 560, 720, 900, 1100, 1320, 1560, 1820, 2100, 2400, 2720};
    // Entry s is the sum of the card amounts before s, without s itself: for stage 3 that is 20 +
    // 60 + 120 = 200.
    const int cumulated[] = {0, 20, 80, 200, 400, 700, 1120, 1680, 2400, 3300, 4400, 5720, 7280, 9100, 11200, 13600};
    for (int s = 0; s <= 15; ++s) {
        EXPECT_EQ(C::AmountCardsForEvolveStage(s), cards[s]) << s;
        EXPECT_EQ(C::CumulatedCardsUntilEvolveStage(s), cumulated[s]) << s;
    }
    // Stage 16 cannot be reached but still has an amount, which a card bar at stage 15 uses as its
    // target. The collectable maximum does not include it: 13600 + 2720 = 16320.
    EXPECT_EQ(C::AmountCardsForEvolveStage(16), 3060);
    EXPECT_EQ(C::MaxCardsToCollect(), 16320);
    EXPECT_EQ(C::MaxEvolve, 15);

    // At stage 15 with 2720 cards in hand, the cumulated amount is 13600 + 2720, which is exactly
    // the maximum.
    ChampionModel top(9, 250, 2720, 15);
    EXPECT_EQ(top.CumulatedAmount(), C::MaxCardsToCollect());
}

TEST_F(ChampionCatalogTest, LevelCapsAndTokenCosts) {
    const int caps[] = {5, 10, 15, 20, 30, 40, 50, 70, 85, 100, 120, 140, 160, 190, 220, 250};
    for (int s = 0; s <= 15; ++s) EXPECT_EQ(C::MaxLevelPerEvolveStage(s), caps[s]) << s;
    // Stages outside 0 to 15 get the highest cap rather than the lowest, below zero as well as
    // above 15.
    EXPECT_EQ(C::MaxLevelPerEvolveStage(16), 250);
    EXPECT_EQ(C::MaxLevelPerEvolveStage(-1), 250);
    // The first flag says that the cap of the given stage is reached, the second that no later
    // stage can raise it. Level 5 at stage 0 is capped for now only, level 250 at stage 15 for
    // good.
    EXPECT_EQ(C::IsAtMaxLevel(5, 0), (C::MaxLevel{true, false}));
    EXPECT_EQ(C::IsAtMaxLevel(250, 15), (C::MaxLevel{true, true}));
    EXPECT_EQ(C::IsAtMaxLevel(4, 0), (C::MaxLevel{false, false}));

    // The cost of a level is the price of the single step into it, so level 1 is free and going
    // from 1 to 4 takes 10 + 10 + 20 tokens.
    const struct {
        int level, tokens;
    } tokens[] = {{1, 0}, {2, 10}, {3, 10}, {4, 20}, {6, 30}, {10, 60}, {20, 130}, {50, 360}, {100, 810}, {250, 2380}};
    for (const auto& t : tokens) EXPECT_EQ(C::TokenCostForLevel(t.level), t.tokens) << t.level;
    // Never cheaper further up, even for levels no stage reaches.
    for (int level = 2; level <= 2000; ++level)
        ASSERT_GE(C::TokenCostForLevel(level), C::TokenCostForLevel(level - 1)) << level;
    EXPECT_GT(C::TokenCostForLevel(2'000'000'000), 0); // held in range, not wrapped
}

TEST_F(ChampionCatalogTest, ModelValuesShareOneMultiplier) {
    // The arguments are id, level, cards and stage. Each stage adds a half to the multiplier, so
    // level 4 at stage 2 gives (1 + 2 * 0.5) * 4 = 8. Economy is then 11 * 8 = 88, attack 2 * 8 =
    // 16, and defense carries a further 10, so 2 * 8 * 10 = 160.
    ChampionModel c(8, 4, 0, 2); // economy 11, attack 2, defense 2; multiplier 2 * 4
    EXPECT_DOUBLE_EQ(c.EconomyBoost(), 88.0);
    EXPECT_DOUBLE_EQ(c.AttackPower(), 16.0);
    EXPECT_DOUBLE_EQ(c.DefensePower(), 160.0);
    EXPECT_DOUBLE_EQ(c.PowerScore(), 32.0);
    // Dressed in the shared row of its outfit key ("dravik", a suit).
    EXPECT_EQ(c.outfit(), &CharactersSpriteCatalog::GetChampionOutfit("dravik"));
    EXPECT_EQ(c.outfit()->Name(), "suit_1");
    // Rarity and ownership follow the current play mode's owned record.
    EXPECT_FALSE(c.Unlocked());
    // The model itself holds stage 2, yet the answer is Common 0 because no owned record exists.
    // Once one with stage 5 is stored, the same model reports Great 2, the second step of stages 4
    // to 6.
    EXPECT_EQ(c.Rarity(), (RarityStage{Rarity::Common, 0}));
    GameData::Champions().insert_or_assign(8, ChampionModel(8, 4, 0, 5));
    EXPECT_TRUE(c.Unlocked());
    EXPECT_EQ(c.Rarity(), (RarityStage{Rarity::Great, 2}));
}

// Level 0 and stage -3 are raised to the lowest valid values, 1 and 0. Name and EconomyFactor in
// the save are ignored in favour of the catalog row, so an edited or outdated save cannot change a
// champion's basic data. Champion 6 has no New entry and reads as false.
TEST_F(ChampionCatalogTest, SavedChampionsAreRebuiltFromTheirIdLevelCardsAndStage) {
    const auto result = SaveGameManager::UpdateFromLoaded(R"({"Inventory":{"Champions":{
        "5":{"ID":5,"Level":0,"EvolveStage":-3,"Amount":7,"New":true,"Name":"Renamed","EconomyFactor":99},
        "6":{"ID":6}}}})");
    ASSERT_TRUE(result.ok) << result.error;
    const ChampionModel& c = GameData::Champions().at(5);
    EXPECT_EQ(c.Level, 1);
    EXPECT_EQ(c.EvolveStage, 0);
    EXPECT_EQ(c.Amount, 7);
    EXPECT_TRUE(c.New);
    EXPECT_EQ(c.Name, "Cultural Learner");
    EXPECT_EQ(c.EconomyFactor, 6.0f);
    EXPECT_FALSE(GameData::Champions().at(6).New);
}

TEST_F(ChampionCatalogTest, NotOwnedRecordsFollowTheOwnedChampions) {
    auto& owned = GameData::Champions();
    EXPECT_EQ(C::NotUnlockedChampions().size(), 16u);
    // Cached while the count fits: a change to a record stays.
    C::NotUnlockedChampions().at(2).Amount = 5;
    EXPECT_EQ(C::NotUnlockedChampions().at(2).Amount, 5);
    // Two more owned champions mean that 16 cached records no longer fit the expected 14, and the
    // next call refills the list.
    owned.insert_or_assign(2, ChampionModel(2, 3, 0, 0));
    owned.insert_or_assign(9, ChampionModel(9, 3, 0, 0));
    // This refers to the shared list, not to a copy. The calls after the next inserts may refill
    // it, so it is not read again below them.
    auto& rest = C::NotUnlockedChampions();
    ASSERT_EQ(rest.size(), 14u);
    EXPECT_FALSE(rest.contains(2) || rest.contains(9));
    EXPECT_EQ(rest.EntryAt(0).first, 1);
    EXPECT_EQ(rest.EntryAt(1).first, 3);
    EXPECT_EQ(rest.at(3).Amount, 0); // refilled fresh
    // The loop also overwrites 2 and 9, which were owned already; what matters is that all 16 ids
    // are owned and the list ends up empty.
    for (const auto& [id, row] : C::catalog()) owned.insert_or_assign(id, ChampionModel(id));
    EXPECT_TRUE(C::NotUnlockedChampions().empty());
}

// The casts produce values that no rarity has. Names answer those with an empty string, colours
// with the one used for an unassigned slot.
TEST_F(ChampionCatalogTest, RarityNamesAndColours) {
    EXPECT_EQ(RarityCatalog::GetName(Rarity::Common), "Common");
    EXPECT_EQ(RarityCatalog::GetName(Rarity::Legendary), "Legendary");
    EXPECT_EQ(RarityCatalog::GetName(static_cast<Rarity>(0)), "");
    EXPECT_EQ(RarityCatalog::GetName(static_cast<Rarity>(6)), "");
    EXPECT_EQ(RarityCatalog::GetBaseColorForRarity(Rarity::Rare), engine::Color::FromBytes(102, 24, 175, 255));
    EXPECT_EQ(RarityCatalog::GetBaseColorForRarity(static_cast<Rarity>(9)), RarityCatalog::notAssignedColor);
}

// The pictures, through the game's sprite names.
class ChampionSprites : public test::GameStateTest {};

// Needs the game's sprites, which is why it runs on GameStateTest instead of the plain data
// fixture.
TEST_F(ChampionSprites, PortraitsBadgesAndCardPartsByName) {
    for (const auto& [id, row] : C::catalog())
        EXPECT_EQ(C::GetChampionPortrait(id), SpriteLoader::GetSpriteByName(row.PortraitName, true)) << id;
    const engine::Sprite* generic = SpriteLoader::GetSpriteByName("GenericCharacter", true);
    // Without this check a missing generic picture would let the two comparisons below pass as
    // null equals null.
    ASSERT_NE(generic, nullptr);
    // 0 and 17 are the ids just below and just above the catalog, and both get the generic
    // portrait.
    EXPECT_EQ(C::GetChampionPortrait(0), generic);
    EXPECT_EQ(C::GetChampionPortrait(17), generic);
    EXPECT_NE(C::GetChampionPortrait(4), nullptr); // "Fulvex_512x512", with its capital
    EXPECT_NE(C::GetBoostIconForChampionID(3), nullptr);

    EXPECT_NE(RarityCatalog::GetCardRarityBadge(Rarity::Epic), nullptr);
    EXPECT_EQ(RarityCatalog::GetCardRarityBadge(static_cast<Rarity>(0)), nullptr);
    const engine::Sprite* notAssigned = RarityCatalog::GetCardLowerSpriteNotAssigned();
    // The fallback has to be a real picture. If it were the loader's missing sprite, comparing
    // other results with it would prove little.
    ASSERT_NE(notAssigned, SpriteLoader::missingSprite());
    EXPECT_NE(RarityCatalog::GetCardLowerSpriteForRarity(Rarity::Great), notAssigned);
    // The order matters: a valid rarity must leave the log untouched before the invalid one adds
    // its single error.
    EXPECT_EQ(logs().Count("Could not load CardLowersprite"), 0);
    EXPECT_EQ(RarityCatalog::GetCardLowerSpriteForRarity(static_cast<Rarity>(6)), notAssigned);
    EXPECT_EQ(logs().Count("Could not load CardLowersprite", engine::LogLevel::Error), 1);
}

} // namespace
} // namespace vellora
