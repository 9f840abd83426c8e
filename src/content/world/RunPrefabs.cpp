/*
 * Registers a builder for each run-long object and, along the way, has the battle's own templates
 * registered. A builder adds components to the root it is given and wires the children those
 * components refer to.
 */
#include "content/world/RunPrefabs.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleUI.h"
#include "content/battle/BattlePrefabs.h"
#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/characters/CharacterPool.h"
#include "progression/tutorial/TutorialElementUI.h"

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
        // The panel is an empty point at the root's origin, and the view keeps it as the parent
        // for the arena.
        battle->battleBackgroundPanel = PrefabParts::Point(root, "BattleBackgroundPanel", {});
    });
    BattlePrefabs::Register();
    engine::Resources::RegisterTemplate("TutorialArrowSpritePrefab", [](GameObject& root) {
        auto* element = root.AddComponent<TutorialElementUI>();
        root.AddComponent<engine::SortingGroup>();
        engine::GameObject* arrow =
            // Pointing down at what it highlights.
            PrefabParts::Picture(root, "Arrow", "tutorial_arrow", {}, {2.0f, -2.0f, 1.0f})->gameObject();
        // Only the arrow child is switched off. The root and its component stay active, and the
        // component holds the arrow as the object to switch on.
        arrow->SetActive(false);
        element->activationObject = arrow;
    });
}

} // namespace vellora
