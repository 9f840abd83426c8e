/*
 * Builds a dock's berths downwards from slot 1, then draws the pier to match their spacing, and
 * looks berths up by slot number. Init clears the old sections and pier before making new ones, so
 * it can run again with another number of slots. The section map it fills serves GetDockSection,
 * which GetShipPos relies on for a ship's position.
 */
#include "stations/DockUI.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "presentation/InitialLayerHelper.h"

namespace vellora {
namespace {
constexpr const char* PierName = "Pier";
// Ends of the pier, in world units.
constexpr float PierCap = 0.5f;
// The pier is sorted as if it lay this much higher: behind what stands on it.
constexpr float PierSink = 10.0f;

// One picture of the pier spanning y0 (top) to y1 (bottom) of the dock, drawn
// behind what stands next to it.
void PierPiece(engine::GameObject& pier, const std::string& sprite, float y0, float y1) {
    // Y points upwards, so the top must be the larger value. An empty or inverted span draws
    // nothing, which lets the caller pass an extension that has no room.
    if (sprite.empty() || !(y0 > y1)) return;
    const engine::Sprite* picture = SpriteLoader::GetSpriteByName(sprite, true);
    if (!picture) return;
    auto* go = engine::GameObject::Create(sprite, pier.transform());
    go->transform()->SetLocalPosition({0.0f, (y0 + y1) * 0.5f, 0.0f});
    // Stretches the picture to the pier's width and the span's height, without keeping its
    // proportions. A picture of 2 by 4 units spanning 0 to -0.5 gets the scale 0.5 by 0.125.
    go->transform()->SetLocalScale({DockUI::PierWidth / picture->size().x, (y0 - y1) / picture->size().y, 1.0f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = picture;
    auto* layer = go->AddComponent<InitialLayerHelper>();
    layer->relocateReferencePosition_deltaY = PierSink;
    layer->updateWithLateInit = true;
    layer->SetLayerForCurrentPosition();
}

// A section from the template, or a bare berth with a badge without one.
DockSectionUI* NewSection(const std::string& prefab, const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = nullptr;
    if (!prefab.empty() && engine::Resources::HasTemplate(prefab))
        go = engine::Resources::Instantiate(prefab, {}, parent);
    // Also reached when instantiating the template gives nothing.
    if (!go) {
        go = engine::GameObject::Create(name, parent);
        go->AddComponent<DockSectionUI>()->levelButton =
            engine::GameObject::Create("LevelButton", go->transform())->AddComponent<LevelButtonUI>();
    }
    go->SetName(name);
    auto* section = go->GetComponent<DockSectionUI>();
    if (!section) section = go->AddComponent<DockSectionUI>();
    // Without a point of its own the berth itself serves, so the ship's position is that of the
    // section.
    if (!section->stationPositionPoint) section->stationPositionPoint = go;
    return section;
}
} // namespace

// Each call with R negates x again, so a second one would put the parts back where they started.
void DockUI::SetOrientation(Orientation orientation) {
    if (orientation != Orientation::R) return;
    for (const auto& panel : flippedPanel) {
        if (!panel) continue;
        engine::Vec3 local = panel->transform()->localPosition();
        local.x = -local.x;
        panel->transform()->SetLocalPosition(local);
    }
}

void DockUI::Init(const std::array<std::string, 4>& sprites, int dockOrd, int amountShips) {
    this->dockOrd = dockOrd;
    this->sprites = sprites;
    engine::Transform* parent = pathsPanel ? pathsPanel->transform() : transform();
    // A copy of the list, so that destroying sections cannot disturb the loop. Children without a
    // DockSectionUI are kept.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children)
        if (child->gameObject()->GetComponent<DockSectionUI>()) engine::Object::Destroy(child->gameObject());
    dockSections.clear();

    engine::Vec3 lastPos;
    for (int s = 1; s <= amountShips; ++s) {
        const float y = s == 1 ? start_y : lastPos.y + sectionStep;
        lastPos = engine::Vec3(s % 2 == 0 ? x_left : x_right, y, 0.0f);

        DockSectionUI* section =
            NewSection(dockComponentPrefab, "DockSection_" + std::to_string(dockOrd) + "_" + std::to_string(s), parent);
        section->transform()->SetLocalPosition(lastPos);
        section->Init(dockOrd, s);
        // The pile and the walk points stand on the pier, which runs along
        // the dock's middle.
        if (PileUI* pile = section->pile.get()) {
            engine::Vec3 at = pile->transform()->localPosition();
            // The section sits at lastPos.x, so the opposite local x brings the pile back to the
            // parent's x of 0: a berth at 1.5 gives its pile -1.5. This holds while the pile is a
            // direct, unscaled child of the section.
            at.x = -lastPos.x;
            pile->transform()->SetLocalPosition(at);
            // The pile has just moved, so its sorting is worked out anew.
            pile->UpdateSortingLayer();
        }
        if (const StationWalkingPathHelper* path = section->path.get())
            for (const auto* points : {&path->walkingToPath, &path->walkingAwayPath, &path->walkingPastPath})
                for (const auto& point : *points) {
                    if (!point) continue;
                    engine::Vec3 at = point->transform()->localPosition();
                    at.x = -lastPos.x;
                    point->transform()->SetLocalPosition(at);
                }
        dockSections[s] = section;
    }

    if (engine::Transform* old = transform()->Find(PierName)) engine::Object::Destroy(old->gameObject());
    // With no slots the old pier is already gone and no new one is made.
    if (amountShips <= 0) return;
    auto* pier = engine::GameObject::Create(PierName, transform());
    // A tile reaches half a step above and below its berth, so neighbouring tiles meet without a
    // gap. With start_y -3, a step of -4 and two slots, the top covers 0 to -0.5, the extension
    // -0.5 to -1, the tiles -1 to -5 and -5 to -9, and the end -9 to -9.5.
    const float half = std::abs(sectionStep) * 0.5f;
    PierPiece(*pier, sprites[0], 0.0f, -PierCap);
    PierPiece(*pier, sprites[1], -PierCap, start_y + half);
    for (int s = 1; s <= amountShips; ++s) {
        const float y = start_y + static_cast<float>(s - 1) * sectionStep;
        PierPiece(*pier, sprites[2], y + half, y - half);
    }
    PierPiece(*pier, sprites[3], lastPos.y - half, lastPos.y - half - PierCap);
}

DockSectionUI* DockUI::GetDockSection(int ord) const {
    if (const auto* section = dockSections.Find(ord); section && *section) return section->get();
    const std::string message =
        "DockUI " + std::to_string(dockOrd) + ": docksection not found for shipOrd: " + std::to_string(ord);
    // Slot 1 stands in so that callers still get a usable berth; a missing slot 1 fails here as
    // well and ends in null.
    if (const auto* first = dockSections.Find(1); first && *first) {
        LogHelper::LogError(message + " returning fallback ord: 1");
        return first->get();
    }
    LogHelper::LogError(message + " returning null");
    return nullptr;
}

engine::Vec3 DockUI::GetShipPos(int ord) const {
    const DockSectionUI* section = GetDockSection(ord);
    return section ? section->GetStationPosition() : engine::Vec3::zero();
}

} // namespace vellora
