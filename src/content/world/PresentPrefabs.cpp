/*
 * Gives the template name a builder that puts the tap box, the button and the present component on
 * the root and the animated picture on a child. The component is handed the button, animator and
 * icon it works with.
 */
#include "content/world/PresentPrefabs.h"

#include "content/PrefabParts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "shop/SpawningPresentUI.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

void Build(engine::GameObject& root) {
    auto* present = root.AddComponent<SpawningPresentUI>();
    root.AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.6f};
    present->button = root.AddComponent<ButtonHandler>();

    // The picture bobs on a holder of its own, so the tap area stays put.
    engine::GameObject* body = PrefabParts::Point(root, "Body", {});
    auto* animator = body->AddComponent<engine::Animator>();
    using Kind = engine::Animator::DriverKind;
    animator->AddDriver({Kind::Bob, "", 0.06f, 1.6f});
    // Tied to the parameter "swim", with 0.12 against the 0.06 of the driver before it, so twice
    // that value.
    animator->AddDriver({Kind::Bob, "swim", 0.12f, 2.4f});
    present->animator = animator;
    present->icon = PrefabParts::Picture(*body, "Icon", "Icon_GoldCoins", {0.0f, 0.25f, 0.0f}, {1.5f, 1.5f, 1.0f});
}

} // namespace

void PresentPrefabs::Register() { engine::Resources::RegisterTemplate("SpawingPresentPrefab", Build); }

} // namespace vellora
