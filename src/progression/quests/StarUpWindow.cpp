/*
 * Runs the star-up as a sequence of three states. CheckCondition is the automatic way in, called
 * when a quest is removed and when the game objects are initialized. Open resets the state and
 * starts timed coroutines, one of which makes the window ready for taps; ButtonClick then acts by
 * the state it finds, first dropping the box and later calling QuestManager::StarUp.
 */
#include "progression/quests/StarUpWindow.h"

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/media/AudioManager.h"
#include "core/time/ServerTimeManager.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "progression/quests/QuestManager.h"
#include "services/LeaderboardManager.h"
#include "ui/RisingNumbers.h"
#include "ui/WindowManager.h"

namespace vellora {

namespace {
// The rank of the star count the star-up reaches.
int StarsAfterStarUp() { return GameData::TotalStars() + 1; }
} // namespace

void StarUpWindow::Awake() {
    // An instance that fails to claim the single place subscribes to nothing, so it never opens on
    // these events.
    if (!ClaimInstance(false, false)) return;
    QuestManager::OnQuestRemovedEvent.Add(this, &StarUpWindow::CheckCondition);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &StarUpWindow::CheckCondition);
}

void StarUpWindow::OnDestroy() {
    QuestManager::OnQuestRemovedEvent.Remove(this, &StarUpWindow::CheckCondition);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &StarUpWindow::CheckCondition);
}

void StarUpWindow::CheckCondition() {
    // Without the IsOpen test an event during the sequence would throw the state back to showStar
    // and start every timer a second time.
    if (!QuestManager::CanStarUp() || IsOpen()) return;
    // Closing comes before Open, otherwise this window would be among those closed.
    if (WindowManager::instance) WindowManager::instance->CloseAll();
    Open();
}

void StarUpWindow::Open() {
    currentState = State::showStar;
    if (tapToProceedPanel) tapToProceedPanel->SetActive(false);
    WindowBase::Open();
    AudioManager::PlayIn(AudioManager::Type::WelcomeBack, kWelcomeSoundDelay);
    if (leaderboardContentElement)
        leaderboardContentElement->SetActive(LeaderboardManager::CanShowStarRank() &&
                                             LeaderboardManager::BeatXStarRankConverted(StarsAfterStarUp()) > 0.0001 &&
                                             ServerTimeManager::IsOnline());
    // Clears the text of the previous opening until ShowLeaderboardIn fills it.
    if (leaderBoardText) leaderBoardText->SetAmount(0, false, false, false, "", "", false, false);
    if (!gameObject()->activeInHierarchy()) {
        LogHelper::LogError("[StarUpWindow] The window is not active: its timed steps cannot start.");
        return;
    }
    // Counted from the opening, the reward sound comes at 0.05 s, the leaderboard at 0.5 s, taps
    // count from 0.8 s and the hint appears at 1.8 s.
    StartCoroutine(ShowTapHintIn(kTapHintDelay));
    StartCoroutine(SetStateIn(State::showStarIdle, kIdleDelay));
    StartCoroutine(PlayRewardSoundIn(kRewardSoundDelay));
    StartCoroutine(ShowLeaderboardIn(kLeaderboardDelay));
}

void StarUpWindow::ButtonClick() {
    switch (currentState) {
    case State::showStar: break;
    case State::showStarIdle:
        if (mainAnimator) mainAnimator->SetTrigger("ShowBox");
        // The 0.5 s delay outlasts the 0.4 s fall in StarUpAnimationUI, so a tap during the fall
        // cannot star up yet.
        StartCoroutine(SetStateIn(State::showBox, kShowBoxDelay));
        AudioManager::PlayIn(AudioManager::Type::BoxDrop, kBoxDropSoundDelay);
        break;
    case State::showBox:
        // Asked again because the quests may have changed since the opening; if the answer is no,
        // the window stays open and the tap does nothing.
        if (QuestManager::CanStarUp()) {
            QuestManager::StarUp();
            Close();
        }
        break;
    }
}

void StarUpWindow::SetLeaderBoardPercentage(double percentage) {
    if (!leaderBoardText) return;
    if (percentage > 0)
        leaderBoardText->SetAmount(percentage, true, true, false, "Congrats! You beat ", "% of players!", true, true);
    else leaderBoardText->SetAmount(0, true, false, false, "", "", false, false);
}

engine::Routine StarUpWindow::ShowTapHintIn(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (tapToProceedPanel) tapToProceedPanel->SetActive(true);
}

engine::Routine StarUpWindow::SetStateIn(State state, float seconds) {
    co_await engine::WaitSeconds{seconds};
    SetState(state);
}

engine::Routine StarUpWindow::PlayRewardSoundIn(float seconds) {
    co_await engine::WaitSeconds{seconds};
    AudioManager::Play(AudioManager::Type::AdReward);
}

engine::Routine StarUpWindow::ShowLeaderboardIn(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // The rank is asked for anew after the wait, and a rank that may not be shown becomes 0, which
    // SetLeaderBoardPercentage turns into an empty text.
    SetLeaderBoardPercentage(
        LeaderboardManager::CanShowStarRank() ? LeaderboardManager::BeatXStarRankConverted(StarsAfterStarUp()) : 0.0);
}

} // namespace vellora
