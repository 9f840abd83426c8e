#pragma once
#include "core/SaveMemberKind.h"

namespace vellora {

// The factory of one dock. Stage 0 means locked. Its other derived members
// (champion level, cycle time) come with the factory handler.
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
    // Goods one cycle turns into products, before boosts.
    double OutputRaw() const;
    // Unit price of the current stage's good.
    double ProductPrice() const;
    double ChampionEconomyBoost() const;
    // The champion's factor and a running factory bottleneck boost applied.
    double OutputBoosted() const;
    // Money value of OutputBoosted.
    double MultOutputBoosted() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("WorldID", self.WorldID, SaveMemberKind::Field);
        v("DockOrd", self.DockOrd, SaveMemberKind::Property);
        v("Level", self.Level, SaveMemberKind::Property);
        v("Stage", self.Stage, SaveMemberKind::Property);
        v("InputCoins", self.InputCoins, SaveMemberKind::Coin);
        v("OutputCoins", self.OutputCoins, SaveMemberKind::Coin);
        v("OutputMultCoins", self.OutputMultCoins, SaveMemberKind::Coin);
        v("AssignedChampionID", self.AssignedChampionID, SaveMemberKind::Property);
        v("LevelScale", self.LevelScale(), SaveMemberKind::Derived);
    }
};

} // namespace vellora
