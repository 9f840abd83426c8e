#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"
#include "production/Orientation.h"
#include "stations/delivery/DeliveryLockedState.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/PileUI.h"
#include "stations/carrier/StationWalkingPathHelper.h"

namespace vellora {
namespace engine {
class Sprite;
}

// One berth of a dock: the slot's level badge, its dock pile, the carriers'
// walk points on the pier beside it, the panels showing the slot open, next
// to be opened or hidden, and the point where its ship or producer stands.
// The template is laid out for a berth right of the pier; a left one is
// mirrored, its texts and icons (`notFlipped`) turned back.
//
// Its template is built by content/stations/DockPrefabs.cpp.
class DockSectionUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> viewFocusPoint;
    std::vector<engine::Ref<engine::GameObject>> baseSprites;
    std::vector<engine::Ref<engine::GameObject>> notFlipped;
    std::vector<engine::Ref<engine::GameObject>> lastSprites;
    engine::Ref<engine::GameObject> lockedNextPanel;
    engine::Ref<engine::GameObject> unlockedPanel;
    engine::Ref<engine::GameObject> lastPanel;
    // Where the slot's ship or producer stands.
    engine::Ref<engine::GameObject> stationPositionPoint;
    DeliveryLockedState currentLockedState = DeliveryLockedState::none;
    engine::Ref<StationWalkingPathHelper> path;
    engine::Ref<LevelButtonUI> levelButton;
    engine::Ref<PileUI> pile;
    int dockOrd = 0;
    int shipOrd = 0;
    // The badge has been set up from the slot's handler.
    bool levelButtonInitialized = false;

    // The pile's boxes and label, the floor and end pictures (either may be
    // null: a manual layout has none), the facing, the draw orders and the
    // tutorial arrow of world 1's second berth.
    void Init(Orientation orientation, int dockOrd, int shipOrd, const engine::Sprite* unlockedSprite,
              const engine::Sprite* lockedSprite);
    // R: scale (1, 1, 1); L: (-1, 1, 1) with the `notFlipped` parts turned
    // back; other values change nothing.
    void SetOrientation(Orientation orientation);
    // States 1 to 7 show their panels and badge; other values change nothing.
    void SetLockedState(DeliveryLockedState state);

    // Sets the badge up from the slot's delivery handler; nothing without one.
    void InitLevelButton();
    // The badge after a coin or progress change.
    void UpdateLevelButton();
    // The badge's and the silhouette's tap: the star message while the dock
    // needs more stars, else the slot's window.
    void OpenWindow();
    engine::Vec3 GetViewFocusPosition() const;
    // World position of the station point, the origin without one.
    engine::Vec3 GetStationPosition() const;
    void SetUnlocked(bool unlocked);

    // The section is the dock's last slot.
    bool IsLast() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
