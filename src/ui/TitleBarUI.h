#pragma once
#include "engine/Action.h"
#include "engine/Static.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"
#include "ui/layout/DisplayType.h"

namespace vellora {

namespace engine {
class RectTransform;
}
class RisingNumbers;
class WindowBase;

// The strip across the top of the world: the current world's coins, the idle
// income per second, the stars of all worlds, the star tokens, the gems and
// the coin boost, each counting to its new value, with the settings and the
// management buttons. It keeps no figures of its own: every refresh reads
// them afresh. Its currency icons are where reward flights land. The whole
// bar hides while a battle runs and comes back when any window closes.
//
//   if (TitleBarUI::instance) TitleBarUI::instance->PopDoubleBoostIcon();
//   flight->StartFlyingLinearly(true, TitleBarUI::instance->gemIcon.get(), 2.0f, 40.0f);
//
// Its template is built by content/hud/HudPrefabs.cpp.
class TitleBarUI : public engine::Component, public engine::SingleInstance<TitleBarUI> {
public:
    enum class Addon { Settings = 0, Management = 1 };

    // Idle income and boost while a boost runs.
    static constexpr engine::Color kBoostedColor = engine::Color::FromBytes(96, 215, 29);
    // A boost counts from just above 1.
    static constexpr double kBoostedAbove = 1.0001;

    // The content, moved down on notched and curved screens, and the
    // background strip, stretched up behind the notch.
    engine::Ref<engine::RectTransform> contentContainer;
    engine::Ref<engine::RectTransform> barBackground;
    // The coin boost, hidden until the free double income has been used.
    engine::Ref<engine::GameObject> boostPanel;
    engine::Ref<RisingNumbers> goldDisplay;
    engine::Ref<RisingNumbers> idleDisplay;
    engine::Ref<RisingNumbers> starDisplay;
    engine::Ref<RisingNumbers> tokenDisplay;
    engine::Ref<RisingNumbers> gemDisplay;
    engine::Ref<RisingNumbers> boostDisplay;
    engine::Ref<engine::GameObject> settings;
    engine::Ref<engine::GameObject> management;
    // Over the management button below 2 stars, with its own tap.
    engine::Ref<engine::GameObject> managementLockedOverlay;
    engine::Ref<engine::GameObject> goldIcon;
    engine::Ref<engine::GameObject> starIcon;
    engine::Ref<engine::GameObject> gemIcon;
    engine::Ref<engine::GameObject> starTokenIcon;

    // Development switch: the footer's cards button counts as unlocked.
    // Nothing in the game sets it.
    static engine::Static<bool> DEVAllowChampionView;

    // The figures counted to their sources; the locked overlay by the stars.
    void UpdateUI();
    // The figures written at once (a world switch).
    void UpdateUIStatic();
    // Anchors for the screen's shape; `editor` previews a notch of deltaY.
    void SetDisplayType(DisplayType displayType, float deltaY, bool editor);

    void SettingsOnClick();
    void ManagementOnClick();
    // The locked overlay: "2 stars more needed".
    void ManagementLockedOnClick();
    void AddonSetActive(bool active, Addon addon);

    // The boost panel swells and settles after a watched ad extended the double income.
    void PopDoubleBoostIcon();
    // The first, free double income: the boost panel grows out of
    // `startObject` (in place without one), shows x2 and flies to its place;
    // then `invokeAfterAnimation` runs, exactly once, even when the bar is
    // hidden or destroyed before the end.
    void StartDoubleBoostIntroAnimation(engine::GameObject* startObject, engine::Action<> invokeAfterAnimation);

    void ReceiveWindowOpenEvent(WindowBase* window);
    void ReceiveWindowClosedEvent(WindowBase* window);

    // The intro waits for its end.
    bool introRunning() const { return introRunning_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Intro {
        engine::Ref<engine::GameObject> startObject;
        engine::Vec3 startPosition;
        engine::Vec3 targetPosition;
        engine::Action<> done;
    };

    void RefreshTexts(bool animated);
    // The addon buttons, hidden while the full-screen greeting or a window
    // that hides the footer (a box opening, a grant) lies under them.
    void ShowManagement();
    engine::Routine PopAnimation();
    engine::Routine IntroAnimation();
    // The intro's end state and its callback, once; cut short, the panel
    // and the figure jump to where the animation would have left them.
    void FinishIntro(bool cutShort);
    void ScalePanel(engine::Vec3 scale);

    bool subscribed_ = false;
    bool settingsWanted_ = true; // as AddonSetActive left it
    engine::RoutineHandle pop_;
    engine::RoutineHandle intro_;
    bool introRunning_ = false;
    Intro introState_;
};

} // namespace vellora
