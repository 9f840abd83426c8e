#pragma once
#include <optional>
#include <string>

#include "core/save/SaveMemberKind.h"

namespace vellora {

// One owned champion. The catalog values are copied in whenever a record is
// built; the save writes them but never reads them back.
class ChampionModel {
public:
    // Level raised to at least 1 and the evolve stage to at least 0.
    ChampionModel(int id, int level, int amount, int evolveStage);

    // Fields: copies of the catalog row.
    std::optional<std::string> Name;
    float EconomyFactor = 0.0f;
    float AttackFactor = 0.0f;
    float DefenseFactor = 0.0f;
    int StarsNeededForDiscover = 0;
    std::optional<std::string> OutfitName;
    // Properties.
    int ID = 0;
    int Level = 1;
    int Amount = 0;
    int EvolveStage = 0;
    bool New = false; // the card has not been seen yet

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("Name", self.Name, SaveMemberKind::Field, SaveMerge::Kept);
        v("EconomyFactor", self.EconomyFactor, SaveMemberKind::Field, SaveMerge::Kept);
        v("AttackFactor", self.AttackFactor, SaveMemberKind::Field, SaveMerge::Kept);
        v("DefenseFactor", self.DefenseFactor, SaveMemberKind::Field, SaveMerge::Kept);
        v("StarsNeededForDiscover", self.StarsNeededForDiscover, SaveMemberKind::Field, SaveMerge::Kept);
        v("OutfitName", self.OutfitName, SaveMemberKind::Field, SaveMerge::Kept);
        v("ID", self.ID, SaveMemberKind::Property, SaveMerge::Special);
        v("Level", self.Level, SaveMemberKind::Property, SaveMerge::Special);
        v("Amount", self.Amount, SaveMemberKind::Property, SaveMerge::Special);
        v("EvolveStage", self.EvolveStage, SaveMemberKind::Property, SaveMerge::Special);
        v("New", self.New, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
