#include "content/RunPrefabs.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleMapUI.h"
#include "battle/BattleUI.h"
#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/render/ScrollPlane.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/CharacterPool.h"
#include "progression/TutorialElementUI.h"

namespace vellora {

void RunPrefabs::Register() {
    using engine::GameObject;
    engine::Resources::RegisterTemplate("CharacterPoolPrefab",
                                        [](GameObject& root) { root.AddComponent<CharacterPool>(); });
    // The battle flow and view. Until the battle scenes exist: the arena's and
    // each map's scroll plane around where they are spawned, and a map's next
    // island below its middle.
    engine::Resources::RegisterTemplate("BattleObject", [](GameObject& root) {
        root.AddComponent<BattleManager>();
        auto* battle = root.AddComponent<BattleUI>();
        battle->battleMainScrollPlane =
            PrefabParts::Point(root, "BattlePlane", {})->AddComponent<engine::ScrollPlane>();
        battle->battleMainScrollPlane->SetEdges(-12.0f, 12.0f, -21.5f, 21.5f);
    });
    for (int n = 1; n <= 7; ++n)
        engine::Resources::RegisterTemplate("BattleMap_" + std::to_string(n), [](GameObject& root) {
            auto* map = root.AddComponent<BattleMapUI>();
            map->scrollPlane = PrefabParts::Point(root, "ScrollPlane", {})->AddComponent<engine::ScrollPlane>();
            map->scrollPlane->SetEdges(-12.0f, 12.0f, -40.0f, 40.0f);
            map->nextIsland = PrefabParts::Point(root, "NextIsland", {0.0f, -20.0f, 0.0f});
        });
    engine::Resources::RegisterTemplate("TutorialArrowSpritePrefab", [](GameObject& root) {
        auto* element = root.AddComponent<TutorialElementUI>();
        root.AddComponent<engine::SortingGroup>();
        engine::GameObject* arrow =
            // Pointing down at what it highlights.
            PrefabParts::Picture(root, "Arrow", "tutorial_arrow", {}, {2.0f, -2.0f, 1.0f})->gameObject();
        arrow->SetActive(false);
        element->activationObject = arrow;
    });
}

} // namespace vellora
