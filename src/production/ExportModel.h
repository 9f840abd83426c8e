#pragma once
#include "core/SaveMemberKind.h"

namespace vellora {

// The export station of a world. Its derived members (ship capacity, champion,
// automation, trip time) come with the export handler.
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

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("WorldID", self.WorldID, SaveMemberKind::Field);
        v("Level", self.Level, SaveMemberKind::Property);
        v("AutoPurchased", self.AutoPurchased, SaveMemberKind::Property);
        v("StationCoins", self.StationCoins, SaveMemberKind::Coin);
        v("StationMultCoins", self.StationMultCoins, SaveMemberKind::Coin);
        v("ShipCoins", self.ShipCoins, SaveMemberKind::Coin);
        v("ShipMultCoins", self.ShipMultCoins, SaveMemberKind::Coin);
        v("AssignedChampionID", self.AssignedChampionID, SaveMemberKind::Property);
        v("LevelScale", self.LevelScale(), SaveMemberKind::Derived);
    }
};

} // namespace vellora
