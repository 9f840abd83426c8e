#pragma once
#include <map>

#include "core/save/SaveMemberKind.h"
#include "production/delivery/DeliveryModel.h"

namespace vellora {

// One dock with its row of delivery slots.
class DockModel {
public:
    // Slot ordinal -> slot, built 1..n.
    using DeliveryMap = std::map<int, DeliveryModel>;

    DockModel(int dockOrd, int worldID);

    int DockOrd = 0;
    // Never set: the dock's world is the world record that holds it.
    int WorldID = 0;
    DeliveryMap Deliveries;
    double StationCoins = 0.0; // goods on the dock pile
    int AssignedChampionID = 0;

    // Derived, not saved.
    int AmountUnlockedShips() const;
    // The highest automation level among the bought slots; 0 with none
    // bought (the champion window asks at least 1 anyway).
    int ChampionLevelNeededToAutomateAll() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("WorldID", self.WorldID, SaveMemberKind::Field, SaveMerge::Kept);
        v("DockOrd", self.DockOrd, SaveMemberKind::Property, SaveMerge::Read);
        v("Deliveries", self.Deliveries, SaveMemberKind::Property, SaveMerge::Read);
        v("StationCoins", self.StationCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("AssignedChampionID", self.AssignedChampionID, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
