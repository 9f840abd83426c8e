/*
 * Builds a dock's pier and berths and keeps its champion or silhouette in step with the game. Init
 * stores the dock number, clears the old sections, sets the pictures, lays out the sections and
 * then places the champion. Sections are kept in dockSections by slot number, and GetDockSection
 * is the lookup that the positions and tap actions go through. The automatic layout carries on
 * from currentAmount and lastPos, so a dock can grow without being rebuilt. Champion and
 * silhouette exclude each other: UpdateSilhouette reads `champion`, so it runs after that has
 * changed.
 */
#include "stations/delivery/DockUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/Direction_h.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/save/DataLoader.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/world/InitialLayerHelper.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/DockCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/tutorial/TutorialElementUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "stations/parts/StationChampionPlace.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

// A null sprite clears the picture; a missing object or renderer is skipped.
void SetPicture(const engine::Ref<engine::GameObject>& go, const engine::Sprite* sprite) {
    if (auto* renderer = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->sprite = sprite;
}

// An empty name means no picture and is not looked up.
const engine::Sprite* Picture(const std::string& name) {
    return name.empty() ? nullptr : SpriteLoader::GetSpriteByName(name, true);
}

// The parts of a section that stand on the pier go onto its middle line,
// wherever the section lies and whichever way it faces.
void PutOnPier(DockSectionUI& section) {
    // A part at local x lands at section x plus mirror times x in the parent's space, and this
    // solves for a sum of 0. A mirrored section at -3 gives 3 / -1 = -3, and -3 + (-1 * -3) = 0;
    // an unmirrored one at 3 gives -3 as well. A zero scale is replaced by 1 to avoid dividing by
    // it.
    const float mirror = section.transform()->localScale().x;
    const float x = -section.transform()->localPosition().x / (mirror != 0.0f ? mirror : 1.0f);
    // Replaces only x, so the parts keep their height and depth. The value is in the section's own
    // space, so it fits parts whose parents add no x offset or scale of their own.
    auto move = [x](engine::GameObject* go) {
        if (!go) return;
        engine::Vec3 local = go->transform()->localPosition();
        local.x = x;
        go->transform()->SetLocalPosition(local);
    };
    if (section.pile) move(section.pile->gameObject());
    for (const auto* parts : {&section.baseSprites, &section.lastSprites})
        for (const auto& go : *parts) move(go.get());
    if (const StationWalkingPathHelper* path = section.path.get())
        for (const auto* points : {&path->walkingToPath, &path->walkingAwayPath, &path->walkingPastPath})
            for (const auto& point : *points) move(point.get());
    // The section's Init already set the sorting, but for the positions before the move, so the
    // pile and floor are sorted again.
    if (section.pile) section.pile->UpdateSortingLayer();
    for (const auto& go : section.baseSprites)
        if (auto* layer = go ? go->GetComponent<InitialLayerHelper>() : nullptr) layer->SetLayerForCurrentPosition();
}

} // namespace

void DockUI::Awake() {
    // SetChampion is overloaded, and the cast selects the version without arguments. OnDestroy
    // needs the same cast to remove the same handler.
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this, static_cast<void (DockUI::*)()>(&DockUI::SetChampion));
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &DockUI::OnGameObjectsInitialized);
}

void DockUI::OnDestroy() {
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this, static_cast<void (DockUI::*)()>(&DockUI::SetChampion));
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &DockUI::OnGameObjectsInitialized);
}

void DockUI::SetOrientation(Orientation orientation) {
    if (orientation != Orientation::R) return;
    for (const auto& panel : flippedPanel) {
        if (!panel) continue;
        // The offset is negated from its current value, so a second call with R would put the
        // panel back where it started.
        engine::Vec3 local = panel->transform()->localPosition();
        local.x = -local.x;
        panel->transform()->SetLocalPosition(local);
    }
}

void DockUI::Init(const std::array<std::string, 4>& sprites, int dockOrder, int amountShips) {
    Init(Picture(sprites[0]), Picture(sprites[1]), Picture(sprites[2]), Picture(sprites[3]), dockOrder, amountShips);
}

void DockUI::Init(const engine::Sprite* top, const engine::Sprite* topExtension, const engine::Sprite* tile,
                  const engine::Sprite* end, int dockOrder, int amountShips) {
    // Stored first, because the section layout and the champion lookup below both read it.
    dockOrd = dockOrder;
    RemoveOldObjects();
    // A dock built again lays out all its sections again.
    currentAmount = 0;
    lastPos = engine::Vec3::zero();
    path = tile;
    endingPath = end;
    SetPicture(start, top);
    SetPicture(left, topExtension);
    SetPicture(right, topExtension);
    // Outside a game (tests, tools) the layout follows the first world.
    SetDockForShipAmount(amountShips, DataLoader::instance ? GameData::CurrentWorldID() : 1);
    // Comes after the layout because dressing a champion binds its tap to section 1, which has to
    // exist by then.
    SetChampion();
}

void DockUI::RemoveOldObjects() {
    engine::Transform* parent = pathsPanel ? pathsPanel->transform() : transform();
    // The list is copied so that destroying children cannot disturb the loop.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children)
        // Without a panel of their own the sections sit beside the pier's parts.
        if (pathsPanel || child->gameObject()->GetComponent<DockSectionUI>())
            engine::Object::Destroy(child->gameObject());
    // Drops the references to the destroyed sections; until new ones are laid out, GetDockSection
    // logs an error and returns null.
    dockSections.clear();
}

void DockUI::SetDockForShipAmount(int amount, int worldID) {
    if (manuallyDefinedPositions) {
        for (int s = 1; s <= amount; ++s) {
            engine::Vec3 local;
            const int configured = static_cast<int>(positions.size());
            if (configured == 0) {
                LogHelper::LogError("Docks section positions not configured for dock " + std::to_string(dockOrd));
            } else if (s > configured) {
                LogHelper::LogError("Dock section position not configured for dock " + std::to_string(dockOrd) +
                                    " and docksection " + std::to_string(s) + ". Returning dynamic fallback");
                // Slots beyond the configured positions continue below the last one, 2 units
                // apart: with 3 positions, slot 5 sits 2 * (5 - 3) = 4 units lower than position
                // 3.
                const auto& last = positions.back();
                if (last) local = last->transform()->localPosition();
                local.y -= 2.0f * static_cast<float>(s - configured);
            } else if (const auto& at = positions[static_cast<size_t>(s - 1)]) {
                local = at->transform()->localPosition();
            }
            AddDockSection(local, s, worldID, nullptr, nullptr);
        }
        return;
    }

    if (staticPanel) staticPanel->SetActive(amount > 0);
    const float step = DockCatalog::GetVerticalDockDistance(worldID, dockOrd);
    if (endingPath && endingPathObject) {
        engine::Object::Destroy(endingPathObject.get());
        endingPathObject = nullptr;
    }
    // With nothing laid out yet, sections left in the scene are cleared so that new ones do not
    // stand on top of them.
    if (currentAmount == 0) RemoveOldObjects();
    // Starts after the sections already there: growing from 4 to 6 adds slots 5 and 6 below slot
    // 4. A smaller amount adds and removes nothing.
    for (int s = currentAmount + 1; s <= amount; ++s) {
        // Odd slots go right and even ones left, each one step further along. With start_y 0 and a
        // step of -3, slots 1, 2 and 3 get y 0, -3 and -6.
        const engine::Vec3 local = s == 1       ? engine::Vec3{x_right, start_y, 0.0f}
                                   : s % 2 == 0 ? engine::Vec3{x_left, lastPos.y + step, 0.0f}
                                                : engine::Vec3{x_right, lastPos.y + step, 0.0f};
        if (s >= firstBoothWithPath) {
            // AddDockSection files the section under its slot number and lets its Init set the
            // facing. PutOnPier needs both that facing and the final position, so it comes after.
            AddDockSection(local, s, worldID, path, endingPath);
            if (DockSectionUI* section = dockSections[s].get()) PutOnPier(*section);
        }
        // Moves on even for a slot below firstBoothWithPath, which gets no section, so the later
        // berths keep their places.
        lastPos = local;
    }
    currentAmount = std::max(currentAmount, amount);
}

void DockUI::AddDockSection(engine::Vec3 local, int shipOrd, int worldID, const engine::Sprite* unlocked,
                            const engine::Sprite* end) {
    engine::Transform* parent = pathsPanel ? pathsPanel->transform() : transform();
    engine::GameObject* go = nullptr;
    if (!dockComponentPrefab.empty() && engine::Resources::HasTemplate(dockComponentPrefab))
        go = engine::Resources::Instantiate(dockComponentPrefab, {}, parent);
    if (!go) {
        // Without a template a section is a bare berth with a badge.
        go = engine::GameObject::Create("DockSection", parent);
        auto* bare = go->AddComponent<DockSectionUI>();
        // The berth itself is the station point, so GetShipPos still returns its position.
        bare->stationPositionPoint = go;
        bare->levelButton = engine::GameObject::Create("LevelButton", go->transform())->AddComponent<LevelButtonUI>();
    }
    go->SetName("DockSection_" + std::to_string(dockOrd) + "_" + std::to_string(shipOrd));
    // Set before the section's Init, which derives draw layers from where the section stands.
    go->transform()->SetLocalPosition(local);
    auto* section = go->GetComponent<DockSectionUI>();
    if (!section) section = go->AddComponent<DockSectionUI>();
    dockSections[shipOrd] = section;
    section->Init(DockCatalog::GetDockSectionOrientation(worldID, dockOrd, shipOrd), dockOrd, shipOrd, unlocked, end);
    if (dockOrd == 1 && shipOrd == 1 && engine::Resources::HasTemplate("TutorialArrowSpritePrefab")) {
        // Hangs on the section itself, so switching the section's panels does not affect it.
        // Unlike the arrow for the second berth, it does not depend on the world.
        if (engine::GameObject* arrow =
                engine::Resources::Instantiate("TutorialArrowSpritePrefab", {}, go->transform())) {
            arrow->transform()->SetLocalPosition({3.65f, 4.0f, 0.0f});
            if (auto* element = arrow->GetComponent<TutorialElementUI>())
                element->type = TutorialCatalog::TutorialElementType::Ship1LevelPanel;
            if (auto* group = arrow->GetComponent<engine::SortingGroup>()) group->sortingOrder = 10;
        }
    }
}

DockSectionUI* DockUI::GetDockSection(int ord) const {
    // An entry whose reference is empty counts as missing.
    if (const auto* section = dockSections.Find(ord); section && *section) return section->get();
    const std::string message =
        "DockUI " + std::to_string(dockOrd) + ": docksection not found for shipOrd: " + std::to_string(ord);
    if (const auto* first = dockSections.Find(1); first && *first) {
        LogHelper::LogError(message + " returning fallback ord: 1");
        return first->get();
    }
    LogHelper::LogError(message + " returning null");
    return nullptr;
}

// Through the lookup's fallback a missing slot gets the position of slot 1, and the origin if that
// is missing too.
engine::Vec3 DockUI::GetShipPos(int ord) const {
    const DockSectionUI* section = GetDockSection(ord);
    return section ? section->GetStationPosition() : engine::Vec3::zero();
}

void DockUI::SetChampion() {
    if (!DataLoader::instance) return;
    const auto& docks = GameData::Docks();
    const auto dock = docks.find(dockOrd);
    // A dock without saved data counts as having champion ID 0.
    if (!StationChampionPlace::Show(*this, dock != docks.end() ? dock->second.AssignedChampionID : 0,
                                    StationChampionPlace::Redress::ForAnotherChampion)) {
        // RemoveChampion refreshes the silhouette itself, hence the early return.
        RemoveChampion();
        return;
    }
    UpdateSilhouette();
}

void DockUI::SetChampion(const CharacterOutfitModel& outfit) {
    // When dressing fails, the tap action is left alone. The last argument is true for odd docks
    // and false for even ones.
    if (!StationChampionPlace::Dress(champion, *this, championPoint, outfit, dockOrd % 2 != 0)) return;
    if (champion->button)
        if (DockSectionUI* first = GetDockSection(1))
            champion->button->SetClickFunction(engine::Bind(first, &DockSectionUI::OpenWindow), true);
}

void DockUI::RemoveChampion() {
    // The silhouette depends on `champion`, so it is refreshed only once the champion has been
    // returned.
    StationChampionPlace::Return(champion, visuallyAssignedChampionID);
    UpdateSilhouette();
}

void DockUI::UpdateSilhouette() {
    if (!silhouette || !WorldObjects::instance) return;
    const DeliveryHandler* first = WorldObjects::instance->GetDeliveryShipHandler(dockOrd, 1, false);
    // Without a handler or world objects the silhouette stays as it is; the case below hides it.
    if (!first) return;
    const DeliveryModel* data = first->Data();
    // Slot 1 speaks for the whole dock: while it is locked, no silhouette invites a champion,
    // whatever the other slots are.
    if (!data || !data->Unlocked || !ProgressLockCatalog::CanShowSilhouette()) {
        silhouette->SetActive(false);
        return;
    }
    const bool empty = !champion;
    silhouette->SetActive(empty);
    silhouette->SetGlowActive(empty);
}

// UpdateSilhouette does nothing until slot 1 has a handler, so the silhouette is brought up to
// date again once the game objects are initialized.
void DockUI::OnGameObjectsInitialized() {
    if (silhouette)
        if (DockSectionUI* first = GetDockSection(1)) silhouette->Init(engine::Bind(first, &DockSectionUI::OpenWindow));
    UpdateSilhouette();
}

} // namespace vellora
