#pragma once
#include <optional>
#include <string>

#include "champions/Rarity.h"
#include "core/save/SaveMemberKind.h"

namespace vellora {

class CharacterOutfitModel;

// One champion: owned (in the save) or not yet found. The catalog values are
// copied in whenever a record is built; the save writes them but never reads
// them back. The derived values are computed on every read and never saved.
class ChampionModel {
public:
    // A champion the player does not own: level 1, no cards, stage 0.
    explicit ChampionModel(int id);
    // From the save: the level raised to at least 1, the stage to at least 0.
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
    int Amount = 0;      // cards held, not yet spent on an evolution
    int EvolveStage = 0; // 0 to 15
    bool New = false;    // the card has not been seen yet

    // Derived. Every value shares the multiplier (1 + 0.5 EvolveStage) Level.
    double EconomyBoost() const;
    double AttackPower() const;
    double DefensePower() const; // times 10
    double PowerScore() const;   // AttackPower + DefensePower / 10
    // Cards collected so far, counted against the collectable maximum.
    int CumulatedAmount() const;
    // That of the current play mode's owned record of this id; (Common, 0)
    // while the id is not owned.
    RarityStage Rarity() const;
    bool Unlocked() const;
    // The outfit the station views dress the champion in: the row of its
    // outfit key, or the fallback outfit.
    const CharacterOutfitModel* outfit() const;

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

private:
    double Multiplier() const;
};

} // namespace vellora
