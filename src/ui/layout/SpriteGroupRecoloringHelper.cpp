/*
 * Writes one colour, alpha included, into the sprite renderers of the listed objects and of the
 * panels' direct children.
 */
#include "ui/layout/SpriteGroupRecoloringHelper.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace vellora {
namespace {
void Tint(engine::GameObject* go, engine::Color color) {
    // Objects without a sprite renderer are passed over.
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}
} // namespace

void SpriteGroupRecoloringHelper::SetColor(engine::Color color) {
    for (const auto& go : singleSprites)
        if (go) Tint(go, color);
    // A panel's own sprite isn't touched unless the panel is also in singleSprites.
    for (const auto& panel : spritePanel)
        if (panel)
            for (engine::Transform* child : panel->transform()->children()) Tint(child->gameObject(), color);
}

} // namespace vellora
