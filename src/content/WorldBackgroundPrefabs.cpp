/*
 * Turns a fixed table of world layouts into background templates, one for each world in the table.
 * A builder looks its world up again by id, places the land pictures and then sets down empty
 * marker objects, which it stores in the WorldBackgroundUI on the root. Stations find their places
 * through these markers, whose order in the lists is their ordinal.
 */
#include "content/WorldBackgroundPrefabs.h"

#include <map>
#include <utility>

#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/WorldBackgroundUI.h"

namespace vellora {
namespace {

using engine::Vec3;

// The worlds of three docks share their stations' places; their land differs.
WorldBackgroundPrefabs::Layout ThreeDocks(std::vector<WorldBackgroundPrefabs::Land> land) {
    // The values follow the order of Layout's fields: land, export, export order, docks,
    // factories, carriers, monuments. Neighbouring fields share a type, so a swapped pair would
    // still compile.
    return {std::move(land),
            {0.0f, 12.0f, 0.0f},
            {0.0f, 4.8f, 0.0f},
            {{-6.0f, 1.6f, 0.0f}, {0.0f, 1.6f, 0.0f}, {6.0f, 1.6f, 0.0f}},
            {{-6.0f, 8.4f, 0.0f}, {0.0f, 8.6f, 0.0f}, {6.0f, 8.4f, 0.0f}},
            {{-3.6f, 4.2f, 0.0f}, {2.6f, 4.2f, 0.0f}, {7.4f, 4.2f, 0.0f}},
            {{-6.2f, 12.0f, 0.0f}, {6.2f, 12.0f, 0.0f}}};
}

// Island pictures are 7.68 x 5.76 units before their scale.
const std::map<int, WorldBackgroundPrefabs::Layout>& Layouts() {
    // Built on the first call and kept until the program ends, so the pointers GetLayout gives out
    // stay valid. World 1's island is 7.68 * 2.55 = 19.6 units wide and 5.76 * 2.6 = 15.0 high.
    static const std::map<int, WorldBackgroundPrefabs::Layout> layouts = {
        {1,
         {{{"world_1_island", {0.0f, 6.2f, 0.0f}, {2.55f, 2.6f, 1.0f}}},
          {0.0f, 10.8f, 0.0f},
          {0.0f, 2.4f, 0.0f},
          {{-5.0f, 0.8f, 0.0f}, {5.0f, 0.8f, 0.0f}},
          {{-4.8f, 7.8f, 0.0f}, {4.8f, 7.8f, 0.0f}},
          {{-5.6f, 3.7f, 0.0f}, {5.6f, 3.7f, 0.0f}},
          {{0.0f, 6.4f, 0.0f}}}},
        // The mines of world 2 stand on a beach below the island.
        {2, ThreeDocks({{"world_2_island", {0.0f, 7.0f, 0.0f}, {2.8f, 2.6f, 1.0f}},
                        {"world_2_beach", {0.0f, -6.2f, 0.0f}, {2.6f, 3.3f, 1.0f}}})},
        // World 3's pumps stand on beaches left and right of the pier.
        {3, ThreeDocks({{"world_3_island", {0.0f, 7.0f, 0.0f}, {2.8f, 2.6f, 1.0f}},
                        {"world_3_beach", {-6.0f, -5.2f, 0.0f}, {1.1f, 2.9f, 1.0f}},
                        {"world_3_beach", {6.0f, -5.2f, 0.0f}, {1.1f, 2.9f, 1.0f}}})},
    };
    return layouts;
}

std::vector<engine::Ref<engine::GameObject>> Markers(engine::GameObject& root, const char* kind,
                                                     const std::vector<Vec3>& positions) {
    std::vector<engine::Ref<engine::GameObject>> markers;
    int n = 0;
    // Numbers start at 1 and follow the list, so docks become "DockPosition1", "DockPosition2" and
    // so on, with ordinal n at index n - 1.
    for (const Vec3& at : positions)
        markers.emplace_back(PrefabParts::Point(root, std::string(kind) + std::to_string(++n), at));
    return markers;
}

} // namespace

const WorldBackgroundPrefabs::Layout* WorldBackgroundPrefabs::GetLayout(int worldID) {
    const auto it = Layouts().find(worldID);
    return it != Layouts().end() ? &it->second : nullptr;
}

std::string WorldBackgroundPrefabs::Name(int worldID) { return "World_" + std::to_string(worldID) + "_Background"; }

void WorldBackgroundPrefabs::Build(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<WorldBackgroundUI>();
    view->worldID = worldID;
    const Layout* layout = GetLayout(worldID);
    // An unknown world keeps its view and id but gets no land, and its marker fields stay as the
    // component made them.
    if (!layout) return;
    int piece = 0;
    for (const Land& land : layout->land) {
        ++piece;
        // Later pieces get a higher order and are drawn over earlier ones: in world 3 the island
        // has BackgroundOrder + 1 and the beaches + 2 and + 3.
        PrefabParts::FixedPicture(root, "Land" + std::to_string(piece), land.sprite, land.centre, land.scale,
                                  PrefabParts::BackgroundOrder + piece);
    }
    view->exportPosition = PrefabParts::Point(root, "ExportPosition", layout->exportPosition);
    view->exportOrderPosition = PrefabParts::Point(root, "ExportOrderPosition", layout->exportOrderPosition);
    view->dockPositions = Markers(root, "DockPosition", layout->docks);
    view->factoryPositions = Markers(root, "FactoryPosition", layout->factories);
    view->carrierPositions = Markers(root, "CarrierPosition", layout->carriers);
    view->monumentPositions = Markers(root, "MonumentPosition", layout->monuments);
}

void WorldBackgroundPrefabs::Register() {
    // The id is captured by value, so each template keeps its own world after the loop has moved
    // on.
    for (const auto& [worldID, layout] : Layouts())
        engine::Resources::RegisterTemplate(Name(worldID),
                                            [id = worldID](engine::GameObject& root) { Build(root, id); });
}

} // namespace vellora
