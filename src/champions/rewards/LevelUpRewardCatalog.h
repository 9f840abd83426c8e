#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/render/Color.h"
#include "engine/Static.h"
#include "production/StationType.h"

namespace vellora {

namespace engine {
class Sprite;
}

// The tokens or gems a station earns for reaching its next boost level,
// by closed formulas per station type.
//
//   auto reward = LevelUpRewardCatalog::GetNextReward(StationType::Carrier, 150, 100); // 3 tokens
//   if (reward.IsLegit()) icon->sprite = reward.RewardSprite();
class LevelUpRewardCatalog {
public:
    LevelUpRewardCatalog() = delete;

    struct LevelUpRewardElement {
        // "Tokens" or "Gems"; empty for no reward.
        std::string RewardType;
        // 0 means no reward.
        int RewardAmount = 0;

        const engine::Sprite* RewardSprite() const;
        // Magenta for tokens, cyan for gems, else white.
        engine::Color RewardTextColor() const;
        bool IsLegit() const;
    };

    // Fixed rewards by (station, boost level) that win over the formulas;
    // none are configured.
    static engine::Static<std::map<std::pair<StationType, int>, LevelUpRewardElement>> catalog;

    static LevelUpRewardElement GetNextReward(StationType stationType, int nextBoostLevel, int lastBoostLevel);
};

} // namespace vellora
