#pragma once

namespace vellora {
class MonumentWindow;
namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

// The monument templates: "Monument_1" to "Monument_5" on the island (a
// plinth and one tier per stage, the countdown above, the build-now badge,
// the done marker, build dust, lock, fog and tap area), their portraits
// "MonumentCanvas_N" and "MonumentCanvas_N_small" with the same tiers, the
// monument window's content and its stage marker.
class MonumentPrefabs {
public:
    MonumentPrefabs() = delete;

    static constexpr const char* StageElementTemplate = "MonumentWindowStageElementPrefab";

    static void Build(engine::GameObject& root, int number);
    static void BuildCanvas(engine::GameObject& root, int number);
    static void WindowContent(MonumentWindow& window, engine::RectTransform* content);
    static void Register();
};

} // namespace vellora
