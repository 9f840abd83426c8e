#pragma once
#include "engine/Vec3.h"
#include "engine/scene/Ref.h"
#include "stations/parts/PileUI.h"

namespace vellora {

class RisingNumbers;

// The export-order platform's goods pile of one ordered dock: the boxes, a
// percentage label, and a rope shown while a drone carries it off from its
// pickup point.
//
// Its template is built by content/stations/StationPrefabs.cpp.
class ExportOrderPileUI : public PileUI {
public:
    static constexpr float FillTime = 2.0f;

    // Scene values; each may be absent.
    engine::Ref<engine::GameObject> dronePickupPoint;
    engine::Ref<RisingNumbers> fillRateDisplay;
    engine::Ref<engine::GameObject> rope;
    float timer = 0.0f;

    // The label counts to the whole percent (rounded down); the boxes fill
    // over FillTime unless `instant`.
    void SetFillRate(float newFillRate, bool instant);
    // The label and the pile.
    void SetActive(bool active);
    // Only the label.
    void ShowFillRate(bool active);
    void RopeSetActive(bool active);
    // The pile's own position without a pickup point.
    engine::Vec3 DronePickupPosition() const;

    // The whole percent a rate shows.
    static int Percent(float rate);
};

} // namespace vellora
