#pragma once
#include <string_view>

namespace vellora {
namespace engine {
class GameObject;
}

// The registry template "WorldObjectPrefab": the world registry with its
// panels, spawned afresh for every world.
class WorldObjectPrefab {
public:
    static constexpr std::string_view Name = "WorldObjectPrefab";

    // Fills a new root: one child per panel, and the registry wired to them.
    static void Build(engine::GameObject& root);
    // Registers the template with the engine's resources.
    static void Register();
};

} // namespace vellora
