#pragma once
#include "production/StationType.h"

namespace vellora {

// Star counts (total stars of all worlds) that gate stations, worlds,
// monuments, the fog over docks, battles and the management window. Pairs
// outside the tables need 0 for stations and 100 for everything else.
class StarLockCatalog {
public:
    StarLockCatalog() = delete;

    static constexpr int StarsNeededForManagementWindow = 2;

    // Delivery slots, carrier and factory of a dock; export stations need 0.
    static int StarsNeededForStation(StationType stationType, int worldID, int dockOrd);
    // World 1: 0, 2: 4, 3: 10, 4: 15.
    static int StardNeededForWorld(int worldID);
    static int StarsNeededForMonument(int worldID, int monumentID);
    static int StarsNeededForDockFog(int worldID, int dockOrd);
    // By battle id range; ids below 1 count as the first range.
    static int StarsNeededForBattle(int battleID);
};

} // namespace vellora
