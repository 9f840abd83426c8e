#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "stations/window/StationWindow.h"

namespace vellora {
namespace engine {
class Text;
} // namespace engine
class DeliveryHandler;
class DeliveryShipAddonCanvasAnimationUI;
class StationPerformanceElementUI;

// The window of one delivery slot (a ship, mine or pump): its output, cycle
// time and champion boost, the level-up, the manager and, while the slot is
// locked, its unlock.
//
//   DeliveryWindow::instance->Open(dockOrd, shipOrd);
class DeliveryWindow : public StationWindow, public engine::SingleInstance<DeliveryWindow> {
public:
    // The slot shown; the tutorial reads which slot is open.
    engine::Ref<DeliveryHandler> Handler;
    engine::Ref<engine::Text> dockOrdText;
    engine::Ref<engine::Text> idText;
    engine::Ref<StationPerformanceElementUI> amountPerSecElement;
    engine::Ref<StationPerformanceElementUI> deliveryTimeElement;
    engine::Ref<StationPerformanceElementUI> amountPerDeliveryElement;
    engine::Ref<StationPerformanceElementUI> champBoostElement;
    engine::Ref<engine::GameObject> lockedOverlay;
    std::vector<engine::Ref<DeliveryShipAddonCanvasAnimationUI>> addonAnimation;

    static constexpr const char* OpenWithoutHandlerMessage = "Not working! Open Window with Delivery Ship Handler";

    // The slot's registered handler; a slot without one logs and stays closed.
    void Open(int dockOrd, int shipOrd);
    void Open(DeliveryHandler* handler);
    // Needs a slot: only logs.
    void Open() override;

    void UpdateUI() override;
    void LevelUpClick(int levelToUpgrade);
    void UnlockManagerClick();
    void UnlockShipClick();
    void TriggerLevelUpRewardAnimation();
    void TriggerAddonAnimation();
    // The next milestone of the slot's stored level gives it a new look.
    bool HasVisualImprovement() const;

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
