/*
 * Translates between enum values and their save texts through constant tables of names and
 * numbers. The parsers share one template that trims blanks, then takes either a number or an
 * exact member name, and gives nothing for other text. Name goes the other way for Rarity.
 */
#include "core/save/SaveEnumText.h"

#include <utility>

#include "core/save/SaveJsonReader.h"

namespace vellora {
namespace {

// The value must equal the enum's own number: Parse casts it straight to the enum, and Name
// compares against it. A change to one of these enums has to be repeated in its table.
struct Member {
    std::string_view name;
    int value;
};

constexpr Member RarityNames[] = {{"Common", 1}, {"Great", 2}, {"Rare", 3}, {"Epic", 4}, {"Legendary", 5}};
constexpr Member PlayModeNames[] = {{"Normal", 1}, {"Event", 2}};
constexpr Member LookTypeNames[] = {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}};
constexpr Member QuestTypeNames[] = {
    {"OwnTotalLevel", 10},
    {"OwnLevelExport", 11},
    {"OwnLevelFactories", 12},
    {"OwnLevelFactoryX", 13},
    {"OwnLevelCarriers", 14},
    {"OwnLevelCarrierX", 15},
    {"OwnLevelDeliveriesDock", 16},
    {"OwnLevelDeliveriesDockX", 17},
    {"OwnStarsWorldX", 18},
    {"AutomateTotal", 30},
    {"AutomateExport", 31},
    {"AutomateCarriers", 32},
    {"AutomateCarrierX", 33},
    {"AutomateDeliveriesDock", 34},
    {"AutomateDeliveriesDockX", 35},
    {"UnlockDeliveriesDockX", 51},
    {"UnlockFactoryX", 52},
    {"StageFactoryX", 53},
    {"CompleteBattleX", 70},
    {"CompleteOrder", 75},
    {"EarnCoins", 80},
    {"ProduceAmountFactories", 81},
    {"ProduceAmountFactoryX", 82},
    {"ReceiveAmountDeliveries", 83},
    {"ReceiveAmountDeliveriesDockX", 84},
    {"CollectAmountCards", 100},
    {"SpendAmountTokens", 101},
    {"EarnAmountTokens", 102},
    {"UpgradeCard", 103},
    {"EvolveCard", 104},
    {"MonumentStage", 120},
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

template <class E, size_t N>
std::optional<E> Parse(std::string_view text, const Member (&names)[N]) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // Reached with an empty text also when the input held nothing but blanks; it keeps front()
    // below valid.
    if (text.empty()) return std::nullopt;
    const char c = text.front();
    // The first character alone picks the path. For a rarity, "3" gives Rare and "9" gives a value
    // without a member, so callers must cope with such values. A text that ParseInt refuses is not
    // looked up as a name.
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
        if (auto n = SaveJsonReader::ParseInt(text)) return static_cast<E>(*n);
        return std::nullopt;
    }
    // Case counts: " Rare " is found after trimming, "rare" is not.
    for (const Member& m : names)
        if (m.name == text) return static_cast<E>(m.value);
    return std::nullopt;
}

} // namespace

std::string SaveEnumText::Name(Rarity value) {
    for (const Member& m : RarityNames)
        if (m.value == static_cast<int>(value)) return std::string(m.name);
    // ParseRarity reads this number back, so a value without a name survives the round trip: 9
    // gives "9" and then 9 again.
    return std::to_string(static_cast<int>(value));
}

std::optional<Rarity> SaveEnumText::ParseRarity(std::string_view text) { return Parse<Rarity>(text, RarityNames); }

std::optional<PlayMode> SaveEnumText::ParsePlayMode(std::string_view text) {
    return Parse<PlayMode>(text, PlayModeNames);
}

std::optional<QuestCatalog::Type> SaveEnumText::ParseQuestType(std::string_view text) {
    return Parse<QuestCatalog::Type>(text, QuestTypeNames);
}

std::optional<ExportOrderCatalog::LookType> SaveEnumText::ParseLookType(std::string_view text) {
    return Parse<ExportOrderCatalog::LookType>(text, LookTypeNames);
}

} // namespace vellora
