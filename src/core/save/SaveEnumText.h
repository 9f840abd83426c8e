#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "champions/Rarity.h"
#include "core/PlayMode.h"
#include "production/orders/ExportOrderCatalog.h"
#include "progression/quests/QuestCatalog.h"

namespace vellora {

// Enum texts of the save file: the member names of the enums the save reads
// by name or number, and the rarity names that key the badge maps.
class SaveEnumText {
public:
    // The member name; a value without one gives its number.
    static std::string Name(Rarity value);

    // As the platform parses an enum: a member name (exact case, blanks
    // around allowed) or any 32-bit number, also one without a member.
    static std::optional<Rarity> ParseRarity(std::string_view text);
    static std::optional<PlayMode> ParsePlayMode(std::string_view text);
    static std::optional<QuestCatalog::Type> ParseQuestType(std::string_view text);
    static std::optional<ExportOrderCatalog::LookType> ParseLookType(std::string_view text);
};

} // namespace vellora
