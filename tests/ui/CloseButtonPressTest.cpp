#include <gtest/gtest.h>

#include <string>

#include "core/economy/WelcomeBackWindow.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/SettingsWindow.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

class CloseButtonPressTest : public test::BootedGameTest {};

// A returning player's greeting, pressed on its close cross as a finger would.
TEST_F(CloseButtonPressTest, AWindowsCloseCrossSinksWhilePressedAndCloses) {
    test::PreparedSave save;
    std::string error;
    ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
    Launch();
    ASSERT_TRUE(StepUntil([] { return InitGame::instance && InitGame::instance->MainSceneLoaded; }));
    WelcomeBackWindow* greeting = WelcomeBackWindow::instance;
    ASSERT_TRUE(greeting && greeting->IsOpen());
    engine::GameObject* cross = greeting->fullScreenCloseButton->gameObject();
    ASSERT_TRUE(StepUntil([cross] { return cross->activeInHierarchy(); })); // available after loading
    ASSERT_NE(dynamic_cast<ButtonScale*>(greeting->fullScreenCloseButton.get()), nullptr);

    PointerDown(CentreOf(cross));
    Step(12);
    EXPECT_EQ(cross->transform()->localScale(), (engine::Vec3{0.85f, 0.85f, 0.85f}));
    EXPECT_TRUE(greeting->IsOpen());
    PointerUp(CentreOf(cross));
    Step();
    EXPECT_FALSE(greeting->IsOpen());
    ReadTutorialDialog(); // the one that follows the greeting

    // Every window frame's cross is one of them, and rests at full size when shown.
    SettingsWindow::instance->Open();
    auto* frameCross = dynamic_cast<ButtonScale*>(SettingsWindow::instance->closeButton.get());
    ASSERT_NE(frameCross, nullptr);
    EXPECT_EQ(frameCross->transform()->localScale(), engine::Vec3::one());
    Tap(CentreOf(frameCross->gameObject()));
    EXPECT_FALSE(SettingsWindow::instance->IsOpen());
}

} // namespace
} // namespace vellora
