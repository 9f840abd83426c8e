#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "stations/window/StationWindow.h"

namespace vellora {
class ExportHandler;
class StationPerformanceElementUI;

// The window of the export station, whose ship sells the goods of every
// dock: coins and goods per shipment and per second, the shipment time, the
// champion boost, the level-up and the manager.
//
//   ExportWindow::instance->Open();
class ExportWindow : public StationWindow, public engine::SingleInstance<ExportWindow> {
public:
    engine::Ref<ExportHandler> Handler;
    engine::Ref<StationPerformanceElementUI> cashPerShipmentElement;
    engine::Ref<StationPerformanceElementUI> cashPerSecElement;
    engine::Ref<StationPerformanceElementUI> amountPerShipmentElement;
    engine::Ref<StationPerformanceElementUI> amountPerSecElement;
    engine::Ref<StationPerformanceElementUI> shipmentTimeElement;
    engine::Ref<StationPerformanceElementUI> champBoostElement;

    // The registered export station; without one it logs and stays closed.
    void Open() override;
    void Open(ExportHandler* handler);

    void UpdateUI() override;
    void LevelUpClick(int levelToUpgrade);
    void UnlockManagerClick();
    void TriggerLevelUpRewardAnimation();

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
