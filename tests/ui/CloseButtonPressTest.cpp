#include <gtest/gtest.h>

#include "core/economy/WelcomeBackWindow.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "support/BootedGameTest.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

class CloseButtonPressTest : public test::BootedGameTest {};

// The new player's greeting, pressed on its close button as a finger would.
TEST_F(CloseButtonPressTest, AWindowsCloseButtonSinksWhilePressedAndCloses) {
    Launch();
    ASSERT_TRUE(StepUntil([] { return InitGame::instance && InitGame::instance->MainSceneLoaded; }));
    WelcomeBackWindow* greeting = WelcomeBackWindow::instance;
    ASSERT_TRUE(greeting && greeting->IsOpen());
    engine::GameObject* close = greeting->closeButton->gameObject();
    ASSERT_TRUE(StepUntil([close] { return close->activeInHierarchy(); }));
    ASSERT_NE(dynamic_cast<ButtonScale*>(greeting->closeButton.get()), nullptr);

    PointerDown(CentreOf(close));
    Step(12);
    EXPECT_EQ(close->transform()->localScale(), (engine::Vec3{0.85f, 0.85f, 0.85f}));
    EXPECT_TRUE(greeting->IsOpen());
    PointerUp(CentreOf(close));
    Step();
    EXPECT_FALSE(greeting->IsOpen());

    // Shown again, it rests at full size.
    greeting->ActivateWindow();
    EXPECT_EQ(close->transform()->localScale(), engine::Vec3::one());
}

} // namespace
} // namespace vellora
