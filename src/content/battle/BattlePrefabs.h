#pragma once

namespace vellora {
namespace engine {
class RectTransform;
} // namespace engine
class BattleFinishedWindow;
class BattleStartWindow;
class BattleWindow;

// The battle's templates: the battle card "BattleCardPrefab", the arenas
// "BattleBackground_1" to "_6" (a layout per battle of their map, five
// champion points on the left and five enemy points on the right), the
// maps "BattleMap_1" to "_7" with fifteen island anchors climbing each, the
// island "BattleMapIslandPrefab", and the contents of the three battle
// windows.
class BattlePrefabs {
public:
    BattlePrefabs() = delete;

    // World units of an arena around its object: its plane's half width and
    // the team points (position n at index n - 1; enemies mirror x).
    static constexpr float ArenaHalfWidth = 4.5f;
    static constexpr float ArenaHalfHeight = 8.1f;
    struct Point {
        float x, y;
    };
    static constexpr Point ChampionPoints[5] = {
        {-1.2f, 1.2f}, {-2.9f, 0.4f}, {-1.2f, -0.4f}, {-2.9f, -1.2f}, {-1.2f, -2.0f}};
    // The map's plane and where its islands stand (fifteen, climbing).
    static constexpr float MapHalfWidth = 12.0f;
    static constexpr float MapHalfHeight = 40.0f;
    static constexpr int IslandSlots = 15;
    static constexpr float IslandScale = 0.5f;

    static void Register();

    static void StartContent(BattleStartWindow& window, engine::RectTransform* content);
    static void WindowContent(BattleWindow& window, engine::RectTransform* content);
    static void FinishedContent(BattleFinishedWindow& window, engine::RectTransform* content);
};

} // namespace vellora
