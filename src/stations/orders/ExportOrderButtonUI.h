#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

// The HUD button of the export orders: locked, the next offers in a time,
// new offers (a bouncing notification), an order in progress with its fill,
// in delivery with the drones' trip, or the reward to claim. It opens the
// order window. Hidden at start and after a world switch; live from the next
// idle-income hand-out; neutral after a pause until then.
//
// Its template is built by content/hud/HudPrefabs.cpp.
class ExportOrderButtonUI : public engine::Component {
public:
    bool allow = false;
    // Scene values; each may be absent.
    engine::Ref<engine::Image> fillIndicator;
    engine::Ref<engine::Image> fillTransport;
    engine::Ref<engine::Text> newInText;
    engine::Ref<engine::GameObject> checkIcon;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> notificationIcon;
    engine::Ref<engine::Animator> notificationAnimator;
    engine::Ref<engine::GameObject> fillPanel;
    engine::Ref<engine::GameObject> newInPanel;
    engine::Ref<engine::GameObject> buttonActive;
    engine::Ref<engine::GameObject> buttonInactive;
    engine::Ref<engine::GameObject> buttonReady;
    engine::Ref<engine::GameObject> buttonClaim;
    bool processTransportFill = false;

    void UpdateUI();
    void Allow();
    void Disallow();
    void Neutral();
    void OnClick();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Look { Inactive, Active, Ready, Claim };
    void SetLook(Look look);
    void ClearContent();
    void ShowButton();
    void SetText(const char* text);
};

} // namespace vellora
