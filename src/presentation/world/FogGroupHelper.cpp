/*
 * Runs a fogged area through its three states: locked, unlockable and unlocked. SetLockedState is
 * where the state changes, and it sets the sign, the tap area and the clouds to match. A tap on a
 * locked fog tells the stars needed; on an unlockable one it clears the clouds and plays the
 * sign's animation, whose end reports back and unlocks the area.
 */
#include "presentation/world/FogGroupHelper.h"

#include "engine/Action.h"
#include "presentation/world/FogPrefabUI.h"
#include "production/locks/ProgressLockCatalog.h"
#include "stations/parts/LockedPanelUI.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {
using Sign = LockedPanelUI::State;
} // namespace

void FogGroupHelper::Init(LockedState lockedState, int stars) {
    if (usePanelInsteadOfArray) {
        // Emptied first, so a second Init does not list the same clouds twice.
        fog_animators.clear();
        if (fogAnimatorPanel)
            for (engine::Transform* child : fogAnimatorPanel->transform()->children())
                if (auto* cloud = child->gameObject()->GetComponent<FogPrefabUI>()) fog_animators.emplace_back(cloud);
    }
    starsNeededForUnlock = stars;
    if (lockedPanel) lockedPanel->InitTypeStars(stars);
    SetLockedState(lockedState);
    if (auto* button = GetComponent<ButtonHandler>())
        button->externClickFunction = engine::Bind(this, &FogGroupHelper::OnCloudClick);
}

void FogGroupHelper::SetLockedState(LockedState next) {
    // Locked is let through even when it is the current state, because its look also depends on
    // the tutorial check below, which may have changed since.
    if (next != LockedState::Locked && next == currentLockedState) return;
    // The stars suffice: the sign waits for its tap first.
    if (next == LockedState::Unlocked && currentLockedState == LockedState::Locked) next = LockedState::Unlockable;
    switch (next) {
    case LockedState::Unlocked:
        if (lockedPanel) lockedPanel->UpdateStateStars(Sign::unlocked);
        TapAreaSetActive(false);
        FogSetActive(false);
        break;
    case LockedState::Unlockable:
        if (lockedPanel) lockedPanel->UpdateStateStars(Sign::unlockable);
        TapAreaSetActive(true);
        FogSetActive(true);
        break;
    case LockedState::Locked:
        // Before the first battle the fog has no sign and takes no tap.
        if (ProgressLockCatalog::ViewModeTutorial()) {
            TapAreaSetActive(false);
            if (lockedPanel) lockedPanel->UpdateStateStars(Sign::none);
        } else {
            if (lockedPanel) lockedPanel->UpdateStateStars(Sign::locked);
            TapAreaSetActive(true);
        }
        FogSetActive(true);
        break;
    // Leaves without storing, so an unknown value never becomes the current state.
    default: return;
    }
    currentLockedState = next;
}

void FogGroupHelper::FogSetActive(bool active) {
    for (const auto& cloud : fog_animators)
        if (cloud) cloud->SetActive(active);
}

void FogGroupHelper::OnCloudClick() {
    switch (currentLockedState) {
    case LockedState::Locked:
        if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->InitStars(starsNeededForUnlock);
        break;
    case LockedState::Unlockable:
        // The clouds go at the tap, while the state stays Unlockable until the animation reports
        // its end.
        FogSetActive(false);
        // A fog without a sign has no animation to wait for.
        if (lockedPanel)
            lockedPanel->PlayUnlockAnimationStars(engine::Bind(this, &FogGroupHelper::ReportUnlockAnimationFinished));
        else ReportUnlockAnimationFinished();
        break;
    default: break;
    }
}

void FogGroupHelper::ReportUnlockAnimationFinished() { SetLockedState(LockedState::Unlocked); }

// Without a button on this object there is no tap area, and the call does nothing.
void FogGroupHelper::TapAreaSetActive(bool active) {
    if (auto* button = GetComponent<ButtonHandler>()) button->SetActive(active);
}

} // namespace vellora
