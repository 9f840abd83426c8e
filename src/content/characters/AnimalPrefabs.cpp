/*
 * Registers one builder for the pool object and one for each animal name in the pool's list. The
 * name serves twice, as the template key and as the ending of the body picture's name. Every
 * animal gets a rig that holds its four hips and its body as separate points, so they can move
 * independently while one sorting group keeps the pictures together.
 */
#include "content/characters/AnimalPrefabs.h"

#include <string>

#include "champions/companions/CompanionUI.h"
#include "content/PrefabParts.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "presentation/animals/AnimalHandler.h"
#include "presentation/movers/AnimalMovementHandler.h"
#include "presentation/animals/AnimalPool.h"
#include "presentation/animals/CreatureRig.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;

// Drawn facing left, as the walk expects.
void BuildAnimal(GameObject& root, const std::string& name) {
    root.AddComponent<engine::SortingGroup>();
    auto* rig = root.AddComponent<CreatureRig>();
    static constexpr float legX[4] = {-0.28f, -0.12f, 0.12f, 0.28f};
    for (int i = 0; i < 4; ++i) {
        GameObject* hip = PrefabParts::Point(root, "Leg" + std::to_string(i + 1), {legX[i], 0.25f, 0});
        PrefabParts::FixedPicture(*hip, "Picture", "animal_leg", {0, -0.12f, 0}, {0.12f, 0.28f, 1}, 0);
        // The rig gets the hip point, not the picture: the picture hangs 0.12 below it, so turning
        // the point swings the leg from its top.
        rig->legs.emplace_back(hip);
    }
    GameObject* body = PrefabParts::Point(root, "Body", {});
    PrefabParts::FixedPicture(*body, "Picture", "animal_" + name, {0, 0.45f, 0}, {0.8f, 0.5f, 1}, 1);
    rig->body = body;
    root.AddComponent<AnimalHandler>();
    auto* movement = root.AddComponent<AnimalMovementHandler>();
    movement->positionPointForLayerHandling = PrefabParts::Point(root, "Feet", {});
    root.AddComponent<CompanionUI>();
}

} // namespace

void AnimalPrefabs::Register() {
    engine::Resources::RegisterTemplate("AnimalPoolPrefab", [](GameObject& root) { root.AddComponent<AnimalPool>(); });
    // Each builder captures its own copy of the name, so it doesn't depend on the list's storage
    // later.
    for (std::string_view name : AnimalPool::currentUnlockedAnimalsDEV)
        engine::Resources::RegisterTemplate(std::string(name),
                                            [n = std::string(name)](GameObject& root) { BuildAnimal(root, n); });
}

} // namespace vellora
