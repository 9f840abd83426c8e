#pragma once
#include <string>
#include <string_view>

namespace vellora {
namespace engine {
class GameObject;
}

// The dock templates "DockPrefab_w1", "DockPrefab_w2" and "DockPrefab_w3_<n>"
// and the template of their sections, "DockSectionPrefab_<dock template>".
// A dock is a pier running down from its marker on the coast: its head
// with the champion's place beside it, then a section per slot, slot 1 on
// the right, then alternating, each the dock catalog's spacing further down.
// A section is laid out for a berth right of the pier (the dock mirrors the
// left ones): the pier's floor beside the berth, the pile on it, the badge
// above the ship, the end piece for the dock's last slot and the carriers'
// walk points.
class DockPrefabs {
public:
    DockPrefabs() = delete;

    // Half the distance between the berths of the two sides.
    static constexpr float BerthOffset = 1.45f;
    // Width of the pier in world units.
    static constexpr float PierWidth = 1.0f;
    // Height of the pier head and of its end.
    static constexpr float PierCap = 0.5f;
    // The pier is sorted as if it lay this much higher: behind what stands on it.
    static constexpr float PierSink = 10.0f;
    // The first berth below the dock's marker, which stands on the coast: a
    // pier leads ships well clear of the land; producers stand right below.
    static float FirstBerth(int worldID, int dockOrd);
    // The walk points of a section on the pier, above its berth: where a
    // carrier stands at the section and the way past it, top first.
    static constexpr float SectionWalkTo = 0.45f;
    static constexpr float SectionPastTop = 1.1f;
    static constexpr float SectionPastBottom = -0.2f;

    static std::string SectionName(std::string_view dockTemplate);

    static void Build(engine::GameObject& root, int worldID, int dockOrd);
    static void BuildSection(engine::GameObject& root, int worldID, int dockOrd);
    static void Register();
};

} // namespace vellora
