#pragma once
#include "core/save/SaveMemberKind.h"

namespace vellora {

class StationChampion;

// The carrier station of one dock with its three legs. Every leg carries at
// most OutputBoosted per trip; loads travel in the record, so a load picked
// up before a save is delivered after loading.
class CarrierModel {
public:
    CarrierModel(int worldID, int dockOrd);

    // Fields.
    int WorldID = 0;
    double DockCarrierCoinsBuffer = 0.0; // the delivery leg's load while it unloads
    // Properties.
    int DockOrd = 0;
    bool AutoPurchased = false;
    int Level = 1;
    double DockCarrierCoins = 0.0;         // on the delivery leg
    double FactoryCarrierCoins = 0.0;      // on the factory leg
    double ExportCarrierCoins = 0.0;       // on the export leg, bound for the export station
    double ExportCarrierMultCoins = 0.0;   // money value of ExportCarrierCoins
    double ExportOrderCarrierAmount = 0.0; // on the export leg, bound for the export order
    int AssignedChampionID = 0;

    double LevelScale() const;
    // The active export order still wants goods from this dock.
    bool ServeOrder() const;

    // Derived, not saved.
    // Goods one trip of any leg can carry.
    double OutputRaw() const;
    // With the champion and a running carrier bottleneck boost.
    double OutputBoosted() const;
    double ChampionEconomyBoost() const;
    // 0 when the champion is not among the current play mode's.
    int AssignedChampionLevel() const;
    int ChampionLevelNeededForAutomation() const;
    bool ChampionSuitableForAutomation() const;
    // A bought manager with a champion of the automation level: the legs run by themselves.
    bool Managed() const;
    bool Unlocked() const;
    // Seconds of a delivery trip past every unlocked ship; doubled at night.
    float TotalDockTimeRaw() const;
    float TotalDockTime() const;
    // Seconds of the delivery leg's next trip: only the ships it expects to
    // visit before its capacity is used up.
    float CurrentRealDockTime() const;
    float TotalFactoryTimeRaw() const;
    float TotalFactoryTime() const;
    float TotalExportTimeRaw() const;
    float TotalExportTime() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("WorldID", self.WorldID, SaveMemberKind::Field, SaveMerge::Kept);
        v("DockCarrierCoinsBuffer", self.DockCarrierCoinsBuffer, SaveMemberKind::Field, SaveMerge::Kept);
        v("DockOrd", self.DockOrd, SaveMemberKind::Property, SaveMerge::Read);
        v("AutoPurchased", self.AutoPurchased, SaveMemberKind::Property, SaveMerge::Read);
        v("Level", self.Level, SaveMemberKind::Property, SaveMerge::Level);
        v("DockCarrierCoins", self.DockCarrierCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("FactoryCarrierCoins", self.FactoryCarrierCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("ExportCarrierCoins", self.ExportCarrierCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("ExportCarrierMultCoins", self.ExportCarrierMultCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("ExportOrderCarrierAmount", self.ExportOrderCarrierAmount, SaveMemberKind::Coin, SaveMerge::Read);
        v("AssignedChampionID", self.AssignedChampionID, SaveMemberKind::Property, SaveMerge::Read);
        v("LevelScale", &CarrierModel::LevelScale, SaveMemberKind::Derived, SaveMerge::Derived);
        v("ServeOrder", &CarrierModel::ServeOrder, SaveMemberKind::Derived, SaveMerge::Derived);
    }

private:
    // The champion and automation rule all stations share.
    StationChampion Champion() const;
};

} // namespace vellora
