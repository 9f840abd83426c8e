#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "production/export/ExportHandlerState.h"
#include "stations/LevelButtonUI.h"
#include "stations/PileUI.h"
#include "stations/StateReporter.h"
#include "stations/StationWalkingPathHelper.h"

namespace vellora {

// The export harbour's view, on the export handler's object. So far it
// stands in for the export ship's animations: it keeps what it is told and
// answers each state through `reports`. Once the world's objects are built
// it puts the ship into Wait and reports that, which gives the handler its
// first ready flag. It brings the export ship to its berth, shows the
// building's look of the station's visual level and sets its badge up; the
// pile is placed (hidden); the champion and ship swap come with the station
// views.
//
// The handler installs its report in its Init, before the world is complete:
//   view->reportUIStateDone = engine::Bind(this, &ExportHandler::ReportUIStateDone);
class ExportUI : public engine::Component {
public:
    struct Call {
        ExportHandlerState state;
        float timeToComplete;
        bool operator==(const Call&) const = default;
    };

    // Scene values: the badge (one arc) and the export-leg walk points of
    // dock n at index n - 1.
    engine::Ref<LevelButtonUI> levelButton;
    engine::Ref<PileUI> pile; // goods waiting for the ship
    std::vector<engine::Ref<StationWalkingPathHelper>> paths;
    // Where the export ship lies while it waits.
    engine::Ref<engine::GameObject> shipBerth;
    // The building's picture and the size of its look at scale 1.
    engine::Ref<engine::SpriteRenderer> building;
    float buildingScale = 1.0f;

    // Called once for every state played, when its animation is over.
    engine::Action<> reportUIStateDone;
    StateReporter reports{this, [this] { ReportStateDone(); }};

    bool initialized = false;
    ExportHandlerState currentState = ExportHandlerState::Wait;
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    // Sets the badge up from the handler (level, buy arrow, one arc), brings
    // the registered export ship to its berth and shows the look.
    void Init();
    // The badge's tap: the export window opens.
    void OpenWindow();
    // Shows the look of the station's visual level; nothing without the picture.
    void RefreshLook();

    // The walk path of dock `dockOrder`'s export carrier. A dock without its
    // own logs an error and gets the first path, or null when there is none.
    StationWalkingPathHelper* Path(int dockOrder) const;

    // Plays the ship's new state; Wait is answered at once.
    void SetState(ExportHandlerState handlerState, float timeToComplete);

    // Tells the handler the current state's animation is over.
    void ReportStateDone() { reportUIStateDone(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The world is complete: the ship waits, and says so.
    void LateInit();
};

} // namespace vellora
