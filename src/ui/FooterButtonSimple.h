#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "production/locks/FooterButtonLockedState.h"
#include "production/locks/FooterButtonType.h"

namespace vellora {

namespace engine {
class Animator;
class Text;
} // namespace engine
class FooterUI;

// One of the footer's four plain buttons (shop, cards, islands, battle): its
// type's icon and title, the selected or unselected look, the lock or
// unlockable overlay, the free and new badges and the notification count.
// Every tap goes to FooterUI::OnButtonClick; a locked button wiggles first.
//
//   button->Init(FooterButtonType::map, FooterButtonLockedState::locked, footer, false, 0, false, false);
//
// Its template is built by content/hud/HudPrefabs.cpp.
class FooterButtonSimple : public engine::Component {
public:
    using LockedState = FooterButtonLockedState;
    using ButtonType = FooterButtonType;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> buttonEnabled;
    engine::Ref<engine::GameObject> buttonDisabled;
    engine::Ref<engine::GameObject> lockedPanel;
    engine::Ref<engine::Animator> lockAnimator;
    engine::Ref<engine::GameObject> unlockablePanel;
    engine::Ref<engine::GameObject> shopPanel;
    engine::Ref<engine::Animator> shopAnimator;
    engine::Ref<engine::GameObject> collectiblesPanel;
    engine::Ref<engine::Animator> collectiblesAnimator;
    engine::Ref<engine::GameObject> mapPanel;
    engine::Ref<engine::Animator> mapAnimator;
    engine::Ref<engine::GameObject> battlePanel;
    engine::Ref<engine::Animator> battleAnimator;
    ButtonType currentType = ButtonType::none;
    LockedState currentLockedState = LockedState::none;
    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::Text> notificationAmount;
    engine::Ref<engine::GameObject> freeBadgeObject;
    engine::Ref<engine::GameObject> newBadgeObject;
    engine::Ref<FooterUI> footerUI;
    engine::Ref<engine::Animator> currentAnimator;

    void Init(ButtonType type, LockedState lockedState, FooterUI* footer, bool enabled, int amountNotifications,
              bool freeBadge, bool newBadge);
    // Shows only the type's icon panel and its title; the same type again does nothing.
    void SetType(ButtonType type);
    // Selected (true) or not.
    void SetActive(bool active);
    // The lock look; none or the state shown already change nothing.
    void SetLockedState(LockedState state);
    void UpdateState(LockedState state) { SetLockedState(state); }
    void SetNotificationAmount(int amount);
    void FreeBadgeSetActive(bool active);
    void NewBadgeSetActive(bool active);
    void OnClick();
    // The icon beckons, only while the button is not selected.
    void HighlightIcon();

    // The title of each type; empty for none and main.
    static std::string TitleFor(ButtonType type);
};

} // namespace vellora
