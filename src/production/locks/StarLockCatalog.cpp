/*
 * Keeps the star requirements in constant tables and finds them by linear search. A lookup returns
 * the first matching row or a fallback: 0 leaves a station ungated, while 100 lies far above the
 * highest listed count of 19 and so works as a lock.
 */
#include "production/locks/StarLockCatalog.h"

#include <array>
#include <cstddef>

namespace vellora {
namespace {

struct PairStars {
    int world;
    int ord;
    int stars;
};

template <std::size_t N>
int Find(const std::array<PairStars, N>& table, int worldID, int ord, int fallback) {
    for (const PairStars& row : table)
        if (row.world == worldID && row.ord == ord) return row.stars;
    return fallback;
}

struct StationStars {
    int world;
    int dock;
    int delivery;
    int carrier;
    int factory;
};

// Dock 1 is listed only for world 1, where just the factory needs stars; in the other worlds it
// falls through to 0. The zeros for world 4 likewise mean that carrier and factory add no
// requirement.
constexpr std::array<StationStars, 8> stationStars = {{
    {1, 1, 0, 0, 2},
    {1, 2, 3, 3, 4},
    {2, 2, 6, 6, 6},
    {2, 3, 8, 8, 8},
    {3, 2, 11, 11, 11},
    {3, 3, 13, 13, 13},
    {4, 2, 16, 0, 0},
    {4, 3, 18, 0, 0},
}};

constexpr std::array<PairStars, 7> monumentStars = {{
    {1, 1, 3},
    {2, 1, 7},
    {2, 2, 9},
    {3, 1, 12},
    {3, 2, 14},
    {4, 1, 17},
    {4, 2, 19},
}};

// Matches the reveal table in ProgressLockCatalog.cpp except for world 2, dock 1, so a changed
// count belongs in both places.
constexpr std::array<PairStars, 11> dockFogStars = {{
    {1, 1, 0},
    {1, 2, 3},
    {2, 1, 0},
    {2, 2, 6},
    {2, 3, 8},
    {3, 1, 10},
    {3, 2, 11},
    {3, 3, 13},
    {4, 1, 15},
    {4, 2, 16},
    {4, 3, 18},
}};

// The highest battle id of each range and its stars, ascending.
struct BattleRange {
    int lastID;
    int stars;
};
constexpr std::array<BattleRange, 19> battleStars = {{
    {5, 1},   {10, 2},   {15, 3},   {25, 4},   {35, 5},   {40, 6},   {50, 7},   {65, 8},   {75, 9},   {85, 10},
    {95, 11}, {105, 12}, {117, 13}, {130, 14}, {140, 15}, {150, 16}, {160, 17}, {172, 18}, {185, 19},
}};

} // namespace

int StarLockCatalog::StarsNeededForStation(StationType stationType, int worldID, int dockOrd) {
    for (const StationStars& row : stationStars) {
        if (row.world != worldID || row.dock != dockOrd) continue;
        switch (stationType) {
        case StationType::Delivery: return row.delivery;
        case StationType::Carrier: return row.carrier;
        case StationType::Factory: return row.factory;
        case StationType::Export: return 0;
        }
        return 0;
    }
    return 0;
}

int StarLockCatalog::StardNeededForWorld(int worldID) {
    switch (worldID) {
    case 1: return 0;
    case 2: return 4;
    case 3: return 10;
    case 4: return 15;
    default: return 100;
    }
}

int StarLockCatalog::StarsNeededForMonument(int worldID, int monumentID) {
    return Find(monumentStars, worldID, monumentID, 100);
}

int StarLockCatalog::StarsNeededForDockFog(int worldID, int dockOrd) {
    return Find(dockFogStars, worldID, dockOrd, 100);
}

int StarLockCatalog::StarsNeededForBattle(int battleID) {
    // The first range whose end is not below the id wins, which is why the rows must ascend:
    // battle 20 passes 15, stops at 25 and needs 4 stars. Ids above 185 get 100.
    for (const BattleRange& range : battleStars)
        if (battleID <= range.lastID) return range.stars;
    return 100;
}

} // namespace vellora
