/*
 * Pairs template names with builder lambdas; each builder gets a root object and adds the
 * components and children that make up the template. The battle's own templates are registered by
 * BattlePrefabs in the same call.
 */
#include "content/RunPrefabs.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleUI.h"
#include "content/BattlePrefabs.h"
#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/CharacterPool.h"
#include "progression/TutorialElementUI.h"

namespace vellora {

void RunPrefabs::Register() {
    using engine::GameObject;
    engine::Resources::RegisterTemplate("CharacterPoolPrefab",
                                        [](GameObject& root) { root.AddComponent<CharacterPool>(); });
    // The battle flow and view; the arena is spawned under its panel, the
    // maps and arenas are the battle's own templates.
    engine::Resources::RegisterTemplate("BattleObject", [](GameObject& root) {
        root.AddComponent<BattleManager>();
        auto* battle = root.AddComponent<BattleUI>();
        // An empty child at the root's origin, handed straight to the view through its field.
        battle->battleBackgroundPanel = PrefabParts::Point(root, "BattleBackgroundPanel", {});
    });
    BattlePrefabs::Register();
    engine::Resources::RegisterTemplate("TutorialArrowSpritePrefab", [](GameObject& root) {
        root.AddComponent<TutorialElementUI>();
        root.AddComponent<engine::SortingGroup>();
        // Picture returns the child's renderer, so only the arrow child is switched off; the root
        // with its TutorialElementUI stays active.
        PrefabParts::Picture(root, "Arrow", "tutorial_arrow", {}, {0.6f, 0.6f, 1.0f})->gameObject()->SetActive(false);
    });
}

} // namespace vellora
