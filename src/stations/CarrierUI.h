#pragma once
#include <array>
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "production/carrier/CarrierHandlerState.h"
#include "production/carrier/CarrierVariant.h"
#include "production/Orientation.h"
#include "stations/LevelButtonUI.h"
#include "stations/PileUI.h"
#include "stations/StateReporter.h"
#include "stations/StationWalkingPathHelper.h"

namespace vellora {

// The carrier building of a dock, the one receiver of the carrier handler's
// view calls for its three legs. So far it stands in for the carriers'
// animations: it keeps what it is told and answers each leg's states through
// that leg's reporter, shows the building's look of its visual level and
// sets its badge up; the pile (placed, hidden), champion and the walkers and
// boats come with the station views.
//
// The handler installs its report before the first state:
//   view->reportUIStateDone = engine::Bind(this, &CarrierHandler::ReportUIStateDone);
class CarrierUI : public engine::Component {
public:
    struct Call {
        CarrierHandlerState state;
        float timeToComplete;
        CarrierVariant carrierType;
        int shipOrd;
        bool operator==(const Call&) const = default;
    };

    // Scene values: the badge (arc 1 export leg, arc 2 factory leg, arc 3
    // delivery leg) and the delivery leg's walk points at the building.
    engine::Ref<LevelButtonUI> levelButton;
    engine::Ref<PileUI> pile; // the dock pile waiting at the building
    engine::Ref<StationWalkingPathHelper> pathDeliveryShips;
    // Where the factory leg loads (and the export leg, while the factory is locked).
    engine::Ref<StationWalkingPathHelper> pathFactory;
    // The building's picture, set to the look of the visual level, and the
    // size of the look at scale 1.
    engine::Ref<engine::SpriteRenderer> building;
    float buildingScale = 1.0f;

    // Called once for every state a leg played, when its animation is over.
    engine::Action<CarrierVariant> reportUIStateDone;

    Orientation orientation = Orientation::R;
    bool initialized = false;
    // Last state told per leg, by CarrierVariant.
    std::array<CarrierHandlerState, 3> currentStates{};
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    // Shows the look of the building's visual level and sets the badge up
    // from the handler: level, buy arrow, automate marker, three arcs.
    void Init();
    // The tap on the building and its badge: the info bar asks for stars
    // while the carrier needs more, else the carrier's window opens.
    void OnBuildingClick();
    // Shows the look of the carrier's visual level; nothing without the
    // handler on the object or the picture.
    void RefreshLook();

    // R or L turns the building; any other value is refused with a warning.
    void SetDirection(Orientation orientation);

    // Plays a leg's new state; `shipOrd` is the delivery ship the delivery leg
    // heads for or is at (0 for the other legs). Each call is reported once,
    // for its leg; a value that names no leg plays and reports nothing.
    void SetState(CarrierHandlerState handlerState, float timeToComplete, CarrierVariant carrierType, int shipOrd);

    // The reporter of a leg; null for a value that names none.
    StateReporter* Reports(CarrierVariant leg);
    // Every leg's mode at once.
    void SetReportMode(ViewReportMode mode);

    // Tells the handler the leg's current animation is over.
    void ReportStateDone(CarrierVariant carrierType) { reportUIStateDone(carrierType); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitLevelButton();

    std::array<StateReporter, 3> legReports_{
        StateReporter{this, [this] { ReportStateDone(CarrierVariant::Delivery); }},
        StateReporter{this, [this] { ReportStateDone(CarrierVariant::Factory); }},
        StateReporter{this, [this] { ReportStateDone(CarrierVariant::Export); }},
    };
};

} // namespace vellora
