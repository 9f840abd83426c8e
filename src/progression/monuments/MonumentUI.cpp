/*
 * Shows one monument on the island as a small state machine. Time and quest events call
 * UpdateTimed, which derives the state from the save, the locks and the server clock;
 * SetVisualState then switches lock, fog, timer and particles when that state changes. While a
 * stage runs, UpdateTimePanel refreshes the countdown on each such event. Coin changes touch only
 * the build-now badge, which depends on currentState, so the state has to be set before the badge
 * is updated.
 */
#include "progression/monuments/MonumentUI.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextMesh.h"
#include "production/locks/ProgressLockCatalog.h"
#include "progression/monuments/MonumentManager.h"
#include "progression/monuments/MonumentModel.h"
#include "progression/monuments/MonumentWindow.h"
#include "progression/quests/QuestManager.h"
#include "stations/parts/LockedPanelUI.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/layout/ObjectSwitcherHelper.h"

namespace vellora {

MonumentModel* MonumentUI::monument() const { return MonumentManager::Find(worldID, monumentOrd); }

// The handlers stay registered until OnDestroy rather than while the object is active: Hidden
// switches the game object off, and a later UpdateTimed has to switch it on again.
void MonumentUI::Awake() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &MonumentUI::UpdateTimed);
    QuestManager::OnQuestCreatedEvent.Add(this, &MonumentUI::UpdateTimed);
    QuestManager::OnQuestRemovedEvent.Add(this, &MonumentUI::UpdateTimed);
    CurrencyManager::OnCoinsChangedEvent.Add(this, &MonumentUI::UpdateBuildPanel);
}

// Has to mirror Awake pair by pair, or an event would keep a handler of a destroyed object.
void MonumentUI::OnDestroy() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &MonumentUI::UpdateTimed);
    QuestManager::OnQuestCreatedEvent.Remove(this, &MonumentUI::UpdateTimed);
    QuestManager::OnQuestRemovedEvent.Remove(this, &MonumentUI::UpdateTimed);
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &MonumentUI::UpdateBuildPanel);
}

void MonumentUI::Init(int world, int ord) {
    // The ids come first because monument() looks the record up by them. The badge is updated once
    // more at the end, since SetVisualState returns early when the state has not changed.
    worldID = world;
    monumentOrd = ord;
    UpdateBuildingStage();
    UpdateTimed();
    UpdateBuildPanel();
}

void MonumentUI::UpdateTimed() {
    const MonumentModel* m = monument();
    // Hidden holds without a record or before monuments may be shown. The locks come next, and a
    // running stage counts as InProgress only while the server time is fresh; offline it falls
    // back to Idle.
    State state = State::Hidden;
    if (m && ProgressLockCatalog::CanShowMonument()) {
        if (GameData::TotalStars() < m->StarsNeededForUnlock() || !m->EnoughQuestsForMonumentUnlock())
            state = State::Locked;
        else state = m->InProgress && ServerTimeManager::IsOnline() ? State::InProgress : State::Idle;
    }
    SetVisualState(state);
    // Needed although SetVisualState also calls it: with the state unchanged that call returns
    // early, and the countdown would stand still.
    if (state == State::InProgress) UpdateTimePanel();
}

void MonumentUI::SetVisualState(State newState) {
    // Locked again for another reason (the stars came, the quests not yet) shows the other lock.
    if (newState == currentState && !(newState == State::Locked && LockedByStars() != lockedByStars_)) return;
    auto showTimer = [this](bool on) {
        if (timerPanel) timerPanel->SetActive(on);
    };
    // In each case currentState is set before UpdateBuildPanel, which reads it to decide on the
    // badge.
    switch (newState) {
    case State::None:
    case State::Idle:
        gameObject()->SetActive(true);
        showTimer(false);
        LockOff();
        DoneMarker(false);
        currentState = newState;
        BuildParticles(0);
        UpdateBuildPanel();
        Fog(false);
        break;
    case State::Locked: {
        DoneMarker(false);
        gameObject()->SetActive(true);
        showTimer(false);
        const MonumentModel* m = monument();
        const int stars = m ? m->StarsNeededForUnlock() : 0;
        // Remembered so that the check at the top can tell a star lock from a quest lock next
        // time.
        lockedByStars_ = LockedByStars();
        if (lockedPanel) {
            if (lockedByStars_) lockedPanel->InitTypeStars(stars, LockedPanelUI::State::locked);
            else lockedPanel->InitTypeProgress();
        }
        Fog(true);
        currentState = newState;
        BuildParticles(0);
        UpdateBuildPanel();
        break;
    }
    case State::Hidden:
        DoneMarker(false);
        LockOff();
        Fog(false);
        gameObject()->SetActive(false);
        currentState = newState;
        BuildParticles(0);
        UpdateBuildPanel();
        break;
    case State::InProgress:
        gameObject()->SetActive(true);
        LockOff();
        // Sets the timer, done marker and particles for both a running and a due stage, so this
        // case leaves them alone.
        UpdateTimePanel();
        currentState = newState;
        UpdateBuildPanel();
        Fog(false);
        break;
    }
}

void MonumentUI::UpdateTimePanel() {
    const MonumentModel* m = monument();
    if (!m) return;
    if (m->BuildCompleteIn() < engine::TimeSpan{}) {
        DoneMarker(true);
        if (timerPanel) timerPanel->SetActive(false);
        BuildParticles(0);
        // The finished stage shows before it is claimed.
        VisualLevels(m->CurrentStage + 1);
        return;
    }
    if (timerText) timerText->text = m->BuildCompleteInString();
    if (timerPanel) timerPanel->SetActive(true);
    DoneMarker(false);
    // The stage being built is CurrentStage + 1: with 2 stages finished, level 3 plays entry 2.
    BuildParticles(m->CurrentStage + 1);
}

void MonumentUI::UpdateBuildPanel() {
    if (!buildNowPanel) return;
    const MonumentModel* m = monument();
    // The badge needs an idle monument, a stage left to build and enough coins for it.
    buildNowPanel->SetBool("active", m && currentState == State::Idle && m->CurrentStage != m->MaxStage &&
                                         CurrencyManager::CanBuyWithCoins(m->UpgradeCost()));
}

// Shows claimed stages only. The window calls this on closing, so that a stage claimed inside it
// appears on the island.
void MonumentUI::UpdateBuildingStage() {
    if (const MonumentModel* m = monument()) VisualLevels(m->CurrentStage);
}

void MonumentUI::OnBuildingClick() {
    MonumentModel* m = monument();
    if (!m) return;
    if (currentState != State::Locked) {
        if (MonumentWindow::instance) MonumentWindow::instance->Open(*m);
        return;
    }
    if (!PopUpInfoBarManager::instance) return;
    // Stars are checked before quests, in the same order as the lock panel, so the message matches
    // the lock shown.
    if (GameData::TotalStars() < m->StarsNeededForUnlock())
        PopUpInfoBarManager::instance->InitStars(m->StarsNeededForUnlock());
    else PopUpInfoBarManager::instance->InitQuests(m->QuestsNeededForUnlock());
}

engine::Vec3 MonumentUI::GetViewFocusPosition() const {
    return viewFocusPoint ? viewFocusPoint->transform()->position() : transform()->position();
}

bool MonumentUI::LockedByStars() const {
    const MonumentModel* m = monument();
    return m && GameData::TotalStars() < m->StarsNeededForUnlock();
}

void MonumentUI::DoneMarker(bool on) {
    if (donePanelAnimator) donePanelAnimator->SetBool("active", on);
    if (!doneParticles) return;
    // Runs on each time update of a due stage, so an effect that is already playing is left to run
    // on.
    if (!on) doneParticles->Stop();
    else if (!doneParticles->isPlaying()) doneParticles->Play();
}

void MonumentUI::LockOff() {
    if (lockedPanel) lockedPanel->DeactivateAllTypes();
}

void MonumentUI::Fog(bool show) {
    for (auto& cloud : fog)
        if (cloud) cloud->SetBool("show", show);
}

// Stops the other stages' effects first. Level 0 means none, and a level beyond the list plays
// nothing.
void MonumentUI::BuildParticles(int level) {
    for (auto& particles : buildParticles)
        if (particles) particles->Stop();
    if (level != 0 && level <= static_cast<int>(buildParticles.size()) && buildParticles[level - 1])
        buildParticles[level - 1]->Play();
}

void MonumentUI::VisualLevels(int level) {
    // The looks add up: level 2 shows indexes 0, 1 and 2. Too high a level stops at the last look.
    // The inner max keeps the upper bound at 0 for an empty list, as clamp requires bounds in
    // order.
    const int last = std::clamp(level, 0, std::max(0, static_cast<int>(visualLevels.size()) - 1));
    for (int i = 0; i < static_cast<int>(visualLevels.size()); ++i)
        if (visualLevels[i]) visualLevels[i]->SetActive(i <= last);
}

} // namespace vellora
