#pragma once
#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/Vec3.h"
#include "presentation/characters/CharacterHandler.h"

namespace vellora {
class AnimalMovementHandler;
class CreatureRig;

// The root of an ambient animal: placing, draw order (as an object, by its
// feet, not as a character), reset to standing, and back to the animal pool
// when a world switch finds it out in the world.
//
// Its template is built by content/characters/AnimalPrefabs.cpp.
class AnimalHandler : public engine::Component {
public:
    using LayerManagementType = CharacterHandler::LayerManagementType;

    LayerManagementType currentLayerType = LayerManagementType::initial;

    CreatureRig* monster() const;
    AnimalMovementHandler* movement() const;
    engine::SortingGroup* sortingGroup() const;

    void SetPosition(engine::Vec3 position);
    // Standing (Idle).
    void ResetAnimal();
    void SetLayerType(LayerManagementType newType);
    void SetLayerForPosition(engine::Vec3 position);
    void SetLayerForCurrentPosition();
    void SetLayer(int layer);
    // Into the pool when out in the world (the world switch calls it).
    void SendToPool();
    void SetActive(bool) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* FeetPoint() const;
};

} // namespace vellora
