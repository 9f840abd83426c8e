#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "engine/scene/GameObject.h"
#include "presentation/world/FogGroupHelper.h"
#include "presentation/world/FogPrefabUI.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestManager.h"
#include "stations/parts/LockedPanelUI.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using State = FogGroupHelper::LockedState;

class DockFogInGameTest : public test::BootedGameTest {
protected:
    static bool CloudsShown(const FogGroupHelper& fog) {
        for (const auto& cloud : fog.fog_animators)
            if (cloud->gameObject()->activeInHierarchy()) return true;
        return false;
    }
};

// A player back on the first island with two stars and a battle won: dock 2
// lies under fog; taps on its sign tell the stars needed, and once they are
// reached and a quest collected, open it.
TEST_F(DockFogInGameTest, TapsOnTheSignTellTheStarsAndOpenTheFogOnceTheyAreReached) {
    test::PreparedSave save;
    save.stars = 2;
    save.values = {{"Battle.MaxBattleID", "2"}};
    std::string error;
    ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
    Launch();
    ASSERT_TRUE(StepToWorld());
    RunFor(3.0); // the loading screen has faded out
    const WorldBackgroundUI& background = *WorldObjects::instance->GetWorldBackgroundUI();
    ASSERT_EQ(background.dockFogs.size(), 2u);
    EXPECT_FALSE(CloudsShown(*background.dockFogs[0]));
    FogGroupHelper& fog = *background.dockFogs[1];
    EXPECT_TRUE(CloudsShown(fog));
    EXPECT_EQ(fog.lockedPanel->currentState, LockedPanelUI::State::locked);

    const engine::Vec2 sign = WorldToScreen(fog.lockedPanel->transform()->position());
    EXPECT_NE(PopUpInfoBarManager::instance->starAmountText->text, "3");
    Tap(sign);
    Step();
    EXPECT_EQ(PopUpInfoBarManager::instance->starAmountText->text, "3");
    EXPECT_EQ(fog.currentLockedState, State::Locked);

    GameData::SetProgressStars(3);
    QuestManager::OnQuestRemovedEvent.Raise();
    EXPECT_EQ(fog.currentLockedState, State::Unlockable);
    // The third star brings the second dock's dialog, whose end moves the camera there.
    ASSERT_TRUE(TutorialDialogShown());
    ReadTutorialDialog();
    RunFor(2.0);
    Tap(WorldToScreen(fog.lockedPanel->transform()->position()));
    RunFor(1.1);
    EXPECT_EQ(fog.currentLockedState, State::Unlocked);
    RunFor(0.5);
    EXPECT_FALSE(CloudsShown(fog));
}

} // namespace
} // namespace vellora
