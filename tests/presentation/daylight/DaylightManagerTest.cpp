#include <gtest/gtest.h>

#include <cmath>

#include "core/GameData.h"
#include "engine/input/TapTargets.h"
#include "engine/render/Light2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "presentation/daylight/DaylightGlobalLightHelper.h"
#include "presentation/daylight/DaylightLightHelper.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/camera/ViewManager.h"
#include "progression/quests/QuestManager.h"
#include "support/BootedGameTest.h"
#include "ui/DaylightTimeDisplayUI.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/TitleBarUI.h"

namespace vellora {
namespace {

using Mode = DaylightManager::DaylightMode;

// A booted first world; the clock is driven by direct calls between frames.
class DaylightManagerTest : public test::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(BootToWorld());
    }
    // Night may be seen from the first star on.
    static void NightUnlocked(bool unlocked) { GameData::SetProgressStars(unlocked ? 1 : 0); }
    static void At(float minutes) {
        GameData::SetGameTimeM(minutes);
        DaylightManager::UpdateDaylight();
    }
    static float Clock() { return GameData::GameTimeM(); }
};

TEST_F(DaylightManagerTest, TheClockTicksHeldUntilNightIsUnlocked) {
    NightUnlocked(true);
    At(600.0f);
    DaylightManager::ProcessTimeTick(0.5f);
    EXPECT_EQ(Clock(), 601.0f);
    // Half a minute before midnight the day starts again at 0.
    At(1439.5f);
    DaylightManager::ProcessTimeTick(0.5f);
    EXPECT_EQ(Clock(), 0.0f);
    EXPECT_EQ(DaylightManager::CurrentDaylight, Mode::Night);

    // Held at 22:45 by day until the lock opens, then on from there in dusk.
    NightUnlocked(false);
    DaylightManager::ProcessTimeTick(0.5f);
    EXPECT_EQ(Clock(), 1365.0f);
    EXPECT_EQ(DaylightManager::CurrentDaylight, Mode::Day);
    EXPECT_EQ(DaylightManager::CurrentDimLevel, 1.0f);
    NightUnlocked(true);
    DaylightManager::ProcessTimeTick(0.5f);
    EXPECT_EQ(Clock(), 1366.0f);
    EXPECT_EQ(DaylightManager::CurrentDaylight, Mode::Dusk);

    // 30 minutes away are 2.5 game days: half a day on.
    At(600.0f);
    DaylightManager::ProcessIdleTime(1800.0f);
    EXPECT_EQ(Clock(), 1320.0f);
    EXPECT_EQ(DaylightManager::CurrentDaylight, Mode::Dusk);

    DaylightManager::InstantDawn();
    EXPECT_EQ(Clock(), 420.0f);
    EXPECT_EQ(DaylightManager::CurrentDaylight, Mode::Dawn);
    EXPECT_EQ(DaylightManager::CurrentDimLevel, 0.0f);
}

TEST_F(DaylightManagerTest, IdleFactorsNightProgressAndTheClockText) {
    NightUnlocked(true);
    struct Case {
        float clock, idleS, factor;
    };
    const Case cases[] = {
        {600.0f, 720.0f, 0.8333333f},      // one whole game day
        {300.0f, 60.0f, 0.5f},             // 120 minutes, all before dawn
        {300.0f, 180.0f, 300.0f / 360.0f}, // 120 night and 240 daylight minutes
        {600.0f, 360.0f, 1.0f},            // 720 minutes counted as daylight
        {600.0f, 0.0f, 1.0f},              // no time away: no discount (nor a division by 0)
        {600.0f, -30.0f, 1.0f},
    };
    for (const Case& c : cases) {
        At(c.clock);
        EXPECT_NEAR(DaylightManager::DiscountedIdleDaylightFactor(c.idleS), c.factor, 1e-6f)
            << c.idleS << " s from " << c.clock;
    }
    NightUnlocked(false);
    EXPECT_EQ(DaylightManager::DiscountedIdleDaylightFactor(60.0f), 1.0f);

    At(1410.0f);
    EXPECT_FLOAT_EQ(DaylightManager::NightProgress(), 0.0625f);
    At(120.0f);
    EXPECT_FLOAT_EQ(DaylightManager::NightProgress(), 0.25f);
    const std::pair<float, const char*> texts[] = {{60.0f, "01:00 AM"}, {1365.0f, "10:45 PM"}, {720.0f, "12:00 PM"}};
    for (const auto& [minutes, text] : texts) {
        GameData::SetGameTimeM(minutes);
        EXPECT_EQ(DaylightManager::TimeDisplayString(), text);
    }
}

TEST_F(DaylightManagerTest, LightsFollowTheLevelInStepsAtDuskAndTheBattleIsFullyLit) {
    NightUnlocked(true);
    At(1330.0f);
    ASSERT_EQ(DaylightManager::CurrentDaylight, Mode::Dusk);
    // Built hidden, as templates are, so it wakes with its settings.
    engine::GameObject* lamp = Create("Lamp");
    lamp->SetActive(false);
    auto* light = lamp->AddComponent<engine::Light2D>();
    lamp->AddComponent<DaylightLightHelper>()->inverse = true;
    lamp->SetActive(true);
    // Enabled in dusk: applied at once, then every half second.
    EXPECT_FLOAT_EQ(light->intensity, 1.0f - DaylightManager::CurrentDimLevel);
    GameData::SetGameTimeM(1350.0f);
    DaylightManager::UpdateDaylight(); // the same phase: no event
    RunFor(0.5);
    EXPECT_FLOAT_EQ(light->intensity, 1.0f - DaylightManager::CurrentDimLevel);
    EXPECT_GT(light->intensity, 0.05f);
    // Hidden, it stops stepping.
    lamp->SetActive(false);
    const float held = light->intensity;
    RunFor(2.0);
    EXPECT_EQ(light->intensity, held);

    // The global light: full in battle even at night, the night's back after it.
    engine::GameObject* sun = Create("GlobalLight");
    sun->SetActive(false);
    auto* global = sun->AddComponent<engine::Light2D>();
    global->type = engine::Light2D::Type::Global;
    sun->AddComponent<DaylightGlobalLightHelper>()->minValue = 0.4f;
    sun->SetActive(true);
    At(60.0f);
    EXPECT_FLOAT_EQ(global->intensity, 0.4f);
    ViewManager::OnViewModeChangedEvent.Raise(ViewManager::ViewMode::battle);
    EXPECT_FLOAT_EQ(global->intensity, 1.0f);
    At(90.0f); // no longer listening
    EXPECT_FLOAT_EQ(global->intensity, 1.0f);
    ViewManager::OnViewModeChangedEvent.Raise(ViewManager::ViewMode::mainIsland);
    EXPECT_FLOAT_EQ(global->intensity, 0.4f);
}

TEST_F(DaylightManagerTest, TheClockPanelShowsOnceNightIsUnlockedAndTellsTheLengths) {
    engine::GameObject* clock = engine::TapTargets::Find("IslandHUD/TimeDisplay");
    ASSERT_TRUE(clock);
    auto* display = clock->GetComponent<DaylightTimeDisplayUI>();
    ASSERT_TRUE(display);
    NightUnlocked(false);
    display->CheckActivation();
    EXPECT_FALSE(display->mainPanel->activeSelf());
    NightUnlocked(true);
    QuestManager::OnQuestRemovedEvent.Raise();
    EXPECT_TRUE(display->mainPanel->activeSelf());
    GameData::SetGameTimeM(60.0f);
    RunFor(0.5);
    EXPECT_EQ(display->timeText->text.substr(0, 3), "01:");
    // Hidden in battle.
    ViewManager::instance->currentViewMode = ViewManager::ViewMode::battle;
    ViewManager::OnViewModeChangedEvent.Raise(ViewManager::ViewMode::battle);
    EXPECT_FALSE(display->mainPanel->activeSelf());
    ViewManager::instance->currentViewMode = ViewManager::ViewMode::mainIslandTutorialScene2;
    ViewManager::OnViewModeChangedEvent.Raise(ViewManager::ViewMode::mainIslandTutorialScene2);
    EXPECT_TRUE(display->mainPanel->activeSelf());

    At(60.0f);
    Tap(CentreOf(display->mainPanel.get()));
    RunFor(0.3);
    const std::string night = PopUpInfoBarManager::instance->messageText->text;
    EXPECT_FALSE(night.empty());
    At(600.0f);
    Tap(CentreOf(display->mainPanel.get()));
    RunFor(0.3);
    EXPECT_NE(PopUpInfoBarManager::instance->messageText->text, night); // the day's length
}

} // namespace
} // namespace vellora
