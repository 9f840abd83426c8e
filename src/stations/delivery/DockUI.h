#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "engine/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "production/Orientation.h"
#include "stations/delivery/DockSectionUI.h"

namespace vellora {
namespace engine {
class Sprite;
}
class CharacterHandler;
class CharacterOutfitModel;
class SilhouetteUI;

// The pier of one dock with a berth (dock section) per delivery slot. It
// lays the sections out down the pier, slot 1 on the right, then
// alternating, or at configured positions; dresses the pier in the dock's
// pictures; shows the dock's champion standing on the pier head, or a
// glowing silhouette where one can be placed; and answers the world builder
// and the delivery views with the berths.
//
// Its template is built by content/stations/DockPrefabs.cpp.
class DockUI : public engine::Component {
public:
    int firstBoothWithPath = 1;
    engine::Ref<engine::GameObject> pathsPanel; // parent of the sections; the dock itself without one
    engine::Ref<engine::GameObject> staticPanel;
    const engine::Sprite* path = nullptr;       // the section floor of the automatic layout
    const engine::Sprite* endingPath = nullptr; // the pier's end there
    float x_right = 0.0f;
    float x_left = 0.0f;
    float start_y = 0.0f;
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> left, right;
    engine::Ref<engine::GameObject> championPoint;
    engine::Ref<SilhouetteUI> silhouette;
    std::vector<engine::Ref<engine::GameObject>> flippedPanel;
    bool manuallyDefinedPositions = false;
    std::vector<engine::Ref<engine::GameObject>> positions;
    engine::Ref<CharacterHandler> champion;
    int currentAmount = 0;
    engine::Ref<engine::GameObject> endingPathObject;
    engine::Vec3 lastPos;
    std::string dockComponentPrefab;
    int dockOrd = 0;
    engine::OrderedMap<int, engine::Ref<DockSectionUI>> dockSections;
    int visuallyAssignedChampionID = 0;

    // With R every flipped part's local x is negated; any other value changes nothing.
    void SetOrientation(Orientation orientation);

    // The dock's four pictures (top, top extension, tile, end), its sections
    // for `amountShips` slots and its champion.
    void Init(const std::array<std::string, 4>& sprites, int dockOrd, int amountShips);
    void Init(const engine::Sprite* top, const engine::Sprite* topExtension, const engine::Sprite* tile,
              const engine::Sprite* end, int dockOrd, int amountShips);

    // Lays out sections for `amount` slots: at the configured positions, or
    // down the pier, adding only those not laid out yet.
    void SetDockForShipAmount(int amount, int worldID);

    // The section of a slot. A missing one logs an error and gives section 1,
    // or null when there is no section 1 either.
    DockSectionUI* GetDockSection(int ord) const;
    // Where slot `ord`'s ship or producer is created.
    engine::Vec3 GetShipPos(int ord) const;

    // Shows the champion assigned to the dock, or none.
    void SetChampion();
    void SetChampion(const CharacterOutfitModel& outfit);
    void RemoveChampion();
    void RemoveOldObjects();
    void UpdateSilhouette();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddDockSection(engine::Vec3 local, int shipOrd, int worldID, const engine::Sprite* unlocked,
                        const engine::Sprite* end);
    void OnGameObjectsInitialized();
};

} // namespace vellora
