#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"
#include "stations/LevelButtonUI.h"

namespace vellora {

// One berth of a dock: the slot's level badge and the point where its ship
// or producer stands. The pile, paths and lock panels come with the dock views.
class DockSectionUI : public engine::Component {
public:
    int dockOrd = 0;
    int shipOrd = 0;
    engine::Ref<LevelButtonUI> levelButton;
    // Where the slot's ship or producer stands.
    engine::Ref<engine::GameObject> stationPositionPoint;
    // The badge has been set up from the slot's handler.
    bool levelButtonInitialized = false;

    void Init(int dockOrd, int shipOrd) {
        this->dockOrd = dockOrd;
        this->shipOrd = shipOrd;
    }

    // Sets the badge up from the slot's delivery handler; nothing when the
    // slot has none.
    void InitLevelButton();

    // World position of the station point, the origin without one.
    engine::Vec3 GetStationPosition() const;
};

} // namespace vellora
