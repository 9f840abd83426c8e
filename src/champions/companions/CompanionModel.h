#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "champions/companions/CompanionCatalog.h"
#include "champions/Rarity.h"
#include "core/save/SaveMemberKind.h"

namespace vellora {

// One owned companion. The catalog values are written to the save but never
// read back.
class CompanionModel {
public:
    // A new companion: level 1, no cards.
    explicit CompanionModel(int id) : CompanionModel(id, 1, 0) {}
    // As the save holds it.
    CompanionModel(int id, int level, int amount);

    // Fields: copies of the catalog row.
    std::optional<std::string> Name;
    bool Upgradeable = false;
    CompanionCatalog::Type Type{};
    vellora::Rarity Rarity{}; // 0 while no row was copied
    // Properties.
    int ID = 0;
    int Level = 1;
    int Amount = 0; // cards held towards the next level

    // Derived, not saved.
    int NextLevelAmount() const;
    int NextLevelCost() const;
    int MaxLevel() const { return CompanionCatalog::maxLevel; }
    // Every card collected: spent on the levels reached and held.
    int64_t CumulatedAmount() const;
    double BoostAmount() const { return Level * 0.05; }

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("Name", self.Name, SaveMemberKind::Field, SaveMerge::Kept);
        v("Upgradeable", self.Upgradeable, SaveMemberKind::Field, SaveMerge::Kept);
        v("Type", self.Type, SaveMemberKind::Field, SaveMerge::Kept);
        v("Rarity", self.Rarity, SaveMemberKind::Field, SaveMerge::Kept);
        v("ID", self.ID, SaveMemberKind::Property, SaveMerge::Special);
        v("Level", self.Level, SaveMemberKind::Property, SaveMerge::Special);
        v("Amount", self.Amount, SaveMemberKind::Property, SaveMerge::Special);
    }
};

} // namespace vellora
