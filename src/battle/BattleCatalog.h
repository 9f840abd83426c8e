#pragma once
#include <string>

namespace vellora {

// The battle tables. So far the map and arena templates; battles, enemies
// and power figures come with the battle.
class BattleCatalog {
public:
    BattleCatalog() = delete;

    // Builds the tables now rather than at first use.
    static void Touch();
    // Every battle's power figures and boss to the log.
    static void BattleCatalogPrintout();
    // Template names; an id without an entry gives the last entry's.
    static std::string GetBattleMapPrefabName(int id);
    static std::string GetBattleBackgroundPrefabName(int id);
    // A battle's display name: the map's letter (A for map 1), "-" and the
    // global battle id, as in C-31. Without a map, the map whose range holds
    // the id; an id outside every range is named on the last map.
    static std::string BattleIDToNameString(int mapID, int battleID);
    static std::string BattleIDToNameString(int battleID);
};

} // namespace vellora
