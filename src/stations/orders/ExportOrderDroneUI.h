#pragma once
#include "engine/Action.h"
#include "engine/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {

class BasicDroneMovementHandler;

// One drone of the export-order platform: its mover, and the panel that
// carries a pile in flight.
//
// Its template is built by content/stations/StationPrefabs.cpp.
class ExportOrderDroneUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> PilesPanel;

    BasicDroneMovementHandler* movement() const;

    // With acceleration.
    void StartMovingTo(engine::Vec3 destination, float duration, engine::Action<> arrived);
    void StartLoading(float duration, engine::Action<> arrived);
    void Reset(engine::Vec3 position);
};

} // namespace vellora
