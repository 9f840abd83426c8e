#include "content/stations/DeliveryPrefabs.h"

#include <string>
#include <vector>

#include "content/characters/CharacterPrefab.h"
#include "content/PrefabParts.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "presentation/movers/BasicShipMovementHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/world/ContinuousLayerHelper.h"
#include "presentation/world/InitialLayerHelper.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "production/delivery/DeliveryCatalog.h"
#include "stations/parts/BoxUI.h"
#include "stations/delivery/DeliveryProducerUI.h"
#include "stations/delivery/DeliveryShipMovementHandler.h"
#include "stations/delivery/DeliveryShipPileUI.h"
#include "stations/delivery/DeliveryShipUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/delivery/ShipUpgradeHandler.h"
#include "stations/delivery/ShipUI.h"
#include "stations/delivery/ShipUpgradeLayerUI.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "ui/layout/SpriteGroupRecoloringHelper.h"

namespace vellora {
namespace {

using P = DeliveryProducerType;

struct ShipTemplate {
    const char* name;
    const char* hull;
    P type;
};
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
    P type; // its looks
};
constexpr ProducerTemplate Producers[] = {
    {"Mine_1", "mine_1", P::MineA}, {"Mine_1_b", "mine_1_b", P::MineC}, {"Mine_1_c", "mine_1_c", P::MineB},
    {"Pump_1", "pump_1", P::PumpA}, {"Pump_2", "pump_2", P::PumpB},
};

using engine::Vec3;

// The foam behind a view's stern: a fading line and a few bubbles left in
// the water, both off until the ship sails that way. Drawn behind the hull.
void Wake(engine::GameObject& view, Vec3 stern, engine::Ref<engine::ParticleSystem>& particles,
          engine::Ref<engine::TrailRenderer>& trail) {
    engine::GameObject* wake = PrefabParts::Point(view, "Wake", stern);
    wake->AddComponent<engine::SortingGroup>()->sortingOrder = -1;
    auto* line = wake->AddComponent<engine::TrailRenderer>();
    line->time = 0.8f;
    line->startWidth = 0.14f;
    line->startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.7f);
    line->endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    line->SetEnabled(false);
    trail = line;
    auto* foam = wake->AddComponent<engine::ParticleSystem>();
    foam->playOnAwake = false;
    foam->loop = true;
    foam->rateOverTime = 14.0f;
    foam->startLifetimeMin = 0.4f;
    foam->startLifetimeMax = 0.7f;
    foam->startSpeedMin = 0.05f;
    foam->startSpeedMax = 0.2f;
    foam->startSizeMin = 0.06f;
    foam->startSizeMax = 0.12f;
    foam->shapeRadius = 0.08f;
    foam->endSizeFactor = 0.3f;
    foam->endColorMultiply = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    foam->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    foam->sortingOrder = 1;
    particles = foam;
}

// Spray at the bow of a look layer, played while the ship sails that way
// with its first look.
engine::ParticleSystem* Spray(engine::GameObject& layer) {
    engine::GameObject* bow = PrefabParts::Point(layer, "Spray", {0.42f, 0.02f, 0.0f});
    auto* spray = bow->AddComponent<engine::ParticleSystem>();
    spray->playOnAwake = false;
    spray->loop = true;
    spray->rateOverTime = 8.0f;
    spray->startLifetimeMin = 0.25f;
    spray->startLifetimeMax = 0.45f;
    spray->startSpeedMin = 0.1f;
    spray->startSpeedMax = 0.35f;
    spray->startSizeMin = 0.04f;
    spray->startSizeMax = 0.08f;
    spray->shapeRadius = 0.05f;
    spray->endColorMultiply = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    spray->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    spray->sortingOrder = 1;
    return spray;
}

// The cargo of one view: three sets of boxes on deck, stacked two, four and
// six high, all dark until the ship comes back loaded.
DeliveryShipPileUI* Cargo(engine::GameObject& view) {
    engine::GameObject* cargo = PrefabParts::Point(view, "Cargo", {0.22f, 0.1f, 0.0f});
    auto* pile = cargo->AddComponent<DeliveryShipPileUI>();
    constexpr float Box = 0.16f;
    struct Set {
        const char* name;
        int columns, rows;
        std::vector<engine::Ref<BoxUI>> DeliveryShipPileUI::*boxes;
    };
    for (const Set& set :
         {Set{"Small", 2, 1, &DeliveryShipPileUI::boxes_small}, Set{"Medium", 2, 2, &DeliveryShipPileUI::boxes_medium},
          Set{"Large", 3, 2, &DeliveryShipPileUI::boxes_large}}) {
        engine::GameObject* holder = PrefabParts::Point(*cargo, set.name, {});
        int n = 0;
        for (int row = 0; row < set.rows; ++row)
            for (int column = 0; column < set.columns; ++column) {
                const Vec3 at{(static_cast<float>(column) - 0.5f * static_cast<float>(set.columns - 1)) * Box,
                              static_cast<float>(row) * Box * 0.9f, 0.0f};
                engine::SpriteRenderer* sprite =
                    PrefabParts::FixedPicture(*holder, "Box" + std::to_string(++n), "box2_front", at,
                                              {Box / 0.96f, Box / 0.96f, 1.0f}, 2 + row);
                auto* box = sprite->gameObject()->AddComponent<BoxUI>();
                box->SetActive(false);
                (pile->*set.boxes).emplace_back(box);
            }
    }
    return pile;
}

struct ShipView {
    engine::GameObject* view;
    DeliveryShipPileUI* pile;
    engine::GameObject* deck;
    ShipUpgradeHandler* looks;
};

// One drawn view of a ship: its hull, cargo, the skipper's place, its wake
// and its fifteen looks. The diagonal views show the side view's hull
// turned (and mirrored for the one facing left) until they get pictures of
// their own.
ShipView View(engine::GameObject& panel, std::string_view name, std::string_view hull, float turn, float mirror,
              DeliveryProducerType type, engine::Ref<engine::ParticleSystem>& particles,
              engine::Ref<engine::TrailRenderer>& trail) {
    engine::GameObject* view = PrefabParts::Point(panel, name, {});
    view->AddComponent<engine::SortingGroup>();
    view->transform()->SetLocalRotationZ(turn);
    view->transform()->SetLocalScale({mirror, 1.0f, 1.0f});
    PrefabParts::FixedPicture(*view, "Hull", hull, {0.0f, 0.1f, 0.0f}, {0.85f, 0.85f, 1.0f}, 0);
    DeliveryShipPileUI* pile = Cargo(*view);
    engine::GameObject* deck = PrefabParts::Point(*view, "SkipperPoint", {-0.22f, 0.05f, 0.0f});
    Wake(*view, {-0.45f, 0.0f, 0.0f}, particles, trail);

    auto* looks = view->AddComponent<ShipUpgradeHandler>();
    for (int level = 0; level < DeliveryPrefabs::LookLevels; ++level) {
        engine::GameObject* layerObject = PrefabParts::Point(*view, "Look" + std::to_string(level), {});
        auto* layer = layerObject->AddComponent<ShipUpgradeLayerUI>();
        layer->mainContainer = PrefabParts::Point(*layerObject, "Container", {});
        PrefabParts::FixedPicture(*layer->mainContainer, "AddOn", DeliveryCatalog::GetDeliveryShipAddon(type, level),
                                  {0.45f, 0.35f, 0.0f}, {0.3f, 0.3f, 1.0f}, 1);
        layer->particles.emplace_back(Spray(*layerObject));
        // The hull shows its first look until the slot's level says otherwise.
        layer->SetActive(level == 0);
        looks->upgradeLayers.emplace_back(layer);
    }
    return {view, pile, deck, looks};
}

// The round start button above the ship, with the icon of the goods it fetches.
ActionButtonHelper* StartButton(engine::GameObject& root) {
    engine::GameObject* go = PrefabParts::Point(root, "ActionButton", {0.0f, 2.25f, 0.0f});
    auto* button = go->AddComponent<ActionButtonHelper>();
    go->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    go->AddComponent<engine::SortingGroup>();
    PrefabParts::SortByHeight(*go, PrefabParts::BadgeLift);
    engine::GameObject* container = PrefabParts::Point(*go, "Container", {});
    PrefabParts::FixedPicture(*container, "Plate", "Button_Station", {}, {0.75f, 0.75f, 1.0f}, 0);
    button->iconSprite =
        PrefabParts::FixedPicture(*container, "Icon", "box2_iso", {0.0f, 0.02f, 0.0f}, {0.42f, 0.42f, 1.0f}, 1);
    button->container = container;
    button->SetActive(false);
    return button;
}

} // namespace

void DeliveryPrefabs::BuildShip(engine::GameObject& root, std::string_view hull, DeliveryProducerType type) {
    // Sorted as a whole by its height while it sails; its parts in a fixed order.
    root.AddComponent<engine::SortingGroup>();
    auto* layer = root.AddComponent<ContinuousLayerHelper>();
    layer->updateWithLateInit = true;
    root.AddComponent<DeliveryUI>();
    auto* ship = root.AddComponent<DeliveryShipUI>();
    auto* parts = root.AddComponent<ShipUI>();
    root.AddComponent<BasicShipMovementHandler>();
    auto* route = root.AddComponent<DeliveryShipMovementHandler>();
    // Out of the berth from a standstill, gathering speed on the way to
    // sea; back at full speed, slowing down into the berth. A segment ends
    // at the speed the next one starts with (its tangent times the route's
    // mean speed, the same on every segment).
    route->movementFrom_start = engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.5f, 0.5f}};
    route->movementFrom_end = engine::AnimationCurve{{0.0f, 0.0f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.5f, 1.5f}};
    route->movementTowards_start = engine::AnimationCurve{{0.0f, 0.0f, 1.5f, 1.5f}, {1.0f, 1.0f, 0.5f, 0.5f}};
    route->movementTowards_end = engine::AnimationCurve{{0.0f, 0.0f, 0.5f, 0.5f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    // The hull's tap area.
    auto* hullTap = root.AddComponent<ButtonHandler>();
    hullTap->externClickFunction = engine::Bind(ship, &DeliveryShipUI::ShipClick);
    root.AddComponent<engine::BoxCollider2D>()->size = {1.3f, 1.0f};
    hullTap->SetActive(false);

    auto* orientation = root.AddComponent<ShipOrientationHandler>();
    engine::GameObject* panel = PrefabParts::Point(root, "ShipPanel", {});
    orientation->shipPanel = panel;
    // The side view faces right, the bottom-diagonal one bottom left, the
    // top-diagonal one top right; the others are these mirrored.
    const ShipView main =
        View(*panel, "ViewMain", hull, 0.0f, 1.0f, type, orientation->particlesMain, orientation->trailMain);
    const ShipView iso1 =
        View(*panel, "ViewIso1", hull, 20.0f, -1.0f, type, orientation->particlesIso1, orientation->trailIso1);
    const ShipView iso2 =
        View(*panel, "ViewIso2", hull, 20.0f, 1.0f, type, orientation->particlesIso2, orientation->trailIso2);
    orientation->viewMain = main.view;
    orientation->viewIso1 = iso1.view;
    orientation->viewIso2 = iso2.view;
    orientation->pileMain = main.pile;
    orientation->pileIso1 = iso1.pile;
    orientation->pileIso2 = iso2.pile;
    orientation->charPosMain = main.deck;
    orientation->charPosIso1 = iso1.deck;
    orientation->charPosIso2 = iso2.deck;
    orientation->visualUpgradeMain = main.looks;
    orientation->visualUpgradeIso1 = iso1.looks;
    orientation->visualUpgradeIso2 = iso2.looks;
    iso1.view->SetActive(false);
    iso2.view->SetActive(false);

    // The skipper stands on the shown view's deck, in front of its hull, and
    // is hidden with the ship.
    engine::GameObject* skipper = PrefabParts::Point(*panel, "Skipper", main.deck->transform()->localPosition());
    CharacterPrefab::Build(*skipper);
    skipper->transform()->SetLocalScale({SkipperScale, SkipperScale, 1.0f});
    // On deck it keeps the order its ship gives it, shown or hidden.
    if (auto* sorter = skipper->GetComponent<InitialLayerHelper>()) sorter->disableOnEnableLayerSet = true;
    if (auto* character = skipper->GetComponent<CharacterHandler>()) character->SetLayer(1);
    orientation->character = skipper;
    parts->characterObject = skipper;

    parts->lockedPanel = PrefabParts::LockPanel(root, {0.0f, 0.95f, 0.0f});
    parts->actionButton = StartButton(root);
}

void DeliveryPrefabs::BuildProducer(engine::GameObject& root, std::string_view picture, DeliveryProducerType type) {
    root.AddComponent<DeliveryUI>();
    auto* view = root.AddComponent<DeliveryProducerUI>();
    auto* tapArea = root.AddComponent<engine::BoxCollider2D>();
    tapArea->size = {1.5f, 1.5f};
    tapArea->offset = {0.0f, 0.6f};
    root.AddComponent<ButtonHandler>();

    engine::GameObject* panel = PrefabParts::Point(root, "StationPanel", {});
    view->stationPanel = panel;
    // A bigger building with every look; while it works it shakes.
    const int looks = DeliveryCatalog::GetMaxVisualLevel(type, 0) + 1;
    for (int level = 0; level < looks; ++level) {
        engine::GameObject* group = PrefabParts::Point(*panel, "Level" + std::to_string(level), {});
        auto* switcher = group->AddComponent<ObjectSwitcherHelper>();
        switcher->activate_objectsDeactivate = false;
        const float size = 0.85f + 0.05f * static_cast<float>(level);
        engine::GameObject* building =
            PrefabParts::Picture(*group, "Building", picture, {0.0f, 0.6f, 0.0f}, {size, size, 1.0f})->gameObject();
        auto* machine = building->AddComponent<engine::Animator>();
        machine->AddDriver({engine::Animator::DriverKind::Bob, "Run", 0.035f, 0.12f});
        machine->SetBool("Run", false);
        view->animators.emplace_back(machine);
        switcher->objectsActive.emplace_back(building);
        // Sheds of the product's colour join the building from the third look on.
        for (int shed = 0; shed + 2 <= level; ++shed) {
            engine::SpriteRenderer* crate =
                PrefabParts::Picture(*group, "Shed" + std::to_string(shed + 1), "box2_front",
                                     {0.55f + 0.2f * static_cast<float>(shed), 0.05f, 0.0f}, {0.22f, 0.22f, 1.0f});
            view->coloredObjects.emplace_back(crate->gameObject());
            switcher->objectsActive.emplace_back(crate->gameObject());
        }
        switcher->SetActive(level == 0);
        view->visualLevels.emplace_back(switcher);
    }
    // The product on a sign over the door, and a crate of its colour beside it.
    engine::SpriteRenderer* sign =
        PrefabParts::Picture(*panel, "ProductSign", "Button_Station", {0.0f, 1.35f, 0.0f}, {0.3f, 0.3f, 1.0f});
    view->productIcons.emplace_back(sign->gameObject());
    view->notFlipped.emplace_back(sign->gameObject());
    engine::GameObject* crates = PrefabParts::Point(*panel, "Crates", {});
    PrefabParts::Picture(*crates, "Crate", "box2_front", {-0.5f, 0.05f, 0.0f}, {0.24f, 0.24f, 1.0f});
    auto* tint = crates->AddComponent<SpriteGroupRecoloringHelper>();
    tint->spritePanel.emplace_back(crates);
    view->coloredGroups.emplace_back(tint);
    // The worker in front of the building.
    engine::GameObject* worker = PrefabParts::Point(*panel, "Worker", {-0.75f, -0.15f, 0.0f});
    CharacterPrefab::Build(*worker);
    worker->transform()->SetLocalScale({CharacterHandler::Scale, CharacterHandler::Scale, 1.0f});
    view->characterObject = worker;
    view->newBuildingParticles.emplace_back(PrefabParts::NewBuildingBurst(root, {0.0f, 0.6f, 0.0f}, 0.4f));
    view->lockedPanel = PrefabParts::LockPanel(root, {0.0f, 0.8f, 0.0f});
    view->actionButton = PrefabParts::ActionButton(root, {0.0f, 1.85f, 0.0f});
    view->notFlipped.emplace_back(view->lockedPanel->gameObject());
    view->notFlipped.emplace_back(view->actionButton->gameObject());
}

void DeliveryPrefabs::Register() {
    for (const ShipTemplate& ship : Ships)
        engine::Resources::RegisterTemplate(ship.name, [ship](engine::GameObject& root) {
            BuildShip(root, ship.hull, ship.type);
        });
    for (const ProducerTemplate& producer : Producers)
        engine::Resources::RegisterTemplate(producer.name, [producer](engine::GameObject& root) {
            BuildProducer(root, producer.picture, producer.type);
        });
}

} // namespace vellora
