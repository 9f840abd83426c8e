/*
 * Fills the dock templates and the shared section template from code and registers a builder for
 * each under its name. A dock root gets only its view, an empty "Sections" holder and layout
 * numbers; the section template is passed on by name, so the view can make as many sections as it
 * needs. Section parts are placed relative to the section's own root.
 */
#include "content/DockPrefabs.h"

#include <string>

#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/world/DockCatalog.h"
#include "stations/DockSectionUI.h"
#include "stations/DockUI.h"

namespace vellora {

void DockPrefabs::Build(engine::GameObject& root, int worldID, int dockOrd) {
    auto* view = root.AddComponent<DockUI>();
    view->pathsPanel = PrefabParts::Point(root, "Sections", {});
    view->x_right = BerthOffset;
    view->x_left = -BerthOffset;
    view->start_y = FirstBerth(worldID, dockOrd);
    view->sectionStep = DockCatalog::GetVerticalDockDistance(worldID, dockOrd);
    view->dockComponentPrefab = std::string(SectionName);
}

void DockPrefabs::BuildSection(engine::GameObject& root) {
    auto* section = root.AddComponent<DockSectionUI>();
    section->stationPositionPoint = &root;
    // Above the ship; the dock moves the pile onto the pier.
    section->levelButton = PrefabParts::Badge(root, {0.0f, 1.2f, 0.0f});
    // Seen from a right-hand berth at x = 1.45, the offset of -1.45 gives x = 0, the dock's middle
    // line; the walk points below use the same offset.
    section->pile = PrefabParts::Pile(root, "Pile", {-BerthOffset, -0.35f, 0.0f}, {4, 0.22f, false});
    section->path =
        PrefabParts::Path(root, "Path",
                          {{{-BerthOffset, SectionWalkTo, 0.0f}},
                           {},
                           {{-BerthOffset, SectionPastTop, 0.0f}, {-BerthOffset, SectionPastBottom, 0.0f}}});
}

// Any type other than Ship gets the nearer start of -1.3.
float DockPrefabs::FirstBerth(int worldID, int dockOrd) {
    return DeliveryCatalog::GetDeliveryTypePerWorld(worldID, dockOrd) == DeliveryType::Ship ? -2.4f : -1.3f;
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
    // The builder captures a copy of the entry, so it doesn't depend on the loop variable when it
    // runs later.
    for (const Template& t : templates)
        engine::Resources::RegisterTemplate(t.name, [t](engine::GameObject& root) { Build(root, t.world, t.dock); });
    engine::Resources::RegisterTemplate(std::string(SectionName), &DockPrefabs::BuildSection);
}

} // namespace vellora
