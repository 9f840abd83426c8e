#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/input/TapTargets.h"
#include "engine/ui/Button.h"
#include "presentation/camera/ViewManager.h"
#include "production/world/WorldObjects.h"
#include "progression/tutorial/TutorialElementUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "progression/tutorial/TutorialCharacterUI.h"
#include "progression/tutorial/TutorialDialogUI.h"
#include "services/NotificationManager.h"
#include "support/BootedGameTest.h"
#include "ui/SettingsWindow.h"

namespace vellora {
namespace {

using D = TutorialCatalog::TutorialDialogType;

// A new player's running game; the greeting's dialog is left to each test.
class TutorialDialogTest : public test::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(BootToWorld(64 * 60, false));
    }
    TutorialDialogUI& dialog() { return *TutorialDialogUI::instance; }
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    std::string Text() { return engine::RichText::PlainText(dialog().textField->text); }
    // A tap on the full-screen tap area, as the player gives it.
    void TapDialog() {
        Tap(CentreOf(dialog().mainClick->gameObject()));
        Step();
    }
    // Waits for the line to be typed, then taps.
    void ReadLine() {
        ASSERT_TRUE(StepUntil([this] { return dialog().canMoveNext(); }));
        TapDialog();
    }
};

// The greeting's close lowers the window count before its event, so the first
// ship's dialog opens then; its three lines end in the tutorial's camera move.
TEST_F(TutorialDialogTest, TheGreetingsDialogPlaysLineByLineAndStartsTheTutorialMove) {
    ASSERT_TRUE(TutorialDialogShown());
    EXPECT_EQ(dialog().CurrentType(), D::Welcome);

    ASSERT_TRUE(StepUntil([this] { return dialog().canMoveNext(); }));
    EXPECT_EQ(Text(), "Welcome to your new island, let's get some business started! ");
    EXPECT_TRUE(Shown(dialog().arrowIcon));
    EXPECT_FALSE(Shown(dialog().closeIcon));
    EXPECT_TRUE(Shown(dialog().coolGuy->gameObject()));
    EXPECT_FALSE(Shown(dialog().coolGuy->hat));

    TapDialog(); // the boss's line: the guide hides, the hat shows
    EXPECT_FALSE(Shown(dialog().coolGuy->gameObject()));
    EXPECT_TRUE(Shown(dialog().richGuy->gameObject()));
    EXPECT_TRUE(Shown(dialog().richGuy->hat));
    EXPECT_FALSE(Shown(dialog().arrowIcon));
    ASSERT_TRUE(StepUntil([this] { return dialog().canMoveNext(); }));
    EXPECT_TRUE(Shown(dialog().arrowIcon));
    EXPECT_FALSE(Shown(dialog().closeIcon));

    TapDialog();
    ASSERT_TRUE(StepUntil([this] { return dialog().canMoveNext(); }));
    EXPECT_FALSE(Shown(dialog().arrowIcon));
    EXPECT_TRUE(Shown(dialog().closeIcon));
    EXPECT_EQ(ViewManager::instance->currentViewMode, ViewManager::ViewMode::mainIslandTutorialScene1);

    TapDialog();
    EXPECT_FALSE(TutorialDialogShown());
    RunFor(2.5);
    EXPECT_EQ(ViewManager::instance->currentViewMode, ViewManager::ViewMode::mainIslandTutorialScene2);
}

TEST_F(TutorialDialogTest, TheTypewriterWaitsPerWordAndLongerAfterASentence) {
    ReadTutorialDialog();
    const double opened = engine::Time::time();
    dialog().InitDialog(D::CarrierDock1);
    ASSERT_TRUE(TutorialDialogShown());
    EXPECT_EQ(Text(), "");
    // 0.1 lead-in, four words of 0.2, the sentence's end 0.5, 0.1 before the icon: 1.5 s.
    RunFor(0.15);
    EXPECT_EQ(Text(), "Great, ");
    ASSERT_TRUE(StepUntil([this] { return Shown(dialog().arrowIcon); }));
    EXPECT_NEAR(engine::Time::time() - opened, 1.5, 0.07);
    EXPECT_EQ(Text(), "Great, you got bananas delivered. ");
}

// A tap while typing shows the rest at the end of the running wait, the icon
// 0.1 s later, and does not skip to the next line.
TEST_F(TutorialDialogTest, ATapWhileTypingFinishesTheLineAtTheEndOfTheWait) {
    ReadTutorialDialog();
    dialog().InitDialog(D::CarrierDock1);
    RunFor(0.15); // "Great, " shows, its wait runs
    TapDialog();
    EXPECT_EQ(Text(), "Great, ");
    EXPECT_FALSE(dialog().canMoveNext());
    RunFor(0.2);
    EXPECT_EQ(Text(), "Great, you got bananas delivered. ");
    EXPECT_FALSE(Shown(dialog().arrowIcon));
    RunFor(0.12);
    EXPECT_TRUE(Shown(dialog().arrowIcon));
    EXPECT_TRUE(TutorialDialogShown());
    TapDialog();
    EXPECT_EQ(Text(), ""); // the second line starts typing
}

TEST_F(TutorialDialogTest, RefusalsAndOncePerRun) {
    ASSERT_EQ(dialog().CurrentType(), D::Welcome);
    // Another dialog does not replace the one shown.
    dialog().InitDialog(D::ExportShip);
    EXPECT_EQ(dialog().CurrentType(), D::Welcome);
    EXPECT_FALSE(dialog().alreadyShown.contains(D::ExportShip));
    ReadTutorialDialog();

    // Shown once per run.
    dialog().InitDialog(D::Welcome);
    EXPECT_FALSE(TutorialDialogShown());

    // No dialog over a window.
    SettingsWindow::instance->Open();
    Step();
    dialog().InitDialog(D::ExportShip);
    EXPECT_FALSE(TutorialDialogShown());
    SettingsWindow::instance->Close();
    RunFor(0.5);

    // Nor before the main scene is loaded.
    InitGame::instance->MainSceneLoaded = false;
    dialog().InitDialog(D::ExportShip);
    EXPECT_FALSE(TutorialDialogShown());
    InitGame::instance->MainSceneLoaded = true;

    // A refused dialog opens later, and says so.
    int opened = 0;
    TutorialDialogUI::OnTutorialDialogOpenedEvent.Add(static_cast<const engine::Object*>(&dialog()),
                                                      [&opened] { ++opened; });
    dialog().InitDialog(D::ExportShip);
    EXPECT_TRUE(TutorialDialogShown());
    EXPECT_EQ(dialog().CurrentType(), D::ExportShip);
    EXPECT_EQ(opened, 1);
}

TEST_F(TutorialDialogTest, TheNotificationsDialogIntroducesThemAndStartsThem) {
    ReadTutorialDialog();
    ASSERT_FALSE(SaveGameManager::PlayerPrefs::IntroducedNotifications());
    GameData::Data().Statistics.FreeBoxCounter = 1;
    GameData::SetMaxQuestID(1024);
    dialog().InitDialog(D::Notifications);
    EXPECT_TRUE(Shown(dialog().richGuy->gameObject()));
    ReadLine();
    EXPECT_FALSE(TutorialDialogShown());
    EXPECT_TRUE(SaveGameManager::PlayerPrefs::IntroducedNotifications());
    EXPECT_TRUE(NotificationManager::notificationTimes.has_value());
}

// The first ship's arrow shows until the first delivery, when the carrier's
// dialog opens in its place.
TEST_F(TutorialDialogTest, TheFirstShipsArrowLeadsToTheFirstDelivery) {
    ReadTutorialDialog();
    RunFor(3.0); // the camera's move
    engine::GameObject* ship = WorldObjects::instance->GetDeliveryShipUI(1, 1)->gameObject();
    auto* element = ship->GetComponentInChildren<TutorialElementUI>(true);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->type, TutorialCatalog::TutorialElementType::DeliveryShip1);
    EXPECT_TRUE(element->isDialogType);
    EXPECT_TRUE(Shown(element->activationObject));

    bool tapped = false;
    for (const auto& t : engine::TapTargets::List())
        if (t.path.ends_with("DeliveryShip_1_1/ActionButton") && t.interactable && !t.covered) {
            const engine::Vec2 c = t.bounds.centre();
            Tap({c.x, static_cast<float>(screenHeight) - c.y});
            tapped = true;
        }
    ASSERT_TRUE(tapped);
    ASSERT_TRUE(StepUntil([] { return GameData::Data().Statistics.DeliveriesCount > 0; }, 64 * 60));
    RunFor(0.5);
    EXPECT_FALSE(Shown(element->activationObject));
    EXPECT_TRUE(TutorialDialogShown());
    EXPECT_EQ(dialog().CurrentType(), D::CarrierDock1);
}

} // namespace
} // namespace vellora
