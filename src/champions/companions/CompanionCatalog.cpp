/*
 * Answers what a companion costs and how its card looks, from fixed tables indexed by level and
 * rarity. Levels and rarities count from 1 while the arrays count from 0, so lookups check the
 * range and then subtract one. Out-of-range costs come back as a huge sentinel, which lets callers
 * compare amounts without a separate check for the top level. The one changing state is the cached
 * map of companions not owned yet, which is derived from the rows and the save.
 */
#include "champions/companions/CompanionCatalog.h"

#include <array>

#include "champions/companions/CompanionModel.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"

namespace vellora {
namespace {

// Cards to reach level 1..10, per rarity (Common first), and the tokens.
constexpr std::array<std::array<int, 10>, 5> kCards = {{
    {0, 25, 40, 90, 200, 310, 480, 730, 850, 1000},
    {0, 12, 20, 45, 100, 150, 240, 360, 420, 500},
    {0, 8, 14, 30, 65, 100, 160, 230, 280, 350},
    {0, 6, 10, 25, 50, 80, 120, 170, 200, 250},
    {0, 4, 8, 15, 30, 50, 80, 100, 120, 150},
}};
constexpr std::array<int, 10> kTokens = {0, 30, 50, 120, 250, 420, 700, 1150, 1500, 2000};

// Guards the table indexing: a model without a row keeps rarity 0, which would otherwise index
// before the first table.
bool KnownRarity(Rarity rarity) {
    const int r = static_cast<int>(rarity);
    return r >= 1 && r <= 5;
}

constexpr std::array<std::string_view, 6> kBackgrounds = {"CANDS_card_bg_MajorLevel_0", "CANDS_card_bg_MajorLevel_1",
                                                          "CANDS_card_bg_MajorLevel_2", "CANDS_card_bg_MajorLevel_3",
                                                          "CANDS_card_bg_MajorLevel_4", "CANDS_card_bg_MajorLevel_5"};
constexpr std::array<std::string_view, 6> kLabels = {"CANDS_card_label_MajorLevel_0", "CANDS_card_label_MajorLevel_1",
                                                     "CANDS_card_label_MajorLevel_2", "CANDS_card_label_MajorLevel_3",
                                                     "CANDS_card_label_MajorLevel_4", "CANDS_card_label_MajorLevel_5"};

} // namespace

const std::map<int, CompanionCatalog::Property>& CompanionCatalog::catalog() {
    static const std::map<int, Property> rows;
    return rows;
}

std::map<int, CompanionModel>& CompanionCatalog::NotUnlockedCompanions() {
    static std::map<int, CompanionModel> notUnlocked;
    const auto& owned = GameData::Companions();
    // Sizes are unsigned, so owning more companions than there are rows must give 0 here instead
    // of wrapping round to a huge count.
    const size_t expected = catalog().size() > owned.size() ? catalog().size() - owned.size() : 0;
    if (notUnlocked.size() != expected) {
        notUnlocked.clear();
        for (const auto& [id, row] : catalog())
            if (!owned.count(id)) notUnlocked.emplace(id, CompanionModel(id));
    }
    return notUnlocked;
}

void CompanionCatalog::AddPropertyToModel(CompanionModel& model) {
    const auto row = catalog().find(model.ID);
    if (row == catalog().end()) return;
    model.Name = row->second.Name;
    model.Upgradeable = row->second.Upgradeable;
    model.Type = row->second.Type;
    model.Rarity = row->second.Rarity;
}

int CompanionCatalog::MaxCardsToCollect(Rarity rarity) {
    // Adds up a whole table, for example 3725 for Common and 557 for the fifth rarity.
    const auto& table = kCards[KnownRarity(rarity) ? static_cast<size_t>(rarity) - 1 : 0];
    int sum = 0;
    for (int cards : table) sum += cards;
    return sum;
}

int CompanionCatalog::AmountCardsForLevel(int level, Rarity rarity) {
    if (level < 1 || level > maxLevel || !KnownRarity(rarity)) return Unreachable;
    return kCards[static_cast<size_t>(rarity) - 1][static_cast<size_t>(level) - 1];
}

int CompanionCatalog::CostForLevel(int level) {
    // A companion at level 10 asks for level 11 and gets the sentinel; level 2 costs 30 tokens.
    if (level < 1 || level > maxLevel) return Unreachable;
    return kTokens[static_cast<size_t>(level) - 1];
}

int64_t CompanionCatalog::CumulatedCardsUntilLevel(int level, Rarity rarity) {
    // From level 2: the cards a companion spent on its levels. Wide, so that
    // a rarity without a table adds sentinels without overflowing.
    int64_t sum = 0;
    // Level 4 in the Common table gives 25 + 40 + 90 = 155, and level 1 gives 0. For an unknown
    // rarity, level 3 already adds two sentinels to 4294967294, more than an int holds.
    for (int l = 2; l <= level; ++l) sum += AmountCardsForLevel(l, rarity);
    return sum;
}

std::pair<std::string_view, std::string_view> CompanionCatalog::GetCardSpriteNames(Rarity rarity, bool locked) {
    // Index 0 is the locked look and wins over the rarity; an unknown rarity falls back to 1, the
    // Common art.
    const size_t i = locked ? 0 : KnownRarity(rarity) ? static_cast<size_t>(rarity) : 1;
    return {kBackgrounds[i], kLabels[i]};
}

std::pair<const engine::Sprite*, const engine::Sprite*> CompanionCatalog::GetCardSprites(Rarity rarity, bool locked) {
    const auto [background, label] = GetCardSpriteNames(rarity, locked);
    return {SpriteLoader::GetSpriteByName(background), SpriteLoader::GetSpriteByName(label)};
}

} // namespace vellora
