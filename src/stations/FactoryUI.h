#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "production/factory/FactoryHandlerState.h"
#include "production/Orientation.h"
#include "stations/LevelButtonUI.h"
#include "stations/PileUI.h"
#include "stations/StationWalkingPathHelper.h"

namespace vellora {

// The view of a factory building. The factory's handler never waits for it,
// so it reports nothing; so far it keeps what it is told and sets its badge
// up. Its piles are placed (hidden); machines, lock and looks come with the
// station views.
class FactoryUI : public engine::Component {
public:
    // Scene values: the badge (one arc) and the factory leg's walk points.
    engine::Ref<LevelButtonUI> levelButton;
    engine::Ref<PileUI> pileInput;  // goods waiting to be processed
    engine::Ref<PileUI> pileOutput; // products waiting for the export leg
    engine::Ref<StationWalkingPathHelper> pathCarrier;
    // Where the export leg loads the products.
    engine::Ref<StationWalkingPathHelper> pathExport;

    Orientation orientation = Orientation::R;
    bool initialized = false;
    // Produce starts and Wait stops the machines.
    bool producing = false;
    int pileUpdates = 0;
    float lastPileTime = 0.0f;
    int visualUpgradeUpdates = 0;

    // Sets the badge up from the handler: level, buy arrow, expand marker, one arc.
    void Init();
    // The tap on the building and its badge: the info bar asks for stars
    // while the factory needs more, else the factory's window opens.
    void OnBuildingClick();

    // R or L turns the factory; any other value is refused with an error.
    void SetDirection(Orientation orientation);

    // Produce starts and Wait stops the building's animations; other values do nothing.
    void SetProduceState(FactoryHandlerState newState);

    // Moves the piles to the model's amounts over the given seconds.
    void UpdatePile(float timeToComplete) {
        ++pileUpdates;
        lastPileTime = timeToComplete;
    }

    // Refreshes the stage extensions and level look from the model.
    void UpdateVisualUpgradeLevel(bool /*init*/, bool /*forceMaxStage*/) { ++visualUpgradeUpdates; }
};

} // namespace vellora
