#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "stations/window/StationWindow.h"

namespace vellora {
namespace engine {
class Text;
} // namespace engine
class CarrierHandler;
class StationPerformanceElementUI;

// The window of one dock's carrier: goods per second and per trip, the dock
// leg's walking time, the champion boost, the level-up and the manager. A
// lock icon tells while the dock's factory, with which the further legs
// open, is still locked.
class CarrierWindow : public StationWindow, public engine::SingleInstance<CarrierWindow> {
public:
    engine::Ref<CarrierHandler> Handler;
    engine::Ref<engine::Text> titeText;
    engine::Ref<StationPerformanceElementUI> amountPerSecElement;
    engine::Ref<StationPerformanceElementUI> deliveryTimeElement;
    engine::Ref<StationPerformanceElementUI> amountPerDeliveryElement;
    engine::Ref<StationPerformanceElementUI> champBoostElement;
    engine::Ref<engine::GameObject> carrierLockIcon;

    static constexpr const char* OpenWithoutHandlerMessage = "Not working! Open Window with Carrier Handler";

    void Open(CarrierHandler* handler);
    // The dock's registered carrier; a dock without one logs and stays closed.
    void Open(int dockOrd);
    // Needs a carrier: only logs.
    void Open() override;

    void UpdateUI() override;
    void LevelUpClick(int levelToUpgrade);
    void UnlockManagerClick();
    void TriggerLevelUpRewardAnimation();
    void UpdateCarrierIcons();
    // Bound to the carrier icons of the template.
    void CarrierIconClick();
    // "CARRIER" alone until the second dock's carrier is within reach on the first island.
    static std::string Title(int currentWorld, int totalStars, int dockOrd);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    bool FactoryUnlocked() const;
};

} // namespace vellora
