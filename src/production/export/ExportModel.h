#pragma once
#include "core/save/SaveMemberKind.h"

namespace vellora {

class StationChampion;

// The export station of a world: its level, its manager, the goods on its pile
// and on the ship with their money value. Derived members are computed on each
// read; only LevelScale is saved beside them.
class ExportModel {
public:
    explicit ExportModel(int worldID);

    // Field.
    int WorldID = 0;
    // Properties.
    int Level = 1;
    bool AutoPurchased = false;
    double StationCoins = 0.0;     // goods on the station's pile
    double StationMultCoins = 0.0; // their money value
    double ShipCoins = 0.0;        // goods on the export ship
    double ShipMultCoins = 0.0;    // their money value, paid when the ship has sailed
    int AssignedChampionID = 0;

    double LevelScale() const;

    // Derived, not saved.
    // Goods one ship trip can take, before boosts.
    double OutputRaw() const;
    // The ship's capacity: the champion's factor and a running export bottleneck boost applied.
    double OutputBoosted() const;
    // The assigned champion's factor; 1 without one.
    double ChampionEconomyBoost() const;
    // 0 when the assigned id is not among the champions.
    int AssignedChampionLevel() const;
    int ChampionLevelNeededForAutomation() const;
    bool ChampionSuitableForAutomation() const;
    // The manager is bought and a champion of the needed level is assigned:
    // the ship sails by itself.
    bool Managed() const;
    // A trip's seconds in daylight, and now (doubled at night).
    float TotalTimeRaw() const;
    float TotalTime() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("WorldID", self.WorldID, SaveMemberKind::Field, SaveMerge::Kept);
        v("Level", self.Level, SaveMemberKind::Property, SaveMerge::Level);
        v("AutoPurchased", self.AutoPurchased, SaveMemberKind::Property, SaveMerge::Read);
        v("StationCoins", self.StationCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("StationMultCoins", self.StationMultCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("ShipCoins", self.ShipCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("ShipMultCoins", self.ShipMultCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("AssignedChampionID", self.AssignedChampionID, SaveMemberKind::Property, SaveMerge::Read);
        v("LevelScale", &ExportModel::LevelScale, SaveMemberKind::Derived, SaveMerge::Derived);
    }

private:
    // The champion and automation rule all stations share.
    StationChampion Champion() const;
};

} // namespace vellora
