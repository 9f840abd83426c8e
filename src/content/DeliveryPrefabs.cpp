/*
 * Registers one template per row of two tables: ships, which have a hull and a set of upgrade
 * looks, and producers, which are a single building picture. Register wraps each row in a lambda
 * that, run on a root object, calls BuildShip or BuildProducer with the row's values. Both give
 * the root a DeliveryUI.
 */
#include "content/DeliveryPrefabs.h"

#include <string>

#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "production/delivery/DeliveryCatalog.h"
#include "stations/DeliveryShipUI.h"
#include "stations/DeliveryUI.h"
#include "stations/ShipUpgradeHandler.h"
#include "stations/ShipUpgradeLayerUI.h"

namespace vellora {
namespace {

using P = DeliveryProducerType;

// The name is the template's key and the hull its picture; the type picks the add-on pictures of
// the looks.
struct ShipTemplate {
    const char* name;
    const char* hull;
    P type;
};
// The number in a name does not give the type: DeliveryShipPrefab_1 is ShipC, and there is no row
// for 7.
constexpr ShipTemplate Ships[] = {
    {"DeliveryLogPrefab_1", "deliveryLog_1", P::ShipA},   {"DeliveryShipPrefab_0", "deliveryShip_0", P::ShipB},
    {"DeliveryShipPrefab_1", "deliveryShip_1", P::ShipC}, {"DeliveryShipPrefab_2", "deliveryShip_2", P::ShipD},
    {"DeliveryShipPrefab_3", "deliveryShip_3", P::ShipE}, {"DeliveryShipPrefab_4", "deliveryShip_4", P::ShipF},
    {"DeliveryShipPrefab_5", "deliveryShip_5", P::ShipG}, {"DeliveryShipPrefab_6", "deliveryShip_6", P::ShipH},
    {"DeliveryShipPrefab_8", "deliveryShip_8", P::ShipI},
};

struct ProducerTemplate {
    const char* name;
    const char* picture;
};
constexpr ProducerTemplate Producers[] = {
    {"Mine_1", "mine_1"}, {"Mine_1_b", "mine_1_b"}, {"Mine_1_c", "mine_1_c"},
    {"Pump_1", "pump_1"}, {"Pump_2", "pump_2"},
};

} // namespace

void DeliveryPrefabs::BuildShip(engine::GameObject& root, std::string_view hull, DeliveryProducerType type) {
    root.AddComponent<DeliveryUI>();
    root.AddComponent<DeliveryShipUI>();
    PrefabParts::Picture(root, "Hull", hull, {0.0f, 0.1f, 0.0f}, {0.85f, 0.85f, 1.0f});
    auto* looks = root.AddComponent<ShipUpgradeHandler>();
    // The looks are all built up front, each as Look, Container and AddOn nested in that order,
    // and differ in the add-on picture.
    for (int level = 0; level < LookLevels; ++level) {
        engine::GameObject* layerObject = PrefabParts::Point(root, "Look" + std::to_string(level), {});
        auto* layer = layerObject->AddComponent<ShipUpgradeLayerUI>();
        layer->mainContainer = PrefabParts::Point(*layerObject, "Container", {});
        PrefabParts::Picture(*layer->mainContainer, "AddOn", DeliveryCatalog::GetDeliveryShipAddon(type, level),
                             {0.45f, 0.35f, 0.0f}, {0.3f, 0.3f, 1.0f});
        // The hull shows its first look until the slot's level says otherwise.
        layer->SetActive(level == 0);
        // Appended in loop order, so the index in upgradeLayers equals the level.
        looks->upgradeLayers.emplace_back(layer);
    }
}

void DeliveryPrefabs::BuildProducer(engine::GameObject& root, std::string_view picture) {
    root.AddComponent<DeliveryUI>();
    PrefabParts::Picture(root, "Building", picture, {0.0f, 0.6f, 0.0f}, {0.8f, 0.8f, 1.0f});
}

void DeliveryPrefabs::Register() {
    // Each lambda holds a copy of its row and so does not depend on the loop; the strings in it
    // are literals that last as long as the program.
    for (const ShipTemplate& ship : Ships)
        engine::Resources::RegisterTemplate(ship.name, [ship](engine::GameObject& root) {
            BuildShip(root, ship.hull, ship.type);
        });
    for (const ProducerTemplate& producer : Producers)
        engine::Resources::RegisterTemplate(producer.name, [producer](engine::GameObject& root) {
            BuildProducer(root, producer.picture);
        });
}

} // namespace vellora
