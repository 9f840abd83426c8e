#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"
#include "production/Orientation.h"
#include "stations/DockSectionUI.h"

namespace vellora {

// The pier of one dock with a berth (dock section) per delivery slot. So far
// it lays out its sections from the section template, each with its level
// badge, dock pile (on the pier beside the berth) and station point, lays the
// pier's pictures along them, and answers the world builder and the delivery
// handlers; the champion and silhouette come with the dock views.
class DockUI : public engine::Component {
public:
    // Scene values of the dock template: the section layout and the parts
    // mirrored on right-facing docks.
    engine::Ref<engine::GameObject> pathsPanel; // parent of the sections; the dock itself without one
    float x_right = 0.0f;
    float x_left = 0.0f;
    float start_y = 0.0f;
    float sectionStep = 0.0f; // vertical offset from one section to the next
    // The template of one section; without one a section is a bare berth with a badge.
    std::string dockComponentPrefab;
    std::vector<engine::Ref<engine::GameObject>> flippedPanel;

    int dockOrd = 0;
    // The four pier pictures by name: top, top extension, tile, end.
    std::array<std::string, 4> sprites;
    engine::OrderedMap<int, engine::Ref<DockSectionUI>> dockSections;

    // With R every flipped part's local x is negated; any other value changes nothing.
    void SetOrientation(Orientation orientation);

    // Replaces the sections with `amountShips` new ones, slot 1 on the right,
    // then alternating left and right, each `sectionStep` lower, and the pier
    // under them: the top, its extension down to the first section, a tile
    // per section and the end. A picture without a name, or whose name no
    // atlas holds, is left out (beach docks have none).
    void Init(const std::array<std::string, 4>& sprites, int dockOrd, int amountShips);

    // Width of the pier in world units.
    static constexpr float PierWidth = 1.0f;

    // The section of a slot. A missing one logs an error and gives section 1,
    // or null when there is no section 1 either.
    DockSectionUI* GetDockSection(int ord) const;

    // Where slot `ord`'s ship or producer is created.
    engine::Vec3 GetShipPos(int ord) const;
};

} // namespace vellora
