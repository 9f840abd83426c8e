/*
 * Plays one whole battle in the booted game through taps on the screen, from the footer to the
 * claimed reward. A prepared save is written before launch, and from then on the test acts as a
 * player would and reads the outcome from the windows, the view mode and GameData. The steps build
 * on one another, so a window that fails to open stops the test by an ASSERT. The pauses between
 * taps give view changes and window animations time to finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleCardUI.h"
#include "battle/BattleFinishedWindow.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapIsland.h"
#include "battle/BattleStartWindow.h"
#include "battle/BattleUI.h"
#include "battle/BattleWindow.h"
#include "champions/ChampionManager.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "core/GameData.h"
#include "engine/text/Text.h"
#include "presentation/camera/ViewManager.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/FooterButtonSimple.h"
#include "ui/FooterUI.h"

namespace vellora {
namespace {

using Mode = ViewManager::ViewMode;
using IslandState = BattleMapIsland::State;

class BattleFlowInGameTest : public test::BootedGameTest {
protected:
    // An ASSERT in here leaves just this helper, not the calling test, so after a failed tap the
    // test goes on to its next check. The step at the end lets the game handle the tap.
    void TapUi(engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->activeInHierarchy()) << element->name();
        Tap(CentreOf(element));
        Step();
    }
    // Searches the map on show and gives null for a battle of another map or an unfilled slot.
    static BattleMapIsland* Island(int battleID) {
        for (const auto& island : BattleUI::instance->CurrentMapUI->islands)
            if (island && island->battleID == battleID) return island.get();
        return nullptr;
    }
};

// A player with three stars and one champion wins A-1 by taps only: the
// footer's battle button, the island, enter, the card, fight, the won button;
// back on the map A-1 is completed, A-2 next, and the tokens wait in the
// reward window after the fade.
TEST_F(BattleFlowInGameTest, FromTheFooterThroughTheFightBackToTheMapWithTheReward) {
    test::PreparedSave save;
    save.stars = 3;
    save.champions = {{1, 1, 0, std::nullopt}};
    std::string error;
    ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
    Launch();
    ASSERT_TRUE(StepToWorld());
    RunFor(3.0);
    // With stars the guide introduces the battles first; the player reads it.
    ReadTutorialDialog();

    TapUi(FooterUI::instance->ButtonOf(FooterUI::ButtonType::battle)->gameObject());
    RunFor(1.0);
    EXPECT_EQ(ViewManager::instance->currentViewMode, Mode::battleMapWindow);
    BattleMapIsland* first = Island(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->currentState, IslandState::Next);

    // The island stands in the world rather than in the UI, so its position is converted to a
    // screen point before the tap.
    Tap(WorldToScreen(first->transform()->position()));
    Step(2);
    ASSERT_TRUE(BattleStartWindow::instance->IsOpen());
    EXPECT_EQ(BattleStartWindow::instance->nextBattleText->text, "Next battle: A-1");
    RunFor(0.5);
    TapUi(BattleStartWindow::instance->panel()->transform()->Find("Panel/EnterButton")->gameObject());
    RunFor(1.0);
    EXPECT_EQ(ViewManager::instance->currentViewMode, Mode::battle);
    ASSERT_TRUE(BattleWindow::instance->IsOpen());
    EXPECT_EQ(BattleUI::instance->battleBackground->enemies.size(), 1u);

    BattleCardUI* card = ChampionManager::PreLoadedBattleChampionCards().at(1).get();
    TapUi(card->gameObject());
    EXPECT_EQ(GameData::Battle().AssignedChampions.at(1), 1);
    EXPECT_NE(BattleUI::instance->battleBackground->OwnTeamHandler(1), nullptr);
    EXPECT_EQ(BattleWindow::instance->battleButtonText->text, "FIGHT!");
    TapUi(BattleWindow::instance->battleButton->gameObject());
    EXPECT_TRUE(BattleManager::instance->fightRunning);

    // The fight runs by itself from here; the limit of 1920 steps turns a fight that does not end
    // into a failure instead of a hang.
    ASSERT_TRUE(StepUntil([] { return BattleFinishedWindow::instance->IsOpen(); }, 64 * 30));
    EXPECT_EQ(BattleManager::instance->currentState, BattleManager::State::PlayerWon);
    EXPECT_TRUE(BattleFinishedWindow::instance->wonPanel->activeSelf());
    RunFor(0.5);
    // Read before the won button, so the later comparisons show that winning advances the battle
    // at once while the 10 tokens arrive with the claim.
    const int tokens = GameData::Tokens();
    TapUi(BattleFinishedWindow::instance->wonPanel->transform()->Find("WonButton")->gameObject());
    EXPECT_EQ(GameData::Battle().MaxBattleID, 2);
    RunFor(1.0);
    EXPECT_EQ(ViewManager::instance->currentViewMode, Mode::battleMapWindow);
    EXPECT_FALSE(BattleWindow::instance->IsOpen());
    EXPECT_TRUE(BattleUI::instance->battleBackground->enemies.empty());
    EXPECT_EQ(Island(1)->currentState, IslandState::Completed);
    EXPECT_EQ(Island(2)->currentState, IslandState::Next);

    ASSERT_TRUE(GrantAnimationWindow::instance->IsOpen());
    EXPECT_EQ(GameData::Tokens(), tokens);
    TapUi(GrantAnimationWindow::instance->claimButton->gameObject());
    EXPECT_EQ(GameData::Tokens(), tokens + 10);
}

} // namespace
} // namespace vellora
