#pragma once
#include <string>
#include <vector>

#include "champions/items/ItemManager.h"

namespace vellora {

// The monuments' tables: the build stages with their minutes and boxes, the
// templates, portraits, icons and names, and the two price formulas.
//
//   MonumentCatalog::GetStageGoldCost(1, 1, 1);  // 2.122794e13 coins
//   MonumentCatalog::GetFinishNowGemPrice(3600); // 40 gems
class MonumentCatalog {
public:
    MonumentCatalog() = delete;

    // Minutes one rewarded ad takes off a running stage, and the ads a stage allows.
    static constexpr int AdReduceTimeM = 30;
    static constexpr int AdsPerStage = 2;

    struct MonumentStageConfig {
        int World = 0;
        int Monument = 0;
        int Stage = 0;
        int TimeMinutes = 0;
        ItemManager::Reward Reward; // no key and 0 when the stage grants nothing
    };
    // Every stage of worlds 1 to 3, in table order.
    static const std::vector<MonumentStageConfig>& configs();
    // The row of that stage, or null.
    static const MonumentStageConfig* FindConfig(int worldID, int monumentOrd, int stage);

    // Coin price of building `stage` (the next one, so at least 1).
    static double GetStageGoldCost(int worldID, int buildingOrd, int stage);
    // Gems to finish a stage with that many seconds left: 1 up to a minute,
    // 40 at an hour, 150 at a day.
    static int GetFinishNowGemPrice(double remainingSeconds);

    // The template name; a pair without an entry gives that of (0, 0).
    static std::string GetMonumentPrefab(int worldID, int monumentOrd);
    // The portrait template, "_small" appended when asked; a pair without
    // an entry logs an error and gives (1, 1)'s without the suffix.
    static std::string GetMonumentCanvasPrefab(int worldID, int monumentOrd, bool small);
    // The icon sprite; a pair without an entry logs an error and gives (1, 1)'s.
    static std::string GetMonumentIcon(int worldID, int monumentOrd);
    // The display name; empty for a pair without an entry.
    static std::string GetMonumentName(int worldID, int monumentOrd);
};

} // namespace vellora
