#pragma once
#include "core/SaveMemberKind.h"

namespace vellora {

// One delivery slot of a dock (a ship, mine or pump). Its derived members
// (producer type, cycle time, outputs, champion and automation) come with the
// delivery handler.
class DeliveryModel {
public:
    DeliveryModel(int worldID, int dockOrd, int ord);

    // Fields.
    double StationCoinsBuffer = 0.0; // the carrier's working copy of the pile
    int DockOrd = 0;
    int WorldID = 0;
    // Properties.
    int Ord = 0;
    int Level = 1;
    double StationCoins = 0.0; // goods at the slot's dock section
    bool Unlocked = false;
    bool AutoPurchased = false;

    // Written beside the level so a later balancing can rescale it on load.
    double LevelScale() const;
    // Derived, not saved: one cycle's goods with the dock's champion and a
    // running delivery bottleneck boost.
    double OutputBoosted() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("StationCoinsBuffer", self.StationCoinsBuffer, SaveMemberKind::Field);
        v("DockOrd", self.DockOrd, SaveMemberKind::Field);
        v("WorldID", self.WorldID, SaveMemberKind::Field);
        v("Ord", self.Ord, SaveMemberKind::Property);
        v("Level", self.Level, SaveMemberKind::Property);
        v("StationCoins", self.StationCoins, SaveMemberKind::Coin);
        v("Unlocked", self.Unlocked, SaveMemberKind::Property);
        v("AutoPurchased", self.AutoPurchased, SaveMemberKind::Property);
        v("LevelScale", self.LevelScale(), SaveMemberKind::Derived);
    }
};

} // namespace vellora
