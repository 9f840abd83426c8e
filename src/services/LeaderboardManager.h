#pragma once
#include <nlohmann/json.hpp>

#include "engine/OrderedMap.h"
#include "engine/Static.h"

namespace vellora {

// How many players have reached each star count, as the backend sends it
// with the data comparison, and the share of players a star count beats.
//
//   if (LeaderboardManager::CanShowStarRank())
//       percent = LeaderboardManager::BeatXStarRankConverted(GameData::TotalStars() + 1);
class LeaderboardManager {
public:
    LeaderboardManager() = delete;

    // Star count -> players; the member 0 holds all players. Not saved.
    static engine::Static<engine::OrderedMap<int, int>> playerAmountPerStar;

    // Replaces the counts by the object's members ({"0": 1000, "5": "400"}).
    // A member whose name or value is no integer is left out. False when the
    // object is no object or a star count comes twice; the counts read
    // before it are kept, and the caller logs the failure.
    static bool SetPlayerAmountPerStar(const nlohmann::ordered_json& playerAmountObject);

    // The count of all players is known and positive.
    static bool CanShowStarRank();
    // The share of players at that star count (for a count without an entry,
    // the highest counted one at or below it); 1 when unknown.
    static float TopXStarRank(int totalStars);
    static float BeatXStarRank(int totalStars);
    // 1 - TopXStarRank as a percentage, at most 99.9; 0 when unknown.
    static double BeatXStarRankConverted(int totalStars);
};

} // namespace vellora
