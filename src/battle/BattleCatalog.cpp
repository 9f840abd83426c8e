/*
 * Maps battle and map ids to template names and display names. The name tables are built once, on
 * first use or when Touch is called, and are only read afterwards. Lookups never fail: an unknown
 * id gets the entry with the highest id.
 */
#include "battle/BattleCatalog.h"

#include <map>

namespace vellora {
namespace {
struct Tables {
    std::map<int, std::string> battleMapPrefabNames;
    std::map<int, std::string> battleBackgroundPrefabNames;

    Tables() {
        for (int id = 1; id <= 7; ++id) battleMapPrefabNames[id] = "BattleMap_" + std::to_string(id);
        // Maps 8 and 9 reuse the layout of map 3.
        battleMapPrefabNames[8] = "BattleMap_3";
        battleMapPrefabNames[9] = "BattleMap_3";
        // Backgrounds stop at number 6, so ids 7, 8 and 9 all give "BattleBackground_6".
        for (int id = 1; id <= 9; ++id)
            battleBackgroundPrefabNames[id] = "BattleBackground_" + std::to_string(id <= 6 ? id : 6);
    }
};

const Tables& Get() {
    static const Tables tables;
    return tables;
}

// The map must not be empty, since the fallback dereferences rbegin(). Id 12, or 0, gives the
// entry of id 9.
const std::string& Lookup(const std::map<int, std::string>& names, int id) {
    auto it = names.find(id);
    return it != names.end() ? it->second : names.rbegin()->second;
}
} // namespace

void BattleCatalog::Touch() { Get(); }

// Stand-in until the battles exist: there are no figures to print yet.
void BattleCatalog::BattleCatalogPrintout() {}

std::string BattleCatalog::GetBattleMapPrefabName(int id) { return Lookup(Get().battleMapPrefabNames, id); }
std::string BattleCatalog::GetBattleBackgroundPrefabName(int id) {
    return Lookup(Get().battleBackgroundPrefabNames, id);
}

std::string BattleCatalog::BattleIDToNameString(int mapID, int battleID) {
    // Relies on ASCII, where 64 + 1 is 'A': map 3 gives 67, 'C'.
    return std::string(1, static_cast<char>(64 + mapID)) + "-" + std::to_string(battleID);
}

std::string BattleCatalog::BattleIDToNameString(int battleID) {
    // Nine maps of 15 battles each, map 1 from battle 1.
    constexpr int battlesPerMap = 15, maps = 9;
    // Battle 15 gives 14 / 15 + 1 = 1 and battle 16 gives 15 / 15 + 1 = 2, so "A-15" is followed
    // by "B-16". Battle 136 lies past 9 * 15 = 135 and becomes "I-136".
    const int mapID = battleID >= 1 && battleID <= battlesPerMap * maps ? (battleID - 1) / battlesPerMap + 1 : maps;
    return BattleIDToNameString(mapID, battleID);
}

} // namespace vellora
