#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec2.h"

namespace vellora {
namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class QuestModel;
class RisingNumbers;

// One quest card of the quest bar: icons, description, progress and reward
// box. A tap on a finished card claims it; on a running card it slides out
// the reward preview and runs the quest's tap action. The card keeps the
// quest's id only and looks the quest up at every use, since claims,
// star-ups and world switches replace the quest records.
class QuestElementUI : public engine::Component {
public:
    enum class State { none = 0, Running = 1, Done = 2 };

    engine::Ref<engine::GameObject> completedBackground;
    engine::Ref<engine::Text> questDescription;
    engine::Ref<engine::Image> questIcon;
    engine::Ref<engine::Image> additionalIcon;
    engine::Ref<engine::Image> sliderFiller;
    engine::Ref<RisingNumbers> sliderText;
    engine::Ref<engine::RectTransform> rewardPreviewSlider;
    engine::Ref<engine::Image> rewardIcon;
    // The box again, on the preview strip.
    engine::Ref<engine::Image> rewardPreviewIcon;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Animator> animator;

    int QuestID = 0;
    State currentState = State::none;

    // Vertical anchor ranges of the preview strip, slid out and at rest.
    static constexpr engine::Vec2 sliderPositionDown{-0.75f, 0.13f};
    static constexpr engine::Vec2 sliderPositionUp{0.13f, 0.95f};
    static constexpr float kEntryTime = 0.2f;
    static constexpr float kStayTime = 2.5f;
    static constexpr float kExitTime = 0.5f;

    void Init(int questID);
    void UpdateUI();
    void OnQuestClick();
    void OnRewardPreviewClick();
    void DeactivateRewardPreviewSlider();

    // The card's quest in the current world; null once it is gone.
    QuestModel* Quest() const;

protected:
    void Start() override;
    void OnDestroy() override;
    // A hidden card stops its preview, so the strip rests hidden.
    void OnDisable() override;

private:
    // "StarUpBox" when this quest is the last the cycle needs, else its own box.
    std::string RewardBox(const QuestModel& quest) const;
    void SetState(State state, const QuestModel& quest);
    void UpdateValues(const QuestModel& quest);
    engine::Routine RewardPreviewAnimation();

    engine::RoutineHandle preview_;
};

} // namespace vellora
