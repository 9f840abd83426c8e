/*
 * Turns a height in the world into a sortingOrder and writes it to whatever draws the object.
 * OnEnable, the late-init event and the owner's own calls all end in one of two routes: characters
 * go through CharacterHandler, everything else through SetLayerForCurrentPosition. That route
 * picks its height with ReferenceY and its target from the cached components or the sprites list.
 * Nothing here runs per frame, so a moved object keeps its old order until it is asked to sort
 * again.
 */
#include "presentation/world/InitialLayerHelper.h"

#include <typeinfo>

#include "core/boot/InitGameObjectManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/text/TextMesh.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/world/LayerHelper.h"

namespace vellora {

// The exact type is compared because a dynamic_cast would accept derived helpers as well.
InitialLayerHelper* InitialLayerHelper::OneTimeSorter(const engine::GameObject& go) {
    for (InitialLayerHelper* helper : go.GetComponents<InitialLayerHelper>())
        if (typeid(*helper) == typeid(InitialLayerHelper)) return helper;
    return nullptr;
}

// The subscription lasts from Awake to OnDestroy, not from enable to disable, so LateInit also
// sorts an object that is disabled by then.
void InitialLayerHelper::Awake() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &InitialLayerHelper::LateInit);
}

void InitialLayerHelper::OnDestroy() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &InitialLayerHelper::LateInit);
}

void InitialLayerHelper::OnEnable() {
    if (disableOnEnableLayerSet) return;
    if (isCharacter) {
        // A character is sorted through its rig, never by a renderer of its own.
        SetLayerForCharacter();
        return;
    }
    // The renderer found here stays in the list, so later sorts take the per-renderer loop unless
    // a label, group or particles are present.
    if (sprites.empty())
        if (auto* own = GetComponent<engine::SpriteRenderer>()) sprites.emplace_back(own);
    SetLayerForCurrentPosition();
}

void InitialLayerHelper::LateInit() {
    if (updateWithLateInit) UpdateLayer();
}

// The first two cases ignore the argument: with a reference point or a manual position, every
// listed renderer gets the same order.
float InitialLayerHelper::ReferenceY(const engine::Transform& own) const {
    if (layerOrderReferencePoint) return layerOrderReferencePoint->transform()->position().y;
    if (overridePos) return manualPos.y;
    return own.position().y;
}

const InitialLayerHelper::Own& InitialLayerHelper::OwnComponents() {
    const int count = gameObject()->componentCount();
    // Counts the cached references that still resolve. If a label and a sprite were found and the
    // label is then destroyed while an unrelated component is added, componentCount is unchanged
    // but this gives 1 against a found of 2, which forces a new lookup.
    auto alive = [this] { return !!own_.label + !!own_.group + !!own_.particles + !!own_.sprite; };
    // One destroyed and another added can leave the count as it was.
    if (count != own_.componentCount || alive() != own_.found) {
        own_.componentCount = count;
        own_.label = GetComponent<engine::TextMesh>();
        own_.group = GetComponent<engine::SortingGroup>();
        own_.particles = GetComponent<engine::ParticleSystem>();
        own_.sprite = GetComponent<engine::SpriteRenderer>();
        own_.found = alive();
    }
    return own_;
}

void InitialLayerHelper::SetLayerForCurrentPosition() {
    const Own& own = OwnComponents();
    engine::TextMesh* label = own.label.get();
    engine::SortingGroup* group = own.group.get();
    engine::ParticleSystem* particles = own.particles.get();
    if (sprites.empty() || label || group || particles) {
        // With y 1.5 and a delta of -0.5 the order is -100 instead of -150, so the object moves
        // forward.
        const int order = LayerHelper::GetLayerForY(ReferenceY(*transform()) + relocateReferencePosition_deltaY);
        if (label) label->sortingOrder = order;
        else if (group) group->sortingOrder = order;
        else if (auto* sprite = own.sprite.get()) sprite->sortingOrder = order;
        else if (particles) particles->sortingOrder = order;
        return;
    }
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
