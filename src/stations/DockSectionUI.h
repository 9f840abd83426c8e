#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"
#include "stations/LevelButtonUI.h"
#include "stations/PileUI.h"
#include "stations/StationWalkingPathHelper.h"

namespace vellora {

// One berth of a dock: the slot's level badge, its dock pile, the carriers'
// walk points on the pier beside it and the point where its ship or
// producer stands. The lock panels come with the dock views.
class DockSectionUI : public engine::Component {
public:
    int dockOrd = 0;
    int shipOrd = 0;
    engine::Ref<LevelButtonUI> levelButton;
    engine::Ref<PileUI> pile;
    engine::Ref<StationWalkingPathHelper> path;
    // Where the slot's ship or producer stands.
    engine::Ref<engine::GameObject> stationPositionPoint;
    // The badge has been set up from the slot's handler.
    bool levelButtonInitialized = false;

    void Init(int dockOrd, int shipOrd) {
        this->dockOrd = dockOrd;
        this->shipOrd = shipOrd;
    }

    // Sets the badge up from the slot's delivery handler: its level, the
    // arrow when levels can be bought, one arc; nothing when the slot has none.
    void InitLevelButton();

    // The badge's tap: the info bar asks for stars while the dock needs
    // more, else the slot's window opens.
    void OpenWindow();

    // World position of the station point, the origin without one.
    engine::Vec3 GetStationPosition() const;
};

} // namespace vellora
