#include "content/DockPrefabs.h"

#include <string>

#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "production/world/DockCatalog.h"
#include "stations/DockUI.h"

namespace vellora {

void DockPrefabs::Build(engine::GameObject& root, int worldID, int dockOrd) {
    auto* view = root.AddComponent<DockUI>();
    view->pathsPanel = PrefabParts::Point(root, "Sections", {});
    view->x_right = BerthOffset;
    view->x_left = -BerthOffset;
    view->start_y = FirstBerth;
    view->sectionStep = DockCatalog::GetVerticalDockDistance(worldID, dockOrd);
}

void DockPrefabs::Register() {
    struct Template {
        const char* name;
        int world;
        int dock;
    };
    // The worlds 1 and 2 use one template for all their docks.
    static constexpr Template templates[] = {
        {"DockPrefab_w1", 1, 1},   {"DockPrefab_w2", 2, 1},   {"DockPrefab_w3_1", 3, 1},
        {"DockPrefab_w3_2", 3, 2}, {"DockPrefab_w3_3", 3, 3},
    };
    for (const Template& t : templates)
        engine::Resources::RegisterTemplate(t.name, [t](engine::GameObject& root) { Build(root, t.world, t.dock); });
}

} // namespace vellora
