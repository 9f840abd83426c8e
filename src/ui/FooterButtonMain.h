#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "production/locks/FooterButtonType.h"

namespace vellora {

namespace engine {
class Text;
} // namespace engine
class FooterUI;
class LoadingBarFillHelper;

// The footer's home button. Selected, it shows how long the double income
// still runs (a bar out of ten hours, a second bar for what one more ad
// would add, and the time left), or a plain look before that feature is
// unlocked; unselected, a dimmed one. The bars follow the local tick while
// the button is enabled.
//
// Its template is built by content/hud/HudPrefabs.cpp.
class FooterButtonMain : public engine::Component {
public:
    // The colour of the time once the boost has run out after the free one was used.
    static constexpr engine::Color kExpiredColor = engine::Color::red();

    engine::Ref<engine::GameObject> panelEnabled;
    engine::Ref<engine::GameObject> panelEnabledPreAds;
    engine::Ref<engine::GameObject> panelDisabled;
    engine::Ref<LoadingBarFillHelper> adSlider;
    engine::Ref<LoadingBarFillHelper> adNextSlider;
    engine::Ref<engine::Text> adTimeText;
    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::Text> notificationAmount;
    const FooterButtonType type = FooterButtonType::main;
    engine::Ref<FooterUI> footerUI;
    // Whether it is the selected button.
    bool IsActive = false;

    // Stores the footer, selects the button and sets the count.
    void Init(FooterUI* footer, int amountNotifications);
    void SetActive(bool active);
    // The selected look for the unlock state of the double income.
    void UpdateEnabledState();
    // The bars and the time from the double income left.
    void UpdateAdSlider();
    void SetNotificationAmount(int amount);
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
