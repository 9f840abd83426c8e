#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "production/factory/FactoryHandlerState.h"
#include "production/Orientation.h"
#include "stations/LevelButtonUI.h"
#include "stations/StationWalkingPathHelper.h"

namespace vellora {

// The view of a factory building. The factory's handler never waits for it,
// so it reports nothing; so far it keeps what it is told. Piles, machines,
// lock, looks and the tap come with the station views.
class FactoryUI : public engine::Component {
public:
    // Scene values: the badge (one arc) and the factory leg's walk points.
    engine::Ref<LevelButtonUI> levelButton;
    engine::Ref<StationWalkingPathHelper> pathCarrier;

    Orientation orientation = Orientation::R;
    bool initialized = false;
    // Produce starts and Wait stops the machines.
    bool producing = false;
    int pileUpdates = 0;
    float lastPileTime = 0.0f;
    int visualUpgradeUpdates = 0;

    void Init() { initialized = true; }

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
