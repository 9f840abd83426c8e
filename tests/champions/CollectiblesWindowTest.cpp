#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/CardSortButtonUI.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionManager.h"
#include "champions/CollectiblesWindow.h"
#include "content/WindowPrefabs.h"
#include "core/boot/PrefabLoader.h"
#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "engine/text/Text.h"
#include "support/GameStateTest.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

// The collection window as the game builds it, with its cards.
class CollectiblesWindowTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        WindowPrefabs::Register();
        WindowPrefabs::BuildWindowManager(*Create("WindowManager"));
        WindowManager::instance->Init();
        ASSERT_TRUE(CollectiblesWindow::instance);
    }

    static CollectiblesWindow& Window() { return *CollectiblesWindow::instance; }

    void OpenWindow() {
        ChampionManager::TriggerPreLoad();
        Window().Open();
        RunFor(1.0);
        ASSERT_TRUE(Window().IsOpen());
    }
};

TEST_F(CollectiblesWindowTest, TheStickyHeaderNamesTheSectionScrolledInto) {
    for (int id : {1, 2, 3}) ChampionManager::UnlockChampion(id);
    OpenWindow();
    CollectiblesWindow& w = Window();
    EXPECT_TRUE(w.unlockedSpacer->activeSelf());
    EXPECT_TRUE(w.lockedSpacer->activeSelf());
    EXPECT_FALSE(w.notFoundSpacer->activeSelf()); // no stars: nothing else to find
    ASSERT_TRUE(w.staticSpacer->activeSelf());
    EXPECT_EQ(w.staticSpacerText->text, "UNLOCKED");
}

} // namespace
} // namespace vellora
