#pragma once
#include <string>
#include <tuple>

#include "engine/render/Color.h"
#include "production/Orientation.h"

namespace vellora {
namespace engine {
class Sprite;
} // namespace engine

// Static tables of the factories: the product ladder of every dock (stage 0
// is the dock's raw good, stages from 1 the factory's products), the box
// sprites of the goods piles, the product colour, and the building's
// template and facing. Built once on first use; on desktop the first use also
// checks that worlds 1 to 3 have every row and logs what is missing.
class FactoryCatalog {
public:
    FactoryCatalog() = delete;

    // Seconds of one production cycle by day.
    static constexpr float ProductionTime = 5.0f;

    // (world id, dock ordinal, product stage).
    using FactoryKey = std::tuple<int, int, int>;

    struct ProductEntry {
        float Price = 0.0f;
        std::string Name;
        std::string Icon; // sprite name of the product's icon
    };

    // The row of the key; else the dock's last row (its highest stage), else
    // the world's last row, else an empty entry with price 0.
    static const ProductEntry& GetProduct(int worldID, int dockOrd, int factoryStage);
    static const ProductEntry& GetProduct(const FactoryKey& factoryKey);
    static float GetProductPrice(int worldID, int dockOrd, int factoryStage);
    static float GetProductPrice(const FactoryKey& factoryKey);
    static const std::string& GetProductName(int worldID, int dockOrd, int factoryStage);
    static const std::string& GetProductName(const FactoryKey& factoryKey);
    // The product's icon picture, found as GetProduct finds the row; a missing
    // picture gives the sprite loader's fallback.
    static const engine::Sprite* GetProductIcon(int worldID, int dockOrd, int factoryStage);
    static const engine::Sprite* GetProductIcon(const FactoryKey& factoryKey);
    // The icon's "_large" picture; without one, a warning and the small icon.
    static const engine::Sprite* GetProductIconLarge(int worldID, int dockOrd, int factoryStage);

    // Highest stage of the dock's ladder; 0 for a dock without products.
    static int MaxStage(int worldID, int dockOrd);

    // Opaque white, with a warning, for a dock without a colour.
    static engine::Color GetProductColor(int worldID, int dockOrd);
    // "FactoryBuildingsPrefab_1", with an error, for a dock without a building.
    static std::string GetFactoryPrefabName(int worldID, int dock);
    // L, with a warning, for a dock without a building.
    static Orientation GetFactoryOrientation(int worldID, int dock);

    // Sprite names of a good's box, front-facing and isometric: the exact
    // row, else the generic box with a warning. No search along the stages.
    static std::string GetBoxSpriteMain(int worldID, int dockOrd, int factoryStage);
    static std::string GetBoxSpriteIso(int worldID, int dockOrd, int factoryStage);
};

} // namespace vellora
