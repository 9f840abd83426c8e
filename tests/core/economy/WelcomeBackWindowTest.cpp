#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "support/BootedGameTest.h"

namespace vellora {
namespace {

class WelcomeBackWindowTest : public test::BootedGameTest {};

// A new player's greeting closes through the greeting's own close: the idle
// process ends without a grant, and the day clock may run again.
TEST_F(WelcomeBackWindowTest, TheNewPlayersGreetingClosesWithoutAGrant) {
    Launch();
    ASSERT_TRUE(StepUntil([] { return InitGame::instance && InitGame::instance->MainSceneLoaded; }));
    WelcomeBackWindow* window = WelcomeBackWindow::instance.get();
    ASSERT_TRUE(window && window->IsOpen());
    EXPECT_EQ(window->currentType.first, WelcomeBackWindow::WindowType::InitialNewUser);
    ASSERT_TRUE(IdleCashManager::IdleCashInProgress);
    const double coins = GameData::Coins();

    Step();
    Tap(CentreOf(window->closeButton->gameObject()));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(IdleCashManager::IdleCashInProgress);
    EXPECT_EQ(GameData::Coins(), coins);
    EXPECT_FALSE(logs().Contains("Add Idle coins")); // no grant was attempted
}

} // namespace
} // namespace vellora
