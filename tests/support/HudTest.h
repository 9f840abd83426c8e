#pragma once
#include "content/hud/FlightPrefabs.h"
#include "content/hud/HudPrefabs.h"
#include "content/hud/InfoBarPrefab.h"
#include "content/windows/WindowPrefabs.h"
#include "support/GameStateTest.h"
#include "ui/BackgroundAnimationUI.h"
#include "ui/TitleBarUI.h"
#include "ui/WindowManager.h"

namespace vellora::test {

// A new player's record with what the main scene shows over the world: the
// windows, the info bar, the HUD with its title bar and the reward flights,
// all started.
class HudTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        WindowPrefabs::Register();
        WindowPrefabs::BuildWindowManager(*Create("WindowManager"));
        WindowManager::instance->Init();
        InfoBarPrefab::Build(*Create("PopUpInfoBar"));
        HudPrefabs::BuildHud(*Create("HUD"));
        FlightPrefabs::BuildBackgroundAnimation(*Create("BackgroundAnimation"));
        Step();
    }

    static TitleBarUI& bar() { return *TitleBarUI::instance; }
    static BackgroundAnimationUI& flights() { return *BackgroundAnimationUI::instance; }
};

} // namespace vellora::test
