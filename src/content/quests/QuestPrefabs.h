#pragma once

namespace vellora {
namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The quest bar with its cards and the star-up bar, on the island view's
// canvas right under the title bar's clock, and the star-up window. The
// cards ("QuestBar/Content/Quests/Quest_<id>") sit in one row, the star-up
// bar ("QuestBar/Content/StarUpBar") below them; the side panel and the
// export-order button start below both.
class QuestPrefabs {
public:
    QuestPrefabs() = delete;

    static constexpr const char* CardTemplate = "QuestElementPrefab";
    // The row of cards and the star-up bar, fractions of the screen height.
    // Both stay above the export ship's start button in the first island's
    // framings.
    static constexpr float CardsTop = 0.864f;
    static constexpr float CardsBottom = 0.789f;
    static constexpr float StarUpBarTop = 0.785f;
    static constexpr float StarUpBarBottom = 0.776f;
    // Where the elements below the quest bar may start.
    static constexpr float Bottom = 0.77f;

    // The card template and the star-up window's template.
    static void Register();
    // The bar ("QuestBar") under the island view's root.
    static engine::GameObject* BuildQuestBar(engine::Transform* islandHud);
};

} // namespace vellora
