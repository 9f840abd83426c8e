#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/GameDataModel.h"
#include "engine/time/DateTime.h"
#include "production/StationType.h"

namespace vellora::test {

// A returning player's save, prepared for a check in the running game
// (--data-dir) or for a test: the current world played before, saved
// `awaySeconds` before now, with the chosen stars and stations. Any other
// value of the save goes through `values`, by its path in the save's JSON
// text. The command-line program vellora_prepare_save writes one.
//
//   PreparedSave save;
//   save.stars = 1;
//   save.managed = {*PreparedSave::ParseStation("delivery:1:1", nullptr), ...};
//   save.values = {{"Gems", "30"}};
//   save.Write(dataDir, &error);
struct PreparedSave {
    // A station of the current world; the export station has no dock.
    struct Station {
        StationType type = StationType::Delivery;
        int dock = 0;
        int slot = 0;
    };

    // A champion of the catalog owned at a level and evolve stage, and
    // assigned to a station when `at` names one (the station is bought).
    struct Champion {
        int id = 1;
        int level = 1;
        int evolveStage = 0;
        std::optional<Station> at;
    };

    int world = 1;
    double awaySeconds = 7200.0;
    int stars = 0;
    // Unlocked: a delivery slot bought, a factory at its first stage.
    std::vector<Station> bought;
    // Bought, its manager bought and a champion assigned, so it runs by
    // itself (a factory runs by itself once bought): the one of `champions`
    // at that station, else the first catalog champion not otherwise used,
    // at the station's automation level.
    std::vector<Station> managed;
    std::vector<Champion> champions;
    // The current world's coins; unset keeps the new world's.
    std::optional<double> coins;
    // Station levels, as a player who bought them.
    std::vector<std::pair<Station, int>> levels;
    // "Gems" = "30", "Worlds.1.Coins" = "5000": keys joined by '.', from the
    // root of the save's JSON text; the value takes the kind of the one it
    // replaces (a number, a text, true or false, or JSON for an object or
    // a list). Only keys the save has can be set.
    std::vector<std::pair<std::string, std::string>> values;

    // "delivery:DOCK:SLOT", "carrier:DOCK", "factory:DOCK" or "export".
    static std::optional<Station> ParseStation(const std::string& text, std::string* error);
    // "ID[:LEVEL[:STAGE]][@STATION]": a catalog id, a level of at least 1
    // (default 1) and a stage from 0 to 15 (default 0).
    static std::optional<Champion> ParseChampion(const std::string& text, std::string* error);
    // "STATION=LEVEL" with a level of 1 or more: "carrier:1=12".
    static std::optional<std::pair<Station, int>> ParseLevel(const std::string& text, std::string* error);

    // The record as saved at nowUtc, before the values are set.
    GameDataModel Record(engine::DateTime nowUtc) const;
    // Its save text with the values set; none with the reason when a value
    // does not fit, the champions clash (an id twice, two at one station,
    // more managed stations than champions) or the game could not read the
    // result back.
    std::optional<std::string> SaveText(engine::DateTime nowUtc, std::string* error) const;
    // Writes DIR/UserData/PlayerData.dat (as the desktop game keeps it),
    // stamped with the wall clock's now.
    bool Write(const std::string& dataDir, std::string* error) const;
};

} // namespace vellora::test
