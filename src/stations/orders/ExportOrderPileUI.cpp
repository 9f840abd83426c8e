/*
 * Adds a percentage label, a rope and a pickup point to the basic pile. The label gets the rate as
 * a whole percent, while the boxes get the unrounded rate.
 */
#include "stations/orders/ExportOrderPileUI.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/RisingNumbers.h"

namespace vellora {

int ExportOrderPileUI::Percent(float rate) {
    // Written as a negation so that NaN also gives 0.
    if (!(rate > 0.0f)) return 0;
    // Rounding down means 0.999 shows 99, and 100 appears only for a full pile. Rates above 1 are
    // capped first.
    return static_cast<int>(std::floor(std::fmin(rate, 1.0f) * 100.0f));
}

void ExportOrderPileUI::SetFillRate(float newFillRate, bool instant) {
    if (RisingNumbers* label = fillRateDisplay.get())
        label->SetAmount(Percent(newFillRate), true, true, false, "", "%", true, false);
    PileUI::SetFillRate(newFillRate, instant ? 0.0f : FillTime, nullptr);
}

void ExportOrderPileUI::SetActive(bool active) {
    ShowFillRate(active);
    PileUI::SetActive(active);
}

void ExportOrderPileUI::ShowFillRate(bool active) {
    if (RisingNumbers* label = fillRateDisplay.get()) label->gameObject()->SetActive(active);
}

void ExportOrderPileUI::RopeSetActive(bool active) {
    if (engine::GameObject* r = rope.get()) r->SetActive(active);
}

// Both results are world positions, so they can serve directly as a drone's destination.
engine::Vec3 ExportOrderPileUI::DronePickupPosition() const {
    if (const engine::GameObject* point = dronePickupPoint.get()) return point->transform()->position();
    return transform()->position();
}

} // namespace vellora
