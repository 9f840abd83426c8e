/*
 * Answers lookups about monuments: template, icon, canvas and display name by world and monument
 * number, and the configuration of each build stage. It also computes two prices, the gold for a
 * stage and the gems for finishing a build at once. The names and stages live in two constant
 * tables built on first use, and the prices come from formulas alone. Pairs without an entry get a
 * substitute or an empty name, while a stage without a row gives null.
 */
#include "progression/monuments/MonumentCatalog.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "champions/items/ItemCatalog.h"
#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "production/CatalogSelfCheck.h"

namespace vellora {

namespace {

using Key = std::pair<int, int>;
using Items = ItemCatalog::Items;

// Points at string literals, so entries own nothing and can be copied freely.
struct MonumentEntry {
    const char* prefab;
    const char* icon;
    const char* canvas;
    const char* name; // null: the fallback entry has none
};

// (0, 0) is the template fallback only.
const std::map<Key, MonumentEntry>& Entries() {
    // A local static is built on the first call, so the table is ready even for callers that run
    // during program start.
    static const std::map<Key, MonumentEntry> entries = {
        {{0, 0}, {"Monument_1", "MonumentIcon_1", "MonumentCanvas_1", nullptr}},
        {{1, 1}, {"Monument_1", "MonumentIcon_1", "MonumentCanvas_1", "Shiny Lighthouse"}},
        {{2, 1}, {"Monument_2", "MonumentIcon_1", "MonumentCanvas_2", "Praise the Worker"}},
        {{2, 2}, {"Monument_3", "MonumentIcon_1", "MonumentCanvas_3", "Windy Mill"}},
        {{3, 1}, {"Monument_4", "MonumentIcon_1", "MonumentCanvas_4", "Owl Totem"}},
        {{3, 2}, {"Monument_5", "MonumentIcon_1", "MonumentCanvas_5", "Lava Fountain"}},
    };
    return entries;
}

// Leaves the choice of fallback to the caller, since the lookups below differ in it. The pointer
// stays valid because the map never changes.
const MonumentEntry* Entry(int worldID, int monumentOrd) {
    auto it = Entries().find({worldID, monumentOrd});
    return it != Entries().end() ? &it->second : nullptr;
}

// Supplies the middle of the error messages; (2, 1) gives "2 monumentOrd 1".
std::string Pair(int worldID, int monumentOrd) {
    return std::to_string(worldID) + " monumentOrd " + std::to_string(monumentOrd);
}

void LogEvaluated() {
    if (PlatformHelper::IsDesktop()) LogHelper::Log("Townhall Catalog evaluated without Error");
}

} // namespace

const std::vector<MonumentCatalog::MonumentStageConfig>& MonumentCatalog::configs() {
    static const std::vector<MonumentStageConfig> rows = [] {
        // Marks stages that give no box.
        const ItemManager::Reward none{};
        auto box = [](const char* key) { return ItemManager::Reward{key, 1}; };
        // Stages count up from 1 without gaps: four for (1, 1) and (2, 1), five for the others.
        // The last stage of each monument gives a NewChampBox.
        std::vector<MonumentStageConfig> r = {
            {1, 1, 1, 30, none},
            {1, 1, 2, 75, box(Items::SmallBox)},
            {1, 1, 3, 120, none},
            {1, 1, 4, 180, box(Items::NewChampBox)},
            {2, 1, 1, 60, box(Items::SmallBox)},
            {2, 1, 2, 120, none},
            {2, 1, 3, 180, box(Items::SmallBox)},
            {2, 1, 4, 360, box(Items::NewChampBox)},
            {2, 2, 1, 120, none},
            {2, 2, 2, 240, box(Items::SmallBox)},
            {2, 2, 3, 420, none},
            {2, 2, 4, 600, box(Items::BigBox)},
            {2, 2, 5, 720, box(Items::NewChampBox)},
            {3, 1, 1, 90, box(Items::SmallBox)},
            {3, 1, 2, 150, none},
            {3, 1, 3, 240, box(Items::SmallBox)},
            {3, 1, 4, 360, none},
            {3, 1, 5, 480, box(Items::NewChampBox)},
            {3, 2, 1, 150, none},
            {3, 2, 2, 300, box(Items::SmallBox)},
            {3, 2, 3, 420, none},
            {3, 2, 4, 600, box(Items::BigBox)},
            {3, 2, 5, 900, box(Items::NewChampBox)},
        };
        return r;
    }();
    // Stands outside the initializer, so the rows are complete by the time it is reached.
    CatalogSelfCheck::RunOnce(LogEvaluated);
    return rows;
}

const MonumentCatalog::MonumentStageConfig* MonumentCatalog::FindConfig(int worldID, int monumentOrd, int stage) {
    // A plain scan is enough for 23 rows. The result points into the static table, so callers may
    // keep it but must not free it. (0, 0) has no stages and gives null.
    for (const MonumentStageConfig& row : configs())
        if (row.World == worldID && row.Monument == monumentOrd && row.Stage == stage) return &row;
    return nullptr;
}

// The outer power of 11.5 makes small steps large: the world term grows as world^4.6, so world 2
// costs about 24 times world 1. World 1, building 1, stage 1 comes to about 2.12e13.
double MonumentCatalog::GetStageGoldCost(int worldID, int buildingOrd, int stage) {
    // The exponent is a single-precision 0.4, widened.
    const double e = static_cast<double>(0.4f);
    const double base =
        100.0 * std::pow(5.0 * std::pow(buildingOrd, 0.1) * std::pow(worldID, e) * std::pow(stage + 1.0, 0.95), 11.5);
    // From here on stage is a divisor, so for buildings other than 1 it has to start at 1, as in
    // the stage table.
    if (buildingOrd == 1) return base;
    // The logarithm to base 1.0015 is about 1538 for building 2. Divided by half the squared
    // stage, it multiplies the base by about 3077 at stage 1 but only 192 at stage 4.
    const double l = std::log(std::pow(buildingOrd * 1.8, 1.8)) / std::log(1.0015);
    return base * l / (static_cast<double>(stage) * stage * 0.5);
}

int MonumentCatalog::GetFinishNowGemPrice(double remainingSeconds) {
    // Written as a negated comparison so that NaN also ends here, along with zero, negative and
    // short times.
    if (!(remainingSeconds > 60.0)) return 1;
    // Two straight lines that meet at one hour: 1 gem at 60 seconds, 40 at 3600 and 150 at 86400.
    // Half an hour gives 20.17, rounded up to 21. Changing one slope alone means adjusting the 40
    // as well.
    const double k1 = static_cast<double>(39.0f / 3540.0f);
    const double k2 = static_cast<double>(110.0f / 82800.0f);
    const double price =
        remainingSeconds <= 3600.0 ? (remainingSeconds - 60.0) * k1 + 1.0 : (remainingSeconds - 3600.0) * k2 + 40.0;
    // Narrowing to float first drops tiny excesses left by the slopes, which rounding up would
    // otherwise turn into a whole extra gem.
    const float ceiling = std::ceil(static_cast<float>(price));
    // A span of centuries must not overflow the whole-number price.
    if (!(ceiling < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(ceiling);
}

std::string MonumentCatalog::GetMonumentPrefab(int worldID, int monumentOrd) {
    const MonumentEntry* entry = Entry(worldID, monumentOrd);
    // Falls back without logging, unlike the canvas and icon lookups.
    return (entry ? *entry : Entries().at({0, 0})).prefab;
}

std::string MonumentCatalog::GetMonumentCanvasPrefab(int worldID, int monumentOrd, bool small) {
    // Small portraits are prefabs of their own, told apart by the suffix: (2, 2) gives
    // "MonumentCanvas_3" or "MonumentCanvas_3_small".
    if (const MonumentEntry* entry = Entry(worldID, monumentOrd))
        return std::string(entry->canvas) + (small ? "_small" : "");
    LogHelper::LogError("MonumentCanvasPrefab not defined for world " + Pair(worldID, monumentOrd) +
                        ". Returning fallback world 1 dockord 1.");
    return Entries().at({1, 1}).canvas;
}

std::string MonumentCatalog::GetMonumentIcon(int worldID, int monumentOrd) {
    // (0, 0) has a row of its own, so it counts as found here and logs nothing.
    if (const MonumentEntry* entry = Entry(worldID, monumentOrd)) return entry->icon;
    LogHelper::LogError("MonumentIcon not defined for world " + Pair(worldID, monumentOrd) + ".");
    return Entries().at({1, 1}).icon;
}

std::string MonumentCatalog::GetMonumentName(int worldID, int monumentOrd) {
    const MonumentEntry* entry = Entry(worldID, monumentOrd);
    // Both tests are needed: a std::string must not be made from the null name of the (0, 0)
    // entry.
    return entry && entry->name ? entry->name : "";
}

} // namespace vellora
