/*
 * Opens the upgrade and assign windows on prepared champions, checks that their visible labels
 * fit, and writes a picture of each.
 */
#include <gtest/gtest.h>

#include <string>

#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/UpgradeChampionPanelUI.h"
#include "core/GameData.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "support/CardWindowsTest.h"
#include "support/WorldPictureTest.h"

namespace vellora {
namespace {

// The champion windows drawn offscreen at half the reference screen.
class ChampionUpgradePictureTest : public test::WorldPictureTest<test::CardWindowsTest> {
protected:
    void SetUp() override {
        WorldPictureTest::SetUp();
        GameData::SetProgressStars(10);
        for (int id : {1, 2, 3, 4}) ChampionManager::UnlockChampion(id);
        ChampionModel& two = GameData::Champions().at(2);
        // Level 48 must stay below stage 6's cap and stage 6 below the last stage, because the
        // upgrade test expects both purchase buttons to be active.
        two.Level = 48;
        two.EvolveStage = 6;
        two.Amount = 150;
        GameData::SetTokens(123456);
    }

    // Every label of the window fits its rectangle on one line.
    static void ExpectAllFit(engine::GameObject* root) {
        for (engine::Text* label : root->GetComponentsInChildren<engine::Text>()) {
            // Hidden and empty labels draw nothing, so their widths don't count.
            if (!label->gameObject()->activeInHierarchy() || label->text.empty()) continue;
            // Half a unit of tolerance: in a rectangle 100 wide, a text of 100.4 passes and one of
            // 100.6 fails.
            EXPECT_LE(label->preferredWidth(), engine::RectTransform::For(label->gameObject())->rect().width + 0.5f)
                << label->gameObject()->name() << ": " << label->text;
        }
    }
    // Draws the current state before writing, so call it after RunFor and the checks.
    void Picture(const std::string& name) {
        backend->Draw(engine());
        WritePicture(name);
    }
};

TEST_F(ChampionUpgradePictureTest, TheUpgradeWindowShowsTheChampionAndBothPurchases) {
    ChampionUpgradeWindow& w = *ChampionUpgradeWindow::instance;
    w.Open(GameData::Champions().at(2));
    // Lets the window finish opening before anything is measured or drawn.
    RunFor(1.0);
    EXPECT_TRUE(w.upgradeChampionPanel->levelUpButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(w.upgradeChampionPanel->evolveButton->gameObject()->activeInHierarchy());
    ExpectAllFit(w.gameObject());
    Picture("upgrade.png");
}

TEST_F(ChampionUpgradePictureTest, TheAssignWindowShowsThePanelAndTheGrid) {
    ChampionAssignWindow& w = *ChampionAssignWindow::instance;
    // Champion 2, unlocked second, works at the export station, so the panel shows the record
    // prepared in SetUp.
    w.Open(StationType::Export, 0);
    RunFor(1.0);
    ExpectAllFit(w.gameObject());
    Picture("assign.png");
}

} // namespace
} // namespace vellora
