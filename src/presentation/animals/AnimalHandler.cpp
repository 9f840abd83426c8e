/*
 * Controls one ambient animal through the rig, mover and sorting components on its object.
 * SetLayerType switches between a one-time and a continuous sorter, and the layer methods then
 * work through these or write the sorting group directly. From Start until its destruction the
 * animal listens for the world reset, which sends it back to the AnimalPool.
 */
#include "presentation/animals/AnimalHandler.h"

#include "core/boot/InitGame.h"
#include "core/ConstantsCatalog.h"
#include "engine/scene/Transform.h"
#include "presentation/movers/AnimalMovementHandler.h"
#include "presentation/animals/AnimalPool.h"
#include "presentation/world/ContinuousLayerHelper.h"
#include "presentation/animals/CreatureRig.h"
#include "presentation/world/InitialLayerHelper.h"

namespace vellora {

// These three look the component up on each call and can return null, so the methods below check
// the result before use.
CreatureRig* AnimalHandler::monster() const { return GetComponent<CreatureRig>(); }
AnimalMovementHandler* AnimalHandler::movement() const { return GetComponent<AnimalMovementHandler>(); }
engine::SortingGroup* AnimalHandler::sortingGroup() const { return GetComponent<engine::SortingGroup>(); }

engine::GameObject* AnimalHandler::FeetPoint() const {
    AnimalMovementHandler* m = movement();
    return m ? m->positionPointForLayerHandling.get() : nullptr;
}

void AnimalHandler::SetPosition(engine::Vec3 position) { transform()->SetPosition(position); }

void AnimalHandler::ResetAnimal() {
    if (CreatureRig* rig = monster()) rig->SetState(CreatureRig::State::Idle);
}

void AnimalHandler::SetLayerType(LayerManagementType newType) {
    // The type starts as initial, so asking for initial on a new animal returns here and adds no
    // sorter.
    if (newType == currentLayerType) return;
    engine::GameObject* go = gameObject();
    // ContinuousLayerHelper is itself an InitialLayerHelper, so the one-time sorter has its own
    // lookup to keep the two apart.
    InitialLayerHelper* once = InitialLayerHelper::OneTimeSorter(*go);
    auto* continuous = go->GetComponent<ContinuousLayerHelper>();
    if (newType == LayerManagementType::continuous) {
        if (!continuous) continuous = go->AddComponent<ContinuousLayerHelper>();
        // Set again on each switch to continuous, whereas the one-time sorter gets its feet point
        // just when it is created.
        if (engine::GameObject* feet = FeetPoint()) continuous->layerOrderReferencePoint = feet;
        continuous->SetEnabled(true);
        if (once) once->SetEnabled(false);
    } else {
        if (!once) {
            once = go->AddComponent<InitialLayerHelper>();
            if (engine::GameObject* feet = FeetPoint()) once->layerOrderReferencePoint = feet;
        }
        once->SetEnabled(true);
        if (continuous) continuous->SetEnabled(false);
    }
    currentLayerType = newType;
}

void AnimalHandler::SetLayerForPosition(engine::Vec3 position) {
    engine::GameObject* go = gameObject();
    InitialLayerHelper* sorter = currentLayerType == LayerManagementType::continuous
                                     ? go->GetComponent<ContinuousLayerHelper>()
                                     : InitialLayerHelper::OneTimeSorter(*go);
    // An animal whose sorter was never added keeps its order.
    if (sorter) sorter->SetLayerForPosition(position);
}

void AnimalHandler::SetLayerForCurrentPosition() {
    if (InitialLayerHelper* once = InitialLayerHelper::OneTimeSorter(*gameObject())) once->SetLayerForCurrentPosition();
}

void AnimalHandler::SetLayer(int layer) {
    if (engine::SortingGroup* group = sortingGroup()) group->sortingOrder = layer;
}

void AnimalHandler::SendToPool() {
    // An animal within 0.01 of the parking place counts as parked already and is not returned
    // again.
    if (engine::Vec3::Distance(transform()->position(), ConstantsCatalog::animalPoolPosition) <= 0.01f) return;
    if (AnimalPool::instance) AnimalPool::instance->ReturnAnimal(this);
}

void AnimalHandler::Start() { InitGame::OnGlobalWorldResetEvent.Add(this, &AnimalHandler::SendToPool); }

// Unsubscribing keeps a later world reset from calling a destroyed animal.
void AnimalHandler::OnDestroy() { InitGame::OnGlobalWorldResetEvent.Remove(this, &AnimalHandler::SendToPool); }

} // namespace vellora
