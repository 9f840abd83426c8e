#pragma once
#include <string_view>

namespace vellora {
namespace engine {
class GameObject;
}

// The dock templates "DockPrefab_w1", "DockPrefab_w2" and "DockPrefab_w3_<n>":
// the dock view with its section layout, and the template of a section. Slot 1 berths on the right, then
// they alternate, each the dock catalog's section spacing further down; the
// view lays the pier's pictures when it builds its sections.
class DockPrefabs {
public:
    DockPrefabs() = delete;

    // Half the distance between the berths of the two sides.
    static constexpr float BerthOffset = 1.45f;
    // The first berth below the dock's marker, which stands on the coast: a
    // pier leads ships well clear of the land; producers stand right below.
    static float FirstBerth(int worldID, int dockOrd);
    // The walk points of a section on the pier (the dock moves them onto
    // its middle line), above its berth: where a carrier stands at the
    // section and the way past it, top first.
    static constexpr float SectionWalkTo = 0.45f;
    static constexpr float SectionPastTop = 1.1f;
    static constexpr float SectionPastBottom = -0.2f;

    // The template of one section: its badge above the ship, its pile and
    // its walk points.
    static constexpr std::string_view SectionName = "DockSectionPrefab";

    static void Build(engine::GameObject& root, int worldID, int dockOrd);
    static void BuildSection(engine::GameObject& root);
    static void Register();
};

} // namespace vellora
