#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "production/StationType.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

// One station in the management overview: its title and colour, its lock
// (stars or coins), goods and coins per second, whether it runs by itself,
// the champion and ad boost chips, and a go-to button that closes the
// overview and glides the camera to the station. The per-second values are
// raw unless the overview's switches include the boosts.
//
// Its template is built by content/windows/ManagementPrefab.cpp.
class ManagementElementUI : public engine::Component {
public:
    enum class State { Unlocked = 0, NotUnlocked = 1, StarLocked = 2 };

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> mainBackground;
    engine::Ref<engine::RectTransform> packagesPanel;
    engine::Ref<engine::Text> packagesText;
    engine::Ref<engine::RectTransform> coinsPanel;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::RectTransform> amountUnlockedPanel;
    engine::Ref<engine::Text> amountUnlockedText;
    engine::Ref<engine::Image> gotoButtonIcon;
    engine::Ref<engine::Button> gotoButton;
    engine::Ref<engine::Image> championBoostBackground;
    engine::Ref<engine::Image> championBoostIcon;
    engine::Ref<engine::Text> championBoostText;
    engine::Ref<engine::Image> adBoostBackground;
    engine::Ref<engine::Image> adBoostIcon;
    engine::Ref<engine::Text> adBoostText;
    engine::Ref<engine::RectTransform> notAutomatedPanel;
    engine::Ref<engine::GameObject> automateIcon;
    engine::Ref<engine::RectTransform> topPanel;
    engine::Ref<engine::RectTransform> midPanel;
    engine::Ref<engine::RectTransform> bottomPanel;
    engine::Ref<engine::GameObject> lockedPanel;
    engine::Ref<engine::GameObject> starLockedSubPanel;
    engine::Ref<engine::Text> starsToUnlockText;
    engine::Ref<engine::GameObject> coinLockedSubPanel;
    engine::Ref<engine::Text> unlockPriceText;

    std::optional<StationType> stationType;
    std::optional<State> state;
    int dockOrd = 0; // 0 for the export station

    // State, lock panels, base look and values, in this order.
    void Init(StationType type, int dock);
    void SetState();
    void UpdateStateUI();
    void UpdateBaseUI();
    void UpdateDynamicUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A station of its own: a type and, but for the export, a dock.
    bool HasStation() const;
    void GoTo();
    void CompactCarrierLayout();
};

} // namespace vellora
