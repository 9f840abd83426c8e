/*
 * Gives an object its draw order from its height in the world, through LayerHelper. The order is
 * set on enabling, again after the game objects are initialized if updateWithLateInit asks for it,
 * and whenever a caller uses the update methods. Characters pass the order to their
 * CharacterHandler; other objects write it to their own component or to the listed sprites.
 */
#include "presentation/InitialLayerHelper.h"

#include "core/boot/InitGameObjectManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/text/TextMesh.h"
#include "presentation/CharacterHandler.h"
#include "presentation/CharacterMovementHandler.h"
#include "presentation/LayerHelper.h"

namespace vellora {

void InitialLayerHelper::Awake() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &InitialLayerHelper::LateInit);
}

void InitialLayerHelper::OnDestroy() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &InitialLayerHelper::LateInit);
}

void InitialLayerHelper::OnEnable() {
    // Returning here also leaves the sprite list unfilled; a later update then finds the object's
    // own renderer through the empty-list branch.
    if (disableOnEnableLayerSet) return;
    if (isCharacter) {
        // A character is sorted through its rig, never by a renderer of its own.
        SetLayerForCharacter();
        return;
    }
    if (sprites.empty())
        if (auto* own = GetComponent<engine::SpriteRenderer>()) sprites.emplace_back(own);
    SetLayerForCurrentPosition();
}

void InitialLayerHelper::LateInit() {
    if (updateWithLateInit) UpdateLayer();
}

// The reference point wins over a manual position, so SetLayerForPosition changes nothing in the
// order while a reference point is set.
float InitialLayerHelper::ReferenceY(const engine::Transform& own) const {
    if (layerOrderReferencePoint) return layerOrderReferencePoint->transform()->position().y;
    if (overridePos) return manualPos.y;
    return own.position().y;
}

void InitialLayerHelper::SetLayerForCurrentPosition() {
    auto* label = GetComponent<engine::TextMesh>();
    auto* group = GetComponent<engine::SortingGroup>();
    auto* particles = GetComponent<engine::ParticleSystem>();
    // A label, group or particle system makes the sprite list irrelevant, and just the first match
    // in the chain below gets the order.
    if (sprites.empty() || label || group || particles) {
        const int order = LayerHelper::GetLayerForY(ReferenceY(*transform()) + relocateReferencePosition_deltaY);
        if (label) label->sortingOrder = order;
        else if (group) group->sortingOrder = order;
        else if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
        else if (particles) particles->sortingOrder = order;
        return;
    }
    // Each sprite is sorted by its own height, so parts of one object can get different orders
    // unless a reference point or manual position unites them.
    for (const engine::Ref<engine::SpriteRenderer>& renderer : sprites)
        if (renderer)
            renderer->sortingOrder =
                LayerHelper::GetLayerForY(ReferenceY(*renderer->transform()) + relocateReferencePosition_deltaY);
}

void InitialLayerHelper::UpdateLayer() {
    if (isCharacter) SetLayerForCharacter();
    else SetLayerForCurrentPosition();
}

void InitialLayerHelper::SetLayerForPosition(engine::Vec3 position) {
    manualPos = position;
    // No method here clears the flag, so later updates keep using this position even after the
    // object has moved.
    overridePos = true;
    SetLayerForCurrentPosition();
}

void InitialLayerHelper::SetLayerForCharacter() {
    // By its feet; a character without a mover stands on its own position.
    if (auto* character = GetComponent<CharacterHandler>())
        character->SetLayer(LayerHelper::GetLayerForPosition(character->movement ? character->movement->GetPosition()
                                                                                 : character->transform()->position()));
}

} // namespace vellora
