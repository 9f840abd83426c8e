/*
 * Answers questions about loot boxes from two fixed tables, one of loot rows and one of chest
 * sprites. A distribution starts as a copy of the box's row and is then adjusted to the player's
 * current stars, so the same box can give different results over time. Coin amounts are worked out
 * later still, from the income at the moment CoinsRangeAmount is called.
 */
#include "champions/boxes/BoxCatalog.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "champions/items/ItemCatalog.h"
#include "core/economy/IdleCashManager.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"

namespace vellora {
namespace {

// One line of the loot table. The rows are filled by position, so a field added or moved here has
// to be added or moved in every row, and the array's size has to follow the number of rows.
// Chances run from 0 to 1, and pairs hold the lower bound first.
struct Row {
    std::string_view box;
    int cards;
    float common, great, rare, epic, legendary;
    float coinsChance;
    std::pair<int, int> coinsMinutes;
    float gemsChance;
    std::pair<int, int> gems;
    float tokensChance;
    std::pair<int, int> tokens;
};

// The base distributions, before the star scale and the badge shift.
constexpr std::array<Row, 9> kRows = {{
    {BoxCatalog::Boxes::SmallBox, 27, 0.45f, 0.15f, 0.04f, 0, 0, 0, {0, 0}, 0.1f, {1, 2}, 1, {10, 15}},
    {BoxCatalog::Boxes::BigBox, 130, 0, 0.35f, 0.1f, 0.02f, 0, 0, {0, 0}, 0.2f, {3, 5}, 1, {50, 75}},
    {BoxCatalog::Boxes::MegaBox, 530, 0, 0.45f, 0.2f, 0.05f, 0, 0, {0, 0}, 0.3f, {3, 7}, 1, {200, 300}},
    {BoxCatalog::Boxes::RoyalBox, 1600, 0, 0, 0.4f, 0.15f, 0.03f, 0, {0, 0}, 1, {5, 10}, 1, {650, 900}},
    {BoxCatalog::Boxes::NewChampBox, 0, 0, 0, 0, 0, 0, 0, {0, 0}, 0.05f, {1, 4}, 1, {20, 30}},
    {BoxCatalog::Boxes::NewChampBoxV1, 0, 0, 0, 0, 0, 0, 0, {0, 0}, 0, {0, 0}, 0, {0, 0}},
    {BoxCatalog::Boxes::NewChampBoxV2, 0, 0, 0, 0, 0, 0, 1, {2, 2}, 0, {0, 0}, 0, {0, 0}},
    {BoxCatalog::Boxes::TutorialBox, 0, 0, 0, 0, 0, 0, 1, {1, 1}, 0, {0, 0}, 0, {0, 0}},
    {BoxCatalog::Boxes::StarUpBox, 110, 1, 1, 1, 0, 0, 0, {0, 0}, 1, {8, 10}, 1, {130, 140}},
}};

// Holds views, not copies, so the names must outlive the map; string literals do.
struct Chest {
    std::string_view base, lid, lidBackground;
};

// Built once, on first use.
const std::map<std::string, Chest, std::less<>>& ChestSprites() {
    // The std::less<> comparator lets find take a string_view without building a string for each
    // lookup.
    static const std::map<std::string, Chest, std::less<>> sprites = [] {
        std::map<std::string, Chest, std::less<>> m;
        const Chest small{"chest_4_base", "chest_4_lid", "chest_4_lidBackground"};
        const Chest champ{"chest_6_base", "chest_6_lid", "chest_6_lidBackground"};
        m.emplace(BoxCatalog::Boxes::SmallBox, small);
        m.emplace(BoxCatalog::Boxes::TutorialBox, small);
        m.emplace(BoxCatalog::Boxes::BigBox, Chest{"chest_1_base", "chest_1_lid", "chest_1_lidBackground"});
        m.emplace(BoxCatalog::Boxes::MegaBox, Chest{"chest_7_base", "chest_7_lid", "chest_7_lidBackground"});
        m.emplace(BoxCatalog::Boxes::RoyalBox, Chest{"chest_3_base", "chest_3_lid", "chest_3_lidBackground"});
        m.emplace(BoxCatalog::Boxes::NewChampBox, champ);
        m.emplace(BoxCatalog::Boxes::NewChampBoxV1, champ);
        m.emplace(BoxCatalog::Boxes::NewChampBoxV2, champ);
        m.emplace(BoxCatalog::Boxes::StarUpBox, Chest{"chest_2_base", "chest_2_lid", "chest_2_lidBackground"});
        return m;
    }();
    return sprites;
}

} // namespace

// The last test matches by content, so the V1 and V2 keys pass without being listed.
bool BoxCatalog::Boxes::IsBox(std::string_view key) {
    return key == SmallBox || key == BigBox || key == TutorialBox || key == StarUpBox || key == MegaBox ||
           key == RoyalBox || key.find(NewChampBox) != std::string_view::npos;
}

// The floor of 1500 applies to the income, not to the result. With an income of 500 and the range
// {2, 2}, both ends are 1500 * 2 = 3000; a range of {0, 0} stays at zero.
std::pair<double, double> BoxCatalog::LootDistribution::CoinsRangeAmount() const {
    const double m = std::max(1500.0, IdleCashManager::IdleCashPerSecond());
    return {m * CoinsRangeMinutes.first, m * CoinsRangeMinutes.second};
}

bool BoxCatalog::BoxShouldGrantNewChampion(std::string_view boxID) {
    return boxID.find(Boxes::NewChampBox) != std::string_view::npos;
}

bool BoxCatalog::BoxShouldGrantNewCompanion(std::string_view) { return false; }

BoxCatalog::LootDistribution BoxCatalog::LootDistributionForBox(std::string_view ID) {
    LootDistribution d;
    // The key must match a row exactly, unlike in IsBox. Without a row the distribution keeps its
    // zeros, and the scaling and shifting below leave them at zero.
    const auto row = std::find_if(kRows.begin(), kRows.end(), [&](const Row& r) { return r.box == ID; });
    if (row != kRows.end()) {
        d.TotalChampionCards = row->cards;
        d.BadgeCommonChance = row->common;
        d.BadgeGreatChance = row->great;
        d.BadgeRareChance = row->rare;
        d.BadgeEpicChance = row->epic;
        d.BadgeLegendaryChance = row->legendary;
        d.CoinsChance = row->coinsChance;
        d.CoinsRangeMinutes = row->coinsMinutes;
        d.GemsChance = row->gemsChance;
        d.GemsRangeAmount = row->gems;
        d.TokensChance = row->tokensChance;
        d.TokensRangeAmount = row->tokens;
    }

    const int stars = GameData::TotalStars();
    // The inner max keeps a negative total out of the square root, the outer one keeps few stars
    // from shrinking a box. At 9 stars the factor is 3, so SmallBox goes from 27 cards to 81 and
    // from 10-15 tokens to 30-45. Fractions are cut off: 2 stars give 38 cards. Gems and coins are
    // not scaled.
    const double s = std::max(1.0, std::sqrt(static_cast<double>(std::max(stars, 0))));
    d.TokensRangeAmount = {static_cast<int>(s * d.TokensRangeAmount.first),
                           static_cast<int>(s * d.TokensRangeAmount.second)};
    d.TotalChampionCards = static_cast<int>(s * d.TotalChampionCards);

    // Players with few stars find their badges one or more rarities lower.
    const float c = d.BadgeCommonChance, g = d.BadgeGreatChance, r = d.BadgeRareChance, e = d.BadgeEpicChance,
                l = d.BadgeLegendaryChance;
    // Merged rarities take the larger chance, not the sum, so no chance exceeds the highest in the
    // row. BigBox at 4 stars turns great 0.35, rare 0.1 and epic 0.02 into common 0.35 and great
    // 0.1. RoyalBox at 12 stars has each chance moved down one rarity. Without stars there are no
    // badges at all, and from 15 on the row applies unchanged.
    std::array<float, 5> shifted{};
    if (stars <= 0) shifted = {0, 0, 0, 0, 0};
    else if (stars <= 2) shifted = {std::max({c, g, r}), std::max(e, l), 0, 0, 0};
    else if (stars <= 5) shifted = {std::max(c, g), std::max({r, e, l}), 0, 0, 0};
    else if (stars <= 9) shifted = {c, std::max(g, r), std::max(e, l), 0, 0};
    else if (stars <= 14) shifted = {std::max(c, g), r, e, l, 0};
    else shifted = {c, g, r, e, l};
    d.BadgeCommonChance = shifted[0];
    d.BadgeGreatChance = shifted[1];
    d.BadgeRareChance = shifted[2];
    d.BadgeEpicChance = shifted[3];
    d.BadgeLegendaryChance = shifted[4];
    return d;
}

const engine::Sprite* BoxCatalog::GetBoxSprite(std::string_view box) {
    return ItemCatalog::GetSpriteForItem(box, true);
}

// The order is fixed, as BoxAnimationUI picks base, lid and background by index.
std::array<const engine::Sprite*, 3> BoxCatalog::GetBoxAnimationSprites(std::string_view box) {
    const auto& sprites = ChestSprites();
    auto it = sprites.find(box);
    if (it == sprites.end()) {
        LogHelper::LogError("[BoxCatalog] Box animation sprites not configured for " + std::string(box) +
                            "\n returning fallback.");
        // The result is dereferenced unchecked, so SmallBox has to stay in the sprite map.
        it = sprites.find(Boxes::SmallBox);
    }
    const Chest& chest = it->second;
    return {SpriteLoader::GetSpriteByName(chest.base, false), SpriteLoader::GetSpriteByName(chest.lid, false),
            SpriteLoader::GetSpriteByName(chest.lidBackground, false)};
}

// Compares whole keys, so a further key that merely contains "NewChampBox" gets no description.
std::string BoxCatalog::GetBoxDescriptionText(std::string_view box) {
    const auto quoted = [](std::string_view text) { return "\"" + std::string(text) + "\""; };
    if (box == Boxes::SmallBox || box == Boxes::TutorialBox)
        return quoted("This is a small box but it\u2019s treasures are still mighty.");
    if (box == Boxes::BigBox) return quoted("Bigger is often better, this is also true for boxes.");
    if (box == Boxes::MegaBox) return quoted("Everyone wants to bath in treasure. Now you can!");
    if (box == Boxes::RoyalBox) return quoted("A box worthy of kings and queens.");
    if (box == Boxes::NewChampBox || box == Boxes::NewChampBoxV1 || box == Boxes::NewChampBoxV2)
        return quoted("Rumours say a new champion is on the horizon.");
    if (box == Boxes::StarUpBox) return quoted("More stars, more rewards. You'll love what's inside.");
    return {};
}

} // namespace vellora
