/*
 * Builds the root that the world's objects hang under: a WorldObjects component and one empty
 * child panel for each of its fields. Register stores the builder as a template under the class's
 * Name.
 */
#include "content/WorldObjectPrefab.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "production/world/WorldObjects.h"

namespace vellora {
namespace {
// The new panel is a child of the root, so it lives and moves with it.
engine::GameObject* Panel(engine::GameObject& root, const char* name) {
    return engine::GameObject::Create(name, root.transform());
}
} // namespace

void WorldObjectPrefab::Build(engine::GameObject& root) {
    auto* registry = root.AddComponent<WorldObjects>();
    // Panels are created in this order and become siblings in it. A new panel needs both a field
    // in WorldObjects and a line here.
    registry->worldBackgroundPanel = Panel(root, "WorldBackgroundPanel");
    registry->docksPanel = Panel(root, "DocksPanel");
    registry->deliveryShipsPanel = Panel(root, "DeliveryShipsPanel");
    registry->factoryPanel = Panel(root, "FactoryPanel");
    registry->carrierPanel = Panel(root, "CarrierPanel");
    registry->exportPanel = Panel(root, "ExportPanel");
    registry->townhallPanel = Panel(root, "TownhallPanel");
    registry->characterPanel = Panel(root, "CharacterPanel");
    registry->backgroundAnimationsPanel = Panel(root, "BackgroundAnimationsPanel");
    registry->battleMapPanel = Panel(root, "BattleMapPanel");
    registry->characterPoolPanel = Panel(root, "CharacterPoolPanel");
    registry->battleObjectPanel = Panel(root, "BattleObjectPanel");
}

void WorldObjectPrefab::Register() {
    engine::Resources::RegisterTemplate(std::string(Name), &WorldObjectPrefab::Build);
}

} // namespace vellora
