/*
 * Registers one dock template and one matching section template per table row, and builds their
 * object trees when a template is instantiated. The dock builder lays out the pier head and the
 * stretch below it, and stores in its view the berth offsets, the first berth's height and the
 * name of the section template. The section builder makes one berth's piece of pier around its own
 * origin. Both read pictures and spacing from the dock catalog with the same world and dock
 * numbers, so floor, stretch and end piece meet without gaps.
 */
#include "content/stations/DockPrefabs.h"

#include <cmath>
#include <string>

#include "content/PrefabParts.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "presentation/world/InitialLayerHelper.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/world/DockCatalog.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/parts/SilhouetteUI.h"

namespace vellora {
namespace {

using engine::Vec3;

struct Template {
    const char* name;
    int world;
    // Handed to both builders as the dock number. In worlds 1 and 2 it is 1, so their pictures,
    // spacing and first berth are those of dock 1.
    int dock;
};
// The worlds 1 and 2 use one template for all their docks.
constexpr Template Templates[] = {
    {"DockPrefab_w1", 1, 1},   {"DockPrefab_w2", 2, 1},   {"DockPrefab_w3_1", 3, 1},
    {"DockPrefab_w3_2", 3, 2}, {"DockPrefab_w3_3", 3, 3},
};

// A piece of the pier spanning `width` x `height` around `centre`, in the
// dock's picture of that name (none on beaches), sorted behind what stands
// on the pier. The dock and its sections put their pictures in later and
// keep this size.
engine::GameObject* PierPicture(engine::GameObject& parent, std::string_view child, const std::string& sprite,
                                Vec3 centre, float width, float height) {
    engine::GameObject* go = PrefabParts::Point(parent, child, centre);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    const engine::Sprite* picture = sprite.empty() ? nullptr : SpriteLoader::GetSpriteByName(sprite, true);
    renderer->sprite = picture;
    // Scale is wanted size over picture size: a picture 2 units wide on a pier 1 wide gets 0.5.
    // With no picture, or one of zero size, the scale is left alone, which also avoids dividing by
    // zero.
    if (picture && picture->size().x > 0.0f && picture->size().y > 0.0f)
        go->transform()->SetLocalScale({width / picture->size().x, height / picture->size().y, 1.0f});
    PrefabParts::SortByHeight(*go, DockPrefabs::PierSink);
    return go;
}

} // namespace

float DockPrefabs::FirstBerth(int worldID, int dockOrd) {
    return DeliveryCatalog::GetDeliveryTypePerWorld(worldID, dockOrd) == DeliveryType::Ship ? -2.4f : -1.3f;
}

std::string DockPrefabs::SectionName(std::string_view dockTemplate) {
    return "DockSectionPrefab_" + std::string(dockTemplate);
}

void DockPrefabs::Build(engine::GameObject& root, int worldID, int dockOrd) {
    auto* view = root.AddComponent<DockUI>();
    view->pathsPanel = PrefabParts::Point(root, "Sections", {});
    view->x_right = BerthOffset;
    view->x_left = -BerthOffset;
    view->start_y = FirstBerth(worldID, dockOrd);
    // World 3 needs the exact dock, while other worlds match on the world alone. World 3, dock 2
    // gives "DockSectionPrefab_DockPrefab_w3_2". A pair without a row leaves the name unset.
    for (const Template& t : Templates)
        if (t.world == worldID && (t.dock == dockOrd || worldID != 3)) view->dockComponentPrefab = SectionName(t.name);

    // The head and the stretch down to the first section.
    const auto sprites = DockCatalog::GetDockSpritesForWorld(worldID, dockOrd);
    engine::GameObject* fixed = PrefabParts::Point(root, "StaticPanel", {});
    view->staticPanel = fixed;
    view->start = PierPicture(*fixed, "Start", sprites[0], {0.0f, -PierCap * 0.5f, 0.0f}, PierWidth, PierCap);
    const float half = std::fabs(DockCatalog::GetVerticalDockDistance(worldID, dockOrd)) * 0.5f;
    // From the bottom of the head down to the top edge of the first section's floor, which reaches
    // half a step above its berth. With the berth at -2.4 and a step of 2, that is -0.5 - (-2.4 +
    // 1) = 0.9. Zero or less means the floor already reaches the head, and no pieces are made.
    const float stretch = -PierCap - (view->start_y + half);
    if (stretch > 0.0f) {
        // The two pieces lie one below the other, each half the stretch high, so their centres sit
        // at a quarter and three quarters of it.
        view->left = PierPicture(*fixed, "Left", sprites[1], {0.0f, -PierCap - stretch * 0.25f, 0.0f}, PierWidth,
                                 stretch * 0.5f);
        view->right = PierPicture(*fixed, "Right", sprites[1], {0.0f, -PierCap - stretch * 0.75f, 0.0f}, PierWidth,
                                  stretch * 0.5f);
    }

    // The champion stands on the land beside the pier head, on the side
    // away from the carrier building.
    engine::GameObject* stand = PrefabParts::Point(root, "ChampionPoint", {-0.95f, -0.3f, 0.0f});
    view->championPoint = stand;
    view->silhouette = PrefabParts::Silhouette(root, {-0.95f, 0.25f, 0.0f}, "character_figure", {0.7f, 1.1f, 1.0f});
    view->flippedPanel = {stand, view->silhouette->gameObject()};
}

void DockPrefabs::BuildSection(engine::GameObject& root, int worldID, int dockOrd) {
    const auto sprites = DockCatalog::GetDockSpritesForWorld(worldID, dockOrd);
    const float step = std::fabs(DockCatalog::GetVerticalDockDistance(worldID, dockOrd));
    // The section's origin is the berth, so the pier's centre line lies to its left, at -1.45.
    const float pier = -BerthOffset;
    auto* section = root.AddComponent<DockSectionUI>();
    section->stationPositionPoint = PrefabParts::Point(root, "Berth", {});
    section->viewFocusPoint = PrefabParts::Point(root, "ViewFocus", {pier * 0.5f, 0.0f, 0.0f});

    engine::GameObject* open = PrefabParts::Point(root, "UnlockedPanel", {});
    section->unlockedPanel = open;
    section->baseSprites.emplace_back(PierPicture(*open, "Floor", sprites[2], {pier, 0.0f, 0.0f}, PierWidth, step));
    section->pile = PrefabParts::Pile(*open, "Pile", {pier, -0.35f, 0.0f}, {4, 0.22f, false});

    // The next berth to buy: its floor laid out faded.
    engine::GameObject* next = PrefabParts::Point(root, "LockedNextPanel", {});
    section->lockedNextPanel = next;
    engine::GameObject* planned = PierPicture(*next, "Floor", sprites[2], {pier, 0.0f, 0.0f}, PierWidth, step);
    planned->GetComponent<engine::SpriteRenderer>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.45f);
    // Both floors go in the same list, so whatever is done to the base sprites reaches the faded
    // one too.
    section->baseSprites.emplace_back(planned);
    next->SetActive(false);

    engine::GameObject* last = PrefabParts::Point(root, "LastPanel", {});
    section->lastPanel = last;
    // The end's top edge touches the floor's bottom edge: with a step of 2 the floor ends at -1
    // and the end piece covers -1 to -1.5.
    section->lastSprites.emplace_back(
        PierPicture(*last, "End", sprites[3], {pier, -step * 0.5f - PierCap * 0.5f, 0.0f}, PierWidth, PierCap));
    last->SetActive(false);

    section->levelButton = PrefabParts::Badge(root, {0.0f, 1.2f, 0.0f});
    section->path = PrefabParts::Path(root, "Path",
                                      {{{pier, SectionWalkTo, 0.0f}},
                                       {},
                                       {{pier, SectionPastTop, 0.0f}, {pier, SectionPastBottom, 0.0f}}});
    // Read the right way round on a mirrored berth.
    section->notFlipped = {section->pile->gameObject(), section->levelButton->gameObject()};
}

void DockPrefabs::Register() {
    for (const Template& t : Templates) {
        engine::Resources::RegisterTemplate(t.name, [t](engine::GameObject& root) { Build(root, t.world, t.dock); });
        // The name must come from the same helper the dock builder uses, or docks would ask for a
        // section template that isn't registered.
        engine::Resources::RegisterTemplate(SectionName(t.name),
                                            [t](engine::GameObject& root) { BuildSection(root, t.world, t.dock); });
    }
}

} // namespace vellora
