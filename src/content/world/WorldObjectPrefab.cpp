/*
 * Builds the world registry object and makes it available as a template. Build puts a WorldObjects
 * component on the root, then gives it pointers to freshly created child panels, which start
 * without components of their own here. A separate branch holds one tutorial element per listed
 * step. Register only hands Build to the engine's resources, so it has to run before the template
 * is requested by name.
 */
#include "content/world/WorldObjectPrefab.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "production/world/WorldObjects.h"
#include "progression/tutorial/TutorialElementUI.h"

namespace vellora {
namespace {
engine::GameObject* Panel(engine::GameObject& root, const char* name) {
    return engine::GameObject::Create(name, root.transform());
}
} // namespace

void WorldObjectPrefab::Build(engine::GameObject& root) {
    auto* registry = root.AddComponent<WorldObjects>();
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
    // The world's tutorial steps that only open their dialog.
    engine::GameObject* tutorial = Panel(root, "TutorialElements");
    using E = TutorialCatalog::TutorialElementType;
    // This branch hangs under the root but is not stored in the registry, so the registry offers
    // no pointer to it.
    for (E type : {E::FirstQuest, E::FirstNight, E::CompleteBattle1, E::UpgradeCard, E::VisitDoubleAd, E::Notifications,
                   E::Factory1Unlocked, E::Factory1StagedUp, E::Dock2Unlocked, E::MonumentUnlocked, E::World2Unlocked,
                   E::World2Visited, E::WorldXFirstVisit, E::OrderUnlocked, E::RateReview}) {
        // The object name ends in the enum's numeric value, so renumbering TutorialElementType
        // renames these objects.
        engine::GameObject* go = engine::GameObject::Create("TutorialElement_" + std::to_string(static_cast<int>(type)),
                                                            tutorial->transform());
        // The type is set after AddComponent returns, so nothing the component runs while being
        // added can rely on it.
        go->AddComponent<TutorialElementUI>()->type = type;
    }
}

void WorldObjectPrefab::Register() {
    engine::Resources::RegisterTemplate(std::string(Name), &WorldObjectPrefab::Build);
}

} // namespace vellora
