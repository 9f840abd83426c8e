/*
 * Works out the reward for a boost level by a formula per station type and tells how to display
 * it. GetNextReward looks in the catalog first and falls back to the formula; the element it
 * returns picks its sprite and text colour from its own type. A default element, with no type and
 * amount 0, stands for no reward.
 */
#include "champions/rewards/LevelUpRewardCatalog.h"

#include <algorithm>
#include <cmath>

#include "champions/items/ItemCatalog.h"

namespace vellora {

engine::Static<std::map<std::pair<StationType, int>, LevelUpRewardCatalog::LevelUpRewardElement>>
    LevelUpRewardCatalog::catalog;

namespace {

using Element = LevelUpRewardCatalog::LevelUpRewardElement;

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

// Tokens between the round levels, a few gems (capped) on them.
Element TokensOrGems(int n, int round, float tokenDivisor, int gemCap) {
    // With round 100, divisor 50 and cap 2, level 150 gives 3 tokens; level 300 gives 2 gems,
    // since 3 is above the cap.
    if (n % round != 0) return {ItemCatalog::Items::Tokens, Ceil(static_cast<float>(n) / tokenDivisor)};
    return {ItemCatalog::Items::Gems, std::min(Ceil(static_cast<float>(n) / static_cast<float>(round)), gemCap)};
}

} // namespace

const engine::Sprite* Element::RewardSprite() const {
    const char* key = ItemCatalog::Items::Coins;
    if (RewardType == ItemCatalog::Items::Tokens) key = ItemCatalog::Items::Tokens;
    if (RewardType == ItemCatalog::Items::Gems) key = ItemCatalog::Items::Gems;
    return ItemCatalog::GetSpriteForItem(key, true);
}

engine::Color Element::RewardTextColor() const {
    if (RewardType == ItemCatalog::Items::Tokens) return {1, 0, 1, 1};
    if (RewardType == ItemCatalog::Items::Gems) return {0, 1, 1, 1};
    return engine::Color::white();
}

// A type other than tokens or gems falls back to the coin sprite, so it is the amount that rules
// out an empty reward.
bool Element::IsLegit() const { return RewardSprite() != nullptr && RewardAmount > 0; }

LevelUpRewardCatalog::LevelUpRewardElement LevelUpRewardCatalog::GetNextReward(StationType stationType,
                                                                               int nextBoostLevel, int lastBoostLevel) {
    const int n = nextBoostLevel;
    if (auto it = catalog.find({stationType, n}); it != catalog.end()) return it->second;
    switch (stationType) {
    case StationType::Delivery: {
        // A step that does not lead upwards earns nothing rather than
        // dividing by zero or a negative length.
        if (n <= lastBoostLevel) return {};
        // The shorter the step is relative to the level, the higher the reward: from 75 to 100 the
        // ratio is 4, 4 to the power 0.8 is about 3.03, so 4 tokens.
        const double step = static_cast<double>(n) / static_cast<double>(n - lastBoostLevel);
        return {ItemCatalog::Items::Tokens, static_cast<int>(std::ceil(std::pow(step, 0.8)))};
    }
    case StationType::Carrier: return TokensOrGems(n, 100, 50.0f, 2);
    case StationType::Factory:
        // Integer division rounds down here: level 25 gives 5 tokens, level 10 one gem, level 20
        // and later tens two gems.
        if (n % 10 != 0) return {ItemCatalog::Items::Tokens, n / 5};
        return {ItemCatalog::Items::Gems, std::min(Ceil(static_cast<float>(n) / 10.0f), 2)};
    case StationType::Export: return TokensOrGems(n, 100, 50.0f, 3);
    }
    return {};
}

} // namespace vellora
