#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "stations/window/StationWindow.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class DeliveryShipAddonCanvasAnimationUI;
class FactoryHandler;
class StationPerformanceElementUI;

// The window of one dock's factory: coins and goods per cycle and per
// second, cycle time, champion boost, the level-up, and the product stages:
// the current product with its price, the next one with its price and the
// cost of expanding to it. Buying stage 1 unlocks the factory; a factory
// always runs by itself.
//
//   FactoryWindow::instance->Open(dockOrd);
class FactoryWindow : public StationWindow, public engine::SingleInstance<FactoryWindow> {
public:
    engine::Ref<FactoryHandler> Handler;
    engine::Ref<engine::Text> titleText;
    engine::Ref<StationPerformanceElementUI> cashPerProductionElement;
    engine::Ref<StationPerformanceElementUI> cashPerSecElement;
    engine::Ref<StationPerformanceElementUI> amountPerProductionElement;
    engine::Ref<StationPerformanceElementUI> amountPerSecElement;
    engine::Ref<StationPerformanceElementUI> productionTimeElement;
    engine::Ref<StationPerformanceElementUI> champBoostElement;
    engine::Ref<engine::Text> currentProductName;
    engine::Ref<engine::Text> currentProductCoins;
    engine::Ref<engine::Image> currentProductIcon;
    engine::Ref<engine::GameObject> nextProductPanel;
    engine::Ref<engine::Text> nextProductName;
    engine::Ref<engine::Text> nextProductCoins;
    engine::Ref<engine::Image> nextProductIcon;
    engine::Ref<engine::Button> expandButton;
    engine::Ref<engine::Text> nextStageCost;
    engine::Ref<engine::Button> expandAtMaxButton;
    engine::Ref<engine::GameObject> lockedOverlay;
    std::vector<engine::Ref<DeliveryShipAddonCanvasAnimationUI>> addonAnimation;

    static constexpr const char* OpenWithoutHandlerMessage = "Not working! Open Window with Factory Handler";

    // The dock's registered factory; a dock without one logs and stays closed.
    void Open(int dockOrd);
    void Open(FactoryHandler* handler);
    // Needs a factory: only logs.
    void Open() override;

    void UpdateUI() override;
    void UpdateUpgradeButton(double upgradeCost, int levelToUpgrade);
    void UpdateExpandPanel();
    // A factory runs by itself: always automated.
    void UpdateAutomateButton();
    void UpdateCollectibleCard();
    void LevelUpClick(int levelToUpgrade);
    // Buys the next product stage, the first one unlocking the factory.
    void StageUpClick(double price);
    void MaxStageClick();
    void TriggerLevelUpRewardAnimation();
    // Presents the product of the next stage.
    void TriggerAddonAnimation();

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    // The unlock cost as it stands at the tap.
    void StageUpAtCurrentCost();
};

} // namespace vellora
