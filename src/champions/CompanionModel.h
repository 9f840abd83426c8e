#pragma once
#include <optional>
#include <string>

#include "champions/CompanionCatalog.h"
#include "champions/Rarity.h"
#include "core/save/SaveMemberKind.h"

namespace vellora {

// One owned companion. The catalog values are written to the save but never
// read back.
class CompanionModel {
public:
    CompanionModel(int id, int level, int amount);

    // Fields: copies of the catalog row.
    std::optional<std::string> Name;
    bool Upgradeable = false;
    CompanionCatalog::Type Type{};
    vellora::Rarity Rarity{}; // 0 while no row was copied
    // Properties.
    int ID = 0;
    int Level = 1;
    int Amount = 0;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("Name", self.Name, SaveMemberKind::Field);
        v("Upgradeable", self.Upgradeable, SaveMemberKind::Field);
        v("Type", self.Type, SaveMemberKind::Field);
        v("Rarity", self.Rarity, SaveMemberKind::Field);
        v("ID", self.ID, SaveMemberKind::Property);
        v("Level", self.Level, SaveMemberKind::Property);
        v("Amount", self.Amount, SaveMemberKind::Property);
    }
};

} // namespace vellora
