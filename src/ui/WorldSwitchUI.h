#pragma once
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {

namespace engine {
class Button;
class Graphic;
class Image;
class Text;
} // namespace engine
class LoadingBarFillHelper;
class RisingNumbers;
class WorldModel;

// One world's row in the islands window: name, number, picture, stars and
// monuments, and by its state the enter button, the coins with the income
// waiting there (or the bonus quest's progress once the world's stars are
// complete), the countdown until the world falls asleep, the current or new
// badge, or what is still missing to enter it. The state is decided once,
// when the row is filled; the coins and the countdown stay live while the
// row is shown.
//
//   auto* row = Resources::Instantiate("WorldSwitchRowPrefab", {}, list)->GetComponent<WorldSwitchUI>();
//   row->Init(*GameData::World(2));
//
// Its template is built by content/windows/WorldSwitchPrefabs.cpp.
class WorldSwitchUI : public engine::Component {
public:
    enum class State { Normal = 0, New = 1, Current = 2, Locked = 3 };

    // Idle income stops growing this long after a world's save.
    static constexpr double kWakeSeconds = 10800.0;
    static constexpr engine::Color kEnoughStarsColor = engine::Color::FromBytes(68, 207, 47);
    static constexpr engine::Color kAsleepColor = engine::Color::FromBytes(255, 0, 0);
    static constexpr engine::Color kMissingStarColor = engine::Color::FromBytes(100, 100, 100);
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kZInterval = 0.2f;
    static constexpr float kZHold = 1.5f;
    static constexpr float kZPause = 1.0f;
    static constexpr float kBarFillSeconds = 0.05f;

    engine::Ref<engine::Text> worldNameText;
    engine::Ref<engine::Text> worldNumerText;
    engine::Ref<engine::Image> worldImage;
    engine::Ref<engine::GameObject> starsParentPanel;
    engine::Ref<engine::Button> enterButton;
    engine::Ref<engine::GameObject> wakeObject;
    engine::Ref<engine::Text> wakeTimeText;
    engine::Ref<engine::GameObject> sleepyLockImage;
    // The Zs of the sleeping animation, faded in one by one.
    std::vector<engine::Ref<engine::Graphic>> sleepZs;
    engine::Ref<engine::GameObject> coinsPanel;
    engine::Ref<RisingNumbers> coinsText;
    engine::Ref<engine::GameObject> barArea;
    engine::Ref<LoadingBarFillHelper> bonusQuestBar;
    engine::Ref<RisingNumbers> bonusQuestCurrentText;
    engine::Ref<engine::Text> bonusQuestGoalText;
    // The monument tile's template name.
    std::string monumentWorldSwitchPrefab;
    engine::Ref<engine::GameObject> monumentParentPanel;
    engine::Ref<engine::GameObject> currentWorldBadge;
    engine::Ref<engine::GameObject> newBadge;
    engine::Ref<engine::GameObject> lockedOverlay;
    engine::Ref<engine::Text> lockedStarText;
    engine::Ref<engine::GameObject> credibilityPanel;
    engine::Ref<LoadingBarFillHelper> credibilityBar;
    engine::Ref<engine::Text> credibilityText;
    State currentState = State::Normal;

    // Fills the row for a world of the save and decides its state.
    void Init(const WorldModel& model);
    // The row's world, looked up in the save; null for a row without one
    // (or whose world the save no longer holds), which ignores every update.
    WorldModel* world() const;

    void UpdateByState();
    void UpdateCoinsText(bool animated);
    void UpdateCoinsTextDynamic() { UpdateCoinsText(true); }
    void UpdateCoinsTextStatic() { UpdateCoinsText(false); }
    void UpdateWakeTime();
    void LoadStars();
    void LoadMonuments();
    engine::Routine SleepyZAnimation();
    engine::Routine FadeImage(engine::Ref<engine::Graphic> image, bool fadeIn);

    // Seconds until the world falls asleep, 0..kWakeSeconds whatever the clocks say.
    static double WakeSecondsLeft(const WorldModel& model);
    // The highest star level from which the world still has a star-up;
    // -1 when the star-up table has none for it.
    static int LastStarUpLevel(int worldID);
    bool sleepingAnimationStarted() const { return sleepingStarted_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool WindowOpen();

    int worldID_ = 0;
    bool sleepingStarted_ = false;
    engine::RoutineHandle sleeping_;
};

} // namespace vellora
