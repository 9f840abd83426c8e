#pragma once

namespace vellora {
namespace engine {
class GameObject;
}

// The monument templates "Monument_1" to "Monument_5": the monument's view
// and its building.
class MonumentPrefabs {
public:
    MonumentPrefabs() = delete;

    static void Build(engine::GameObject& root, int number);
    static void Register();
};

} // namespace vellora
