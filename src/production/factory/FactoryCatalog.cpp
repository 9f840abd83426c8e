/*
 * Answers lookups by world, dock and stage from constant tables held in function-local statics.
 * Product queries go through GetProduct, which tries an exact map hit and then scans the rows for
 * a substitute; box sprites go through BoxSprite and building data through FindBuilding, each with
 * a fixed fallback. Every public lookup reaches CheckTables before it reads a table, so the
 * self-check is requested whichever lookup comes first. The tables don't change after they are
 * built, which is why references and pointers into them can be handed out.
 */
#include "production/factory/FactoryCatalog.h"

#include <map>
#include <utility>
#include <vector>

#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/Log.h"
#include "production/CatalogSelfCheck.h"
#include "production/world/WorldCatalog.h"

namespace vellora {
namespace {

using Key = FactoryCatalog::FactoryKey;
using DockKey = std::pair<int, int>;
using Entry = FactoryCatalog::ProductEntry;

// Keeps the key beside its entry so that the scans can compare world and dock alone, which the
// full-key map can't do directly.
struct ProductRow {
    Key key;
    Entry entry;
};

// In table order: the fallback of GetProduct takes the last matching row.
const std::vector<ProductRow>& ProductRows() {
    // Keep each dock's rows in rising stage order and append new stages at the end of their dock.
    // The last row is what an unknown stage falls back to, so a misplaced row would change the
    // substitute product and its price. The order counts, not the price: world 4 ends with
    // Chocolate Bar at 290, although Gold Chandelier costs 300.
    static const std::vector<ProductRow> rows = {
        {{1, 1, 0}, {1, "Bananas", "bananas_symbol"}},
        {{1, 1, 1}, {2, "Banana Shake", "bananas_juice_symbol"}},
        {{1, 1, 2}, {5, "Banana Bread", "bananas_bread_symbol"}},
        {{1, 1, 3}, {8, "Banana Muffin", "bananas_muffin_symbol"}},
        {{1, 2, 0}, {5, "Coconuts", "cocos_symbol"}},
        {{1, 2, 1}, {10, "Coco Water", "cocos_water_symbol"}},
        {{1, 2, 2}, {15, "Coco Milk", "cocos_milk_symbol"}},
        {{1, 2, 3}, {20, "Coco Flakes", "cocos_flakes_symbol"}},
        {{1, 2, 4}, {30, "Coco Oil", "cocos_oil_symbol"}},
        {{2, 1, 0}, {1, "Stone", "stone_symbol"}},
        {{2, 1, 1}, {8, "Brick", "stone_brick_symbol"}},
        {{2, 1, 2}, {20, "Cement", "stone_cement_symbol"}},
        {{2, 1, 3}, {30, "Stone Wheel", "stone_wheel_symbol"}},
        {{2, 1, 4}, {50, "Stone Figure", "stone_figure_symbol"}},
        {{2, 2, 0}, {10, "Salt", "salt_symbol"}},
        {{2, 2, 1}, {25, "Black Salt", "salt_black_symbol"}},
        {{2, 2, 2}, {40, "Purple Salt", "salt_purple_symbol"}},
        {{2, 2, 3}, {55, "Smoked Salt", "salt_smoked_symbol"}},
        {{2, 2, 4}, {70, "Radioactive Salt", "salt_radioactive_symbol"}},
        {{2, 3, 0}, {20, "Copper", "copper_symbol"}},
        {{2, 3, 1}, {30, "Copper Wire", "copper_wire_symbol"}},
        {{2, 3, 2}, {50, "Pipes", "copper_pipes_symbol"}},
        {{2, 3, 3}, {70, "Cents", "copper_cents_symbol"}},
        {{2, 3, 4}, {90, "Mugs", "copper_mugs_symbol"}},
        {{2, 3, 5}, {110, "Pans", "copper_pans_symbol"}},
        {{3, 1, 0}, {3, "Thermal Water", "water_thermal_symbol"}},
        {{3, 1, 1}, {15, "Rose Water", "water_rose_symbol"}},
        {{3, 1, 2}, {35, "Herbal Water", "water_herbal_symbol"}},
        {{3, 1, 3}, {60, "Water Bombs", "water_bombs_symbol"}},
        {{3, 2, 0}, {20, "Sea Shell", "sea_shell_symbol"}},
        {{3, 2, 1}, {40, "Bowl", "sea_bowl_symbol"}},
        {{3, 2, 2}, {65, "Sea Necklace", "sea_necklace_symbol"}},
        {{3, 2, 3}, {100, "Sea Horn", "sea_horn_symbol"}},
        {{3, 2, 4}, {150, "Trident", "sea_trident_symbol"}},
        {{3, 3, 0}, {35, "Lava", "lava_symbol"}},
        {{3, 3, 1}, {75, "Lava Salt", "lava_salt_symbol"}},
        {{3, 3, 2}, {110, "Cosmetic Mud", "lava_cosmetic_symbol"}},
        {{3, 3, 3}, {160, "Fertilizer", "lava_fertilizer_symbol"}},
        {{3, 3, 4}, {200, "Island Figures", "lava_figure_symbol"}},
        {{3, 3, 5}, {250, "Lava Lamp", "lava_lamp_symbol"}},
        // World 4 has its ladders only; no building, colour or boxes yet.
        {{4, 1, 0}, {5, "Jade", "water_thermal_symbol"}},
        {{4, 1, 1}, {20, "Jade Bowl", "water_rose_symbol"}},
        {{4, 1, 2}, {50, "Jade Disc", "water_herbal_symbol"}},
        {{4, 1, 3}, {80, "Jade Necklace", "water_bombs_symbol"}},
        {{4, 1, 4}, {120, "Jade Cat", "water_bombs_symbol"}},
        {{4, 2, 0}, {30, "Gold Nugget", "sea_shell_symbol"}},
        {{4, 2, 1}, {60, "Gold Powder", "sea_bowl_symbol"}},
        {{4, 2, 2}, {90, "Gold Leaf", "sea_necklace_symbol"}},
        {{4, 2, 3}, {150, "Gold Statue", "sea_horn_symbol"}},
        {{4, 2, 4}, {200, "Gold Bar", "sea_trident_symbol"}},
        {{4, 2, 5}, {300, "Gold Chandelier", "sea_trident_symbol"}},
        {{4, 3, 0}, {50, "Cocoa Bean", "lava_symbol"}},
        {{4, 3, 1}, {130, "Cocoa Nib", "lava_salt_symbol"}},
        {{4, 3, 2}, {180, "Cocoa Powder", "lava_cosmetic_symbol"}},
        {{4, 3, 3}, {220, "Cocoa Drink", "lava_fertilizer_symbol"}},
        {{4, 3, 4}, {290, "Chocolate Bar", "lava_figure_symbol"}},
    };
    return rows;
}

// Index for exact hits. It stores pointers into the vector of ProductRows, which stay valid
// because that vector is const and static and so doesn't reallocate. Should two rows share a key,
// emplace keeps the first one.
const std::map<Key, const Entry*>& Products() {
    static const std::map<Key, const Entry*> products = [] {
        std::map<Key, const Entry*> m;
        for (const auto& row : ProductRows()) m.emplace(row.key, &row.entry);
        return m;
    }();
    return products;
}

using SpriteTable = std::map<Key, std::string>;

// The stage is the position in the list, counted from 0, so a name inserted in the middle moves
// all later boxes one stage up. With three names for dock (1, 1) the keys are (1, 1, 0), (1, 1, 1)
// and (1, 1, 2). A key already in the table keeps its old name, since emplace doesn't overwrite.
void AddBoxes(SpriteTable& table, int world, int dock, std::initializer_list<const char*> names) {
    int stage = 0;
    for (const char* name : names) table.emplace(Key{world, dock, stage++}, name);
}

const SpriteTable& BoxSpritesFront() {
    static const SpriteTable table = [] {
        // The (0, 0, 0) row is the generic box that BoxSprite falls back to; it must stay, because
        // the fallback reads it with at(), which throws when the key is absent.
        SpriteTable t{{{0, 0, 0}, "box2_front"}};
        AddBoxes(t, 1, 1,
                 {"box_banana_front", "box_bananas_juice_front", "box_bananas_bread_front",
                  "box_bananas_muffin_front"});
        AddBoxes(t, 1, 2,
                 {"box_cocos_front", "box_cocos_water_front", "box_cocos_milk_front", "box_cocos_flakes_front",
                  "box_cocos_oil_front"});
        AddBoxes(t, 2, 1,
                 {"box_stone_front", "box_stone_brick_front", "box_stone_cement_front", "box_stone_wheel_front",
                  "box_stone_figure_front"});
        AddBoxes(t, 2, 2,
                 {"box_salt_front", "box_salt_black_front", "box_salt_purple_front", "box_salt_smoked_front",
                  "box_salt_radioactive_front"});
        AddBoxes(t, 2, 3,
                 {"box_copper_front", "box_copper_wire_front", "box_copper_pipes_front", "box_copper_cents_front",
                  "box_copper_mugs_front", "box_copper_pans_front"});
        AddBoxes(t, 3, 1,
                 {"box_water_front", "box_water_thermal_front", "box_water_herbal_front", "box_water_bombs_front"});
        AddBoxes(t, 3, 2,
                 {"box_sea_shell_front", "box_sea_bowl_front", "box_sea_necklace_front", "box_sea_horn_front",
                  "box_sea_trident_front"});
        AddBoxes(t, 3, 3,
                 {"box_lava_front", "box_lava_salt_front", "box_lava_cosmetics_front", "box_lava_fertilizer_front",
                  "box_lava_figure_front", "box_lava_lamp_front"});
        return t;
    }();
    return table;
}

// The names stand as the artwork has them: some iso rows name front boxes,
// and the first dock has an iso box one stage beyond its ladder.
const SpriteTable& BoxSpritesIso() {
    static const SpriteTable table = [] {
        // This table needs its own (0, 0, 0) row: the fallback looks in the table it was given,
        // not in the front one.
        SpriteTable t{{{0, 0, 0}, "box2_iso"}};
        AddBoxes(t, 1, 1, {"box_banana_iso", "box_banana_iso", "box_banana_iso", "box_banana_iso", "box_banana_iso"});
        AddBoxes(t, 1, 2, {"box_cocos_iso", "box_cocos_iso", "box_cocos_iso", "box_cocos_iso", "box_cocos_iso"});
        AddBoxes(t, 2, 1,
                 {"box_stone_iso", "box_stone_brick_iso", "box_stone_cement_iso", "box_stone_wheel_iso",
                  "box_stone_figure_iso"});
        AddBoxes(t, 2, 2,
                 {"box_salt_iso", "box_salt_black_iso", "box_salt_purple_iso", "box_salt_smoked_iso",
                  "box_salt_radioactive_iso"});
        AddBoxes(t, 2, 3,
                 {"box_copper_iso", "box_copper_wire_iso", "box_copper_pipes_iso", "box_copper_cents_iso",
                  "box_copper_mugs_iso", "box_copper_pans_iso"});
        AddBoxes(t, 3, 1,
                 {"box_water_front", "box_water_thermal_front", "box_water_herbal_front",
                  "box_water_water_bombs_front"});
        AddBoxes(t, 3, 2,
                 {"box_sea_shell_iso", "box_sea_bowl_black_iso", "box_sea_neckless_iso", "box_sea_horn_iso",
                  "box_sea_trident_iso"});
        AddBoxes(t, 3, 3,
                 {"box_lava_front", "box_lava_salt_front", "box_lava_cosmetics_front", "box_lava_fertilizer_front",
                  "box_lava_figure_front", "box_lava_lamp_front"});
        return t;
    }();
    return table;
}

// One row carries colour, facing and template together, so a dock has either all three or none,
// and a single lookup serves the three getters.
struct Building {
    engine::Color color;
    Orientation orientation;
    std::string prefab;
};

const std::map<DockKey, Building>& Buildings() {
    using engine::Color;
    // Docks count from 1 here, as in the product rows. Docks of the same world share a template
    // and differ in colour and facing.
    static const std::map<DockKey, Building> buildings = {
        {{1, 1}, {Color::FromBytes(247, 207, 47, 255), Orientation::L, "FactoryBuildingsPrefab_1"}},
        {{1, 2}, {Color::FromBytes(255, 255, 255, 255), Orientation::R, "FactoryBuildingsPrefab_1"}},
        {{2, 1}, {Color::FromBytes(90, 111, 132, 255), Orientation::L, "FactoryBuildingsPrefab_2"}},
        {{2, 2}, {Color::FromBytes(255, 255, 255, 255), Orientation::R, "FactoryBuildingsPrefab_2"}},
        {{2, 3}, {Color::FromBytes(246, 137, 0, 255), Orientation::R, "FactoryBuildingsPrefab_2"}},
        {{3, 1}, {Color::FromBytes(90, 111, 132, 255), Orientation::L, "FactoryBuildingsPrefab_3"}},
        {{3, 2}, {Color::FromBytes(255, 255, 255, 255), Orientation::R, "FactoryBuildingsPrefab_3"}},
        {{3, 3}, {Color::FromBytes(246, 137, 0, 255), Orientation::R, "FactoryBuildingsPrefab_3"}},
    };
    return buildings;
}

// Returns a pointer into the static map, valid for the rest of the run, or null for a dock without
// a row; callers choose their own fallback and log level.
const Building* FindBuilding(int worldID, int dock) {
    const auto& buildings = Buildings();
    const auto it = buildings.find({worldID, dock});
    return it != buildings.end() ? &it->second : nullptr;
}

// Any stage of the dock counts; the scan doesn't ask for stage 0 or for a ladder without gaps.
bool HasProductFor(int worldID, int dock) {
    for (const auto& row : ProductRows())
        if (std::get<0>(row.key) == worldID && std::get<1>(row.key) == dock) return true;
    return false;
}

// The rows a dock of a playable world lacks (the self-check).
void LogMissingRows() {
    bool anyMissing = false;
    // World 4 stays outside the range because it has no building rows: with a bound of 4, each
    // dock listed for it would log both building messages.
    for (int world = 1; world <= 3; ++world) {
        // The docks come from the world configuration, so the tables are measured against what the
        // worlds declare. A row for a dock that isn't declared there goes unnoticed.
        for (const auto& [dock, slots] : WorldCatalog::GetWorldConfig(world).AmountStationsPerDock) {
            const std::string head =
                "FACTORY: worldID " + std::to_string(world) + " \u2013 Dock " + std::to_string(dock);
            // Logs and sets the flag in one step, so the success line after the loops can't appear
            // together with an error. It captures by reference and is used only within this
            // iteration, while head is alive.
            auto missing = [&](const char* ending) {
                engine::Log::Error(head + " \u2013\u00A0" + ending);
                anyMissing = true;
            };
            if (!HasProductFor(world, dock)) missing("product not defnied");
            const Building* building = FindBuilding(world, dock);
            // Template and facing sit in the same row, so one absent row gives two messages.
            if (!building) {
                missing("prefab price not defnied");
                missing("orientation not defnied");
            }
        }
    }
    if (!anyMissing) LogHelper::Log("Factory Catalog evaluated without Error");
}

// LogMissingRows reads the tables through the file's own helpers and not through the public
// getters, which would call back into this check while it runs.
void CheckTables() { CatalogSelfCheck::RunOnce(LogMissingRows); }

std::string KeyText(int worldID, int dockOrd, int factoryStage) {
    return "world " + std::to_string(worldID) + " dockord " + std::to_string(dockOrd) + " factoryStage " +
           std::to_string(factoryStage);
}

// Shared by both box getters; kind only words the warning. The match is exact: (1, 1, 4) finds an
// iso box but no front box, so the front lookup warns and gives "box2_front". The warning is
// issued on each miss, so a repeated lookup of an absent key repeats it.
std::string BoxSprite(const SpriteTable& table, const char* kind, int worldID, int dockOrd, int factoryStage) {
    CheckTables();
    if (const auto it = table.find({worldID, dockOrd, factoryStage}); it != table.end()) return it->second;
    LogHelper::LogWarning(std::string("Box sprite ") + kind + " not configured for " +
                          KeyText(worldID, dockOrd, factoryStage) + " returning fallback (0,0,0)");
    return table.at({0, 0, 0});
}

} // namespace

// An exact key wins; otherwise one pass over the rows finds both substitutes. Key (1, 1, 7) gives
// Banana Muffin at 8, the last row of its dock; (1, 3, 0) gives Coco Oil at 30, the last row of
// world 1; world 9 gives the empty entry. A negative stage takes the same path as one that is too
// high. No message is logged for a substitute, so callers can't tell it from a real hit.
const FactoryCatalog::ProductEntry& FactoryCatalog::GetProduct(const FactoryKey& factoryKey) {
    CheckTables();
    const auto& products = Products();
    if (const auto it = products.find(factoryKey); it != products.end()) return *it->second;
    const auto [world, dock, stage] = factoryKey;
    const Entry* dockLast = nullptr;
    const Entry* worldLast = nullptr;
    for (const auto& row : ProductRows()) {
        if (std::get<0>(row.key) != world) continue;
        // Overwritten on each row of the world, so the last one remains; dockLast works the same
        // way for the narrower match.
        worldLast = &row.entry;
        if (std::get<1>(row.key) == dock) dockLast = &row.entry;
    }
    if (dockLast) return *dockLast;
    if (worldLast) return *worldLast;
    // Static because the function returns a reference, which must outlive the call.
    static const Entry empty;
    return empty;
}

const FactoryCatalog::ProductEntry& FactoryCatalog::GetProduct(int worldID, int dockOrd, int factoryStage) {
    return GetProduct(FactoryKey{worldID, dockOrd, factoryStage});
}

float FactoryCatalog::GetProductPrice(const FactoryKey& factoryKey) { return GetProduct(factoryKey).Price; }
float FactoryCatalog::GetProductPrice(int worldID, int dockOrd, int factoryStage) {
    return GetProduct(worldID, dockOrd, factoryStage).Price;
}

const std::string& FactoryCatalog::GetProductName(const FactoryKey& factoryKey) { return GetProduct(factoryKey).Name; }
const std::string& FactoryCatalog::GetProductName(int worldID, int dockOrd, int factoryStage) {
    return GetProduct(worldID, dockOrd, factoryStage).Name;
}

// Scans the rows directly instead of asking GetProduct, whose substitutes would make an unknown
// dock look filled. Dock (1, 1) gives 3 and dock (3, 3) gives 5. A result of 0 can mean a dock
// with only its raw good or one with no rows at all.
int FactoryCatalog::MaxStage(int worldID, int dockOrd) {
    CheckTables();
    int max = 0;
    for (const auto& row : ProductRows())
        if (std::get<0>(row.key) == worldID && std::get<1>(row.key) == dockOrd && std::get<2>(row.key) > max)
            max = std::get<2>(row.key);
    return max;
}

const engine::Sprite* FactoryCatalog::GetProductIcon(int worldID, int dockOrd, int factoryStage) {
    return SpriteLoader::GetSpriteByName(GetProduct(worldID, dockOrd, factoryStage).Icon);
}

const engine::Sprite* FactoryCatalog::GetProductIcon(const FactoryKey& factoryKey) {
    return SpriteLoader::GetSpriteByName(GetProduct(factoryKey).Icon);
}

// The product is resolved first, so a stage beyond the ladder looks for the large picture of the
// dock's last product. The reference to the icon name points into the static tables and stays
// valid through both sprite lookups.
const engine::Sprite* FactoryCatalog::GetProductIconLarge(int worldID, int dockOrd, int factoryStage) {
    const std::string& icon = GetProduct(worldID, dockOrd, factoryStage).Icon;
    if (const engine::Sprite* large = SpriteLoader::GetSpriteByName(icon + "_large", true)) return large;
    LogHelper::LogWarning("[Missing Sprite] Large Product Sprite missing: " + icon +
                          ". Returning fallback small reslution.");
    return SpriteLoader::GetSpriteByName(icon);
}

// White is also a configured colour, for example for dock (1, 2); only the warning sets the
// fallback apart from it.
engine::Color FactoryCatalog::GetProductColor(int worldID, int dockOrd) {
    CheckTables();
    if (const Building* building = FindBuilding(worldID, dockOrd)) return building->color;
    LogHelper::LogWarning("ProductColor not defined for world " + std::to_string(worldID) + " and dock " +
                          std::to_string(dockOrd) + " returning fallback - White");
    return engine::Color::white();
}

// The fallback is the template of world 1, so a dock without a row still gets a usable name. This
// miss is logged as an error, while colour and facing only warn.
std::string FactoryCatalog::GetFactoryPrefabName(int worldID, int dock) {
    CheckTables();
    if (const Building* building = FindBuilding(worldID, dock)) return building->prefab;
    LogHelper::LogError("Factory building prefab name not configured. Returning Fallback.");
    return "FactoryBuildingsPrefab_1";
}

Orientation FactoryCatalog::GetFactoryOrientation(int worldID, int dock) {
    CheckTables();
    if (const Building* building = FindBuilding(worldID, dock)) return building->orientation;
    LogHelper::LogWarning("Factory building orientation not configured. Returning Fallback.");
    return Orientation::L;
}

// Asks for the exact stage, unlike the product getters: for (2, 1, 9) GetProduct gives Stone
// Figure, but the box is the generic one.
std::string FactoryCatalog::GetBoxSpriteMain(int worldID, int dockOrd, int factoryStage) {
    return BoxSprite(BoxSpritesFront(), "main", worldID, dockOrd, factoryStage);
}

std::string FactoryCatalog::GetBoxSpriteIso(int worldID, int dockOrd, int factoryStage) {
    return BoxSprite(BoxSpritesIso(), "iso", worldID, dockOrd, factoryStage);
}

} // namespace vellora
