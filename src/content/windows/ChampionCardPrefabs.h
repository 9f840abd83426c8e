#pragma once

namespace vellora {
namespace engine {
class RectTransform;
}
class BattleWindow;
class ChampionAssignWindow;
class ChampionUpgradeWindow;
class CollectiblesWindow;

// The champion card templates ("ChampionCardFullPrefab",
// "ChampionCardSimplePrefab", "BattleCardPrefab") and the card grids of the
// windows that hold them.
class ChampionCardPrefabs {
public:
    ChampionCardPrefabs() = delete;

    static void Register();

    // The contents of the windows' frames (`content` is the panel the frame
    // holds its content in).
    static void CollectiblesContent(CollectiblesWindow& window, engine::RectTransform* content);
    static void AssignContent(ChampionAssignWindow& window, engine::RectTransform* content);
    static void UpgradeContent(ChampionUpgradeWindow& window, engine::RectTransform* content);
    static void BattleContent(BattleWindow& window, engine::RectTransform* content);
};

} // namespace vellora
