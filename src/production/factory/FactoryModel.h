#pragma once
#include "core/save/SaveMemberKind.h"

namespace vellora {

class StationChampion;

// The factory of one dock. Stage 0 means locked; from stage 1 it makes that
// stage's product of the dock's ladder. Unlike the other stations it has no
// manager: it runs whenever it is unlocked and holds input.
class FactoryModel {
public:
    FactoryModel(int worldID, int dockOrd);

    // Field.
    int WorldID = 0;
    // Properties.
    int DockOrd = 0;
    int Level = 1;
    int Stage = 0;
    double InputCoins = 0.0;      // raw goods not yet processed
    double OutputCoins = 0.0;     // products waiting for the export leg
    double OutputMultCoins = 0.0; // money value of OutputCoins
    int AssignedChampionID = 0;

    double LevelScale() const;

    // Derived, not saved.
    bool Unlocked() const { return Stage > 0; }
    // Goods one cycle turns into products.
    double OutputRaw() const;
    // Unit price of the current stage; the raw good's while locked.
    double ProductPrice() const;
    double MultOutputRaw() const;
    double ChampionEconomyBoost() const;
    // With the champion and a running factory bottleneck boost.
    double OutputBoosted() const;
    double MultOutputBoosted() const;
    // 0 when the champion is not among the current play mode's.
    int AssignedChampionLevel() const;
    float TotalTimeRaw() const;
    // Seconds of one cycle: doubled at night.
    float TotalTime() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("WorldID", self.WorldID, SaveMemberKind::Field, SaveMerge::Kept);
        v("DockOrd", self.DockOrd, SaveMemberKind::Property, SaveMerge::Read);
        v("Level", self.Level, SaveMemberKind::Property, SaveMerge::Level);
        v("Stage", self.Stage, SaveMemberKind::Property, SaveMerge::Read);
        v("InputCoins", self.InputCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("OutputCoins", self.OutputCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("OutputMultCoins", self.OutputMultCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("AssignedChampionID", self.AssignedChampionID, SaveMemberKind::Property, SaveMerge::Read);
        v("LevelScale", &FactoryModel::LevelScale, SaveMemberKind::Derived, SaveMerge::Derived);
    }

private:
    // The champion and automation rule all stations share.
    StationChampion Champion() const;
};

} // namespace vellora
