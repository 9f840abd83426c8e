#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Animator;
class GameObject;
} // namespace engine
class RisingNumbers;

// The star-up: opens by itself, over every other window, once the quests of
// the world's star cycle are claimed; shows the star, the share of players
// the new star count beats, drops the star-up box on a tap and stars the
// world up on the next.
class StarUpWindow : public WindowBase, public engine::SingleInstance<StarUpWindow> {
public:
    enum class State { showStar = 0, showStarIdle = 1, showBox = 2 };

    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<engine::GameObject> tapToProceedPanel;
    engine::Ref<RisingNumbers> leaderBoardText;
    engine::Ref<engine::GameObject> leaderboardContentElement;

    State currentState = State::showStar;

    static constexpr float kWelcomeSoundDelay = 1.05f;
    static constexpr float kIdleDelay = 0.8f;
    static constexpr float kRewardSoundDelay = 0.05f;
    static constexpr float kLeaderboardDelay = 0.5f;
    static constexpr float kTapHintDelay = 1.8f;
    static constexpr float kShowBoxDelay = 0.5f;
    static constexpr float kBoxDropSoundDelay = 0.1f;

    // Opens the window, closing every other, when a star-up is due.
    void CheckCondition();
    using WindowBase::Open;
    void Open() override;
    // The tap anywhere on the window.
    void ButtonClick();
    void SetLeaderBoardPercentage(double percentage);
    void SetState(State newState) { currentState = newState; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowTapHintIn(float seconds);
    engine::Routine SetStateIn(State state, float seconds);
    engine::Routine PlayRewardSoundIn(float seconds);
    engine::Routine ShowLeaderboardIn(float seconds);
};

} // namespace vellora
