/*
 * Drives one button that can take on any of several types, showing that type's icon panel and
 * remembering its animator. Init sets up the whole look, and the setters can later change single
 * parts. The type and lock setters remember what they last applied and skip a repeat. Taps are
 * passed on to the footer with the current type.
 */
#include "ui/FooterButtonSimple.h"

#include "engine/scene/Animator.h"
#include "engine/text/Text.h"
#include "ui/FooterUI.h"

namespace vellora {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

std::string FooterButtonSimple::TitleFor(ButtonType type) {
    switch (type) {
    case ButtonType::shop: return "Shop";
    case ButtonType::collectibles: return "Cards";
    case ButtonType::map: return "Islands";
    case ButtonType::battle: return "Battle";
    case ButtonType::none:
    case ButtonType::main: break;
    }
    return "";
}

void FooterButtonSimple::Init(ButtonType type, LockedState lockedState, FooterUI* footer, bool enabled,
                              int amountNotifications, bool freeBadge, bool newBadge) {
    // Has to come before SetActive, which sets the "enabled" flag on the animator chosen here.
    SetType(type);
    SetActive(enabled);
    SetLockedState(lockedState);
    SetNotificationAmount(amountNotifications);
    FreeBadgeSetActive(freeBadge);
    NewBadgeSetActive(newBadge);
    footerUI = footer;
}

void FooterButtonSimple::SetType(ButtonType type) {
    // The type starts as none, so a first call with none also returns here and leaves panels and
    // title as the template has them.
    if (type == currentType) return;
    Show(shopPanel, type == ButtonType::shop);
    Show(collectiblesPanel, type == ButtonType::collectibles);
    Show(mapPanel, type == ButtonType::map);
    Show(battlePanel, type == ButtonType::battle);
    switch (type) {
    case ButtonType::shop: currentAnimator = shopAnimator; break;
    case ButtonType::collectibles: currentAnimator = collectiblesAnimator; break;
    case ButtonType::map: currentAnimator = mapAnimator; break;
    case ButtonType::battle: currentAnimator = battleAnimator; break;
    case ButtonType::none:
    // These types have no icon, and with a null animator SetActive and HighlightIcon skip the
    // animation.
    case ButtonType::main: currentAnimator = nullptr; break;
    }
    if (title) title->text = TitleFor(type);
    currentType = type;
}

void FooterButtonSimple::SetActive(bool active) {
    if (currentAnimator) currentAnimator->SetBool("enabled", active);
    Show(buttonEnabled, active);
    Show(buttonDisabled, !active);
    // White in both states; the unselected title is only half transparent.
    if (title) title->color = engine::Color(1, 1, 1, active ? 1.0f : 0.5f);
}

void FooterButtonSimple::SetLockedState(LockedState state) {
    // Since none is ignored, it cannot be used to take an overlay away. A state other than none,
    // locked and unlockable hides both overlays.
    if (state == currentLockedState || state == LockedState::none) return;
    Show(lockedPanel, state == LockedState::locked);
    Show(unlockablePanel, state == LockedState::unlockable);
    currentLockedState = state;
}

void FooterButtonSimple::SetNotificationAmount(int amount) {
    FooterUI::WriteNotificationAmount(notificationObject.get(), notificationAmount.get(), amount);
}

void FooterButtonSimple::FreeBadgeSetActive(bool active) { Show(freeBadgeObject, active); }

void FooterButtonSimple::NewBadgeSetActive(bool active) { Show(newBadgeObject, active); }

void FooterButtonSimple::OnClick() {
    // The wiggle does not stop the tap: the footer still receives it and decides what a locked
    // button does.
    if (currentLockedState == LockedState::locked && lockAnimator) lockAnimator->SetTrigger("wiggle");
    if (footerUI) footerUI->OnButtonClick(currentType);
}

void FooterButtonSimple::HighlightIcon() {
    // The active unselected look is what marks the button as not selected, so without that object
    // there is no highlight either.
    if (!buttonDisabled || !buttonDisabled->activeSelf()) return;
    if (currentAnimator) currentAnimator->SetTrigger("highlight");
}

} // namespace vellora
