#pragma once
#include "core/save/SaveMemberKind.h"
#include "production/delivery/DeliveryProducerType.h"

namespace vellora {

class StationChampion;

// One delivery slot of a dock (a ship, mine or pump). The derived members are
// computed on every read and are not saved (LevelScale aside).
//
// The dock's champion boosts the slot's output whether or not a manager was
// bought; the slot runs by itself (Managed) only with both a bought manager
// and a champion of at least the automation level.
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

    // Derived, not saved.
    DeliveryProducerType Type() const;
    // Seconds of one cycle of the type, doubled at night.
    float TotalTime() const;
    double OutputRaw() const;
    // Times the champion's economy boost and a running delivery bottleneck boost.
    double OutputBoosted() const;
    // Of the slot's dock in the save; 0 when the dock is not there.
    int AssignedChampionID() const;
    // 0 without a champion or for an id the current play mode lacks.
    int AssignedChampionLevel() const;
    double ChampionEconomyBoost() const;
    int ChampionLevelNeededForAutomation() const;
    bool ChampionSuitableForAutomation() const;
    // Manager bought and a strong enough champion: the slot runs by itself.
    bool Managed() const;
    // The slot the dock offers for sale next: slot 1 while not bought, else
    // the one after the last bought slot.
    bool IsNextUnlockable() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("StationCoinsBuffer", self.StationCoinsBuffer, SaveMemberKind::Field, SaveMerge::Kept);
        v("DockOrd", self.DockOrd, SaveMemberKind::Field, SaveMerge::Kept);
        v("WorldID", self.WorldID, SaveMemberKind::Field, SaveMerge::Kept);
        v("Ord", self.Ord, SaveMemberKind::Property, SaveMerge::Read);
        v("Level", self.Level, SaveMemberKind::Property, SaveMerge::Level);
        v("StationCoins", self.StationCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("Unlocked", self.Unlocked, SaveMemberKind::Property, SaveMerge::Read);
        v("AutoPurchased", self.AutoPurchased, SaveMemberKind::Property, SaveMerge::Read);
        v("LevelScale", &DeliveryModel::LevelScale, SaveMemberKind::Derived, SaveMerge::Derived);
    }

private:
    // The champion and automation rule all stations share.
    StationChampion Champion() const;
};

} // namespace vellora
