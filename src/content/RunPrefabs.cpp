#include "content/RunPrefabs.h"

#include <string>

#include "battle/BattleMapUI.h"
#include "battle/BattleUI.h"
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
    engine::Resources::RegisterTemplate("BattleObject", [](GameObject& root) { root.AddComponent<BattleUI>(); });
    for (int n = 1; n <= 7; ++n)
        engine::Resources::RegisterTemplate("BattleMap_" + std::to_string(n),
                                            [](GameObject& root) { root.AddComponent<BattleMapUI>(); });
    engine::Resources::RegisterTemplate("TutorialArrowSpritePrefab", [](GameObject& root) {
        root.AddComponent<TutorialElementUI>();
        root.AddComponent<engine::SortingGroup>();
        PrefabParts::Picture(root, "Arrow", "tutorial_arrow", {}, {0.6f, 0.6f, 1.0f})->gameObject()->SetActive(false);
    });
}

} // namespace vellora
