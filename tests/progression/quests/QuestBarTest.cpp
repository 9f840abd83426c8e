/*
 * Checks the quest bar, its cards, the star-up bar and the star-up window on a HUD built from the
 * prefabs. A test writes stars, cursor and active quests straight into GameData, raises the
 * QuestManager events so that the views rebuild, and then reads back anchors, visibility, texts
 * and played sounds. Taps either call a handler directly or go through screen input, which also
 * tests what lies on top. Time moves by Step and RunFor, so an animation, or an object destroyed
 * at the end of its frame, needs one of them before its end can be checked.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/BattleWindow.h"
#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/boxes/BoxWindow.h"
#include "content/hud/HudPrefabs.h"
#include "content/quests/QuestPrefabs.h"
#include "core/GameData.h"
#include "core/media/AudioManager.h"
#include "core/time/ServerTimeManager.h"
#include "engine/input/TapTargets.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/QuestCatalog.h"
#include "progression/quests/QuestElementUI.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestProgressBarUI.h"
#include "progression/quests/QuestUI.h"
#include "progression/quests/StarUpWindow.h"
#include "services/LeaderboardManager.h"
#include "support/HudTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"
#include "ui/SettingsWindow.h"

namespace vellora {
namespace {

using engine::RectTransform;

// The HUD, the windows and the island view's quest bar over a new player's
// record of world 1, whose star cycle, cursor and active quests each test sets.
class QuestBarTest : public test::HudTest {
protected:
    void SetUp() override {
        test::HudTest::SetUp();
        AudioManager::Init();
        HudPrefabs::BuildIslandHud(*Create("IslandHUD"));
        Step();
    }

    // World 1 at star level `stars`, the cursor at `maxQuestID`, these quests
    // active (reached values from `reached`, else 0); the views rebuild.
    void Cycle(int stars, int maxQuestID, std::initializer_list<int> active,
               std::initializer_list<double> reached = {}) {
        // These setters take no world, so a test that needs another one calls SetCurrentWorldID
        // before Cycle.
        GameData::SetProgressStars(stars);
        GameData::SetMaxQuestID(maxQuestID);
        GameData::Quests().clear();
        // The two lists are matched by position and `reached` may be the shorter: {1069, 1070}
        // with {100.0} gives 1069 the 100 and leaves 1070 as its constructor made it.
        auto value = reached.begin();
        for (int id : active) {
            QuestModel quest(id);
            if (value != reached.end()) quest.ReachedValue = *value++;
            GameData::Quests().insert_or_assign(id, quest);
        }
        // The quests were written past QuestManager, so nothing has been announced yet. Raising
        // both events by hand makes the views build cards for new ids and drop those of ids now
        // gone; the Step then lets the frame end, where removed cards are destroyed.
        QuestManager::OnQuestCreatedEvent.Raise();
        QuestManager::OnQuestRemovedEvent.Raise();
        Step();
    }

    static QuestUI& bar() { return *QuestUI::instance; }
    static engine::Transform* panel() { return bar().questsParentPanel->transform(); }
    static QuestElementUI* Card(int id) {
        // Cards are found by object name, so this depends on the bar naming them Quest_ plus the
        // id. A quest without a card gives null.
        engine::Transform* t = panel()->Find("Quest_" + std::to_string(id));
        return t ? t->gameObject()->GetComponent<QuestElementUI>() : nullptr;
    }
    // The horizontal anchors of the cards, in child order.
    static std::vector<std::pair<float, float>> Slots() {
        std::vector<std::pair<float, float>> out;
        for (int i = 0; i < panel()->childCount(); ++i) {
            RectTransform* rt = RectTransform::For(panel()->GetChild(i)->gameObject());
            out.push_back({rt->anchorMin().x, rt->anchorMax().x});
        }
        return out;
    }
    static QuestProgressBarUI& starUpBar() {
        return *engine::TapTargets::Find("IslandHUD/QuestBar/Content/StarUpBar")->GetComponent<QuestProgressBarUI>();
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // A hidden fill gives -1, because 0 would also be the length of a visible but empty one.
    static float Length(RectTransform* fill) { return Shown(fill->gameObject()) ? fill->anchorMax().x : -1.0f; }
    int Played(const std::string& clip) const {
        int n = 0;
        // The whole log is counted, so a test about one moment takes the count before it and
        // compares the difference. The cast is needed because audio() is called from a const
        // method.
        for (const auto& play : const_cast<QuestBarTest*>(this)->audio().playLog()) n += play.clip == clip;
        return n;
    }
    // Goes through screen input at the object's centre, so whatever lies on top there receives the
    // tap, unlike a direct OnQuestClick.
    void TapOn(engine::GameObject* go) {
        Tap(CentreOf(go));
        Step();
    }
};

// A card is 0.315 wide whatever the count, and the free width is shared out. Two cards leave 1 -
// 0.63 = 0.37, split into three gaps of 0.1233, so the first spans 0.1233 to 0.4383 and the second
// 0.5617 to 0.8767. One card is centred with 0.3425 on both sides; three fill the width with gaps
// of 0.0275.
TEST_F(QuestBarTest, CardsTakeTheSlotsOfTheirCountAndTheLastMovesToTheCentre) {
    const float m = 0.37f / 3.0f;
    Cycle(3, 1070, {1069, 1070}, {100.0});
    ASSERT_EQ(Slots().size(), 2u);
    EXPECT_NEAR(Slots()[0].first, 0.1233f, 1e-4f);
    EXPECT_NEAR(Slots()[0].second, 0.4383f, 1e-4f);
    EXPECT_NEAR(Slots()[1].first, 0.5617f, 1e-4f);
    EXPECT_NEAR(Slots()[1].second, 0.8767f, 1e-4f);
    EXPECT_FLOAT_EQ(Slots()[0].first, m);
    EXPECT_EQ(panel()->GetChild(0)->gameObject()->name(), "Quest_1069");

    // The claim of 1069 starts nothing (1070 ends the cycle): 1070 moves to the centre.
    Card(1069)->OnQuestClick();
    // The claimed card is destroyed at the end of the frame, so the slots are read after it.
    Step();
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0], (std::pair<float, float>{0.3425f, 0.6575f}));
    EXPECT_TRUE(Card(1070));

    Cycle(3, 1070, {1068, 1069, 1070});
    EXPECT_EQ(Slots(), (std::vector<std::pair<float, float>>{{0.0f, 0.315f}, {0.3425f, 0.6575f}, {0.685f, 1.0f}}));
    // Kept cards stay first; a new one comes after them.
    Cycle(3, 1070, {1069, 1070});
    // By id 1068 would come first, so its place at index 2 shows that the cards follow their
    // creation and not the order of the quest map. The event alone must build the card, as no Step
    // follows.
    GameData::Quests().insert_or_assign(1068, QuestModel(1068));
    QuestManager::OnQuestCreatedEvent.Raise();
    EXPECT_EQ(panel()->GetChild(2)->gameObject()->name(), "Quest_1068");
}

TEST_F(QuestBarTest, ADuplicateCardAndTheCardOfAGoneQuestAreRemoved) {
    // 1070 gets a huge reached value so that its card is one whose tap would open a box; with a
    // running quest the last check would prove nothing.
    Cycle(3, 1070, {1069, 1070}, {0.0, 1e30});
    QuestElementUI* first = Card(1069);
    QuestElementUI* gone = Card(1070);
    engine::GameObject* copy = engine::Resources::Instantiate(QuestPrefabs::CardTemplate, {}, panel());
    copy->GetComponent<QuestElementUI>()->Init(1069);
    GameData::Quests().erase(1070);
    // No Step follows from here on: the cards must leave the panel within this call, while `gone`
    // still points to an object that can be tapped below.
    bar().UpdateUI();
    ASSERT_EQ(panel()->childCount(), 1);
    EXPECT_EQ(panel()->GetChild(0)->gameObject()->GetComponent<QuestElementUI>(), first);
    EXPECT_FALSE(copy->IsAlive());
    EXPECT_FALSE(gone->IsAlive());
    // Until it is gone, a card without its quest ignores taps.
    gone->OnQuestClick();
    EXPECT_FALSE(BoxWindow::instance->IsOpen());
}

// Descriptions exist only for quests of the running cycle, so each row is shown in its own world
// and at its own star level. Three quarters of the target keeps the quest short of done.
TEST_F(QuestBarTest, EveryQuestTextOfTheFirstThreeWorldsFitsItsCard) {
    int checked = 0;
    for (const auto& [key, row] : QuestCatalog::catalog()) {
        const auto [world, stars, id] = key;
        if (world > 3) continue;
        SCOPED_TRACE(id);
        GameData::SetCurrentWorldID(world);
        Cycle(stars, id, {id}, {row.TargetValue * 0.75});
        QuestElementUI* card = Card(id);
        ASSERT_TRUE(card);
        ASSERT_FALSE(card->questDescription->text.empty());
        bar().UpdateUI();
        Step();
        for (engine::Text* text : card->gameObject()->GetComponentsInChildren<engine::Text>()) {
            const auto& layout = text->Layout();
            const RectTransform::Rect rect = text->rectTransform()->rect();
            EXPECT_LE(layout->width, rect.width + 0.5f) << text->text;
            EXPECT_LE(layout->height, rect.height + 0.5f) << text->text;
        }
        ++checked;
    }
    // Worlds 1 to 3 hold 60 + 76 + 85 = 221 rows, so the test cannot pass by skipping a large part
    // of them.
    EXPECT_GT(checked, 200);
}

TEST_F(QuestBarTest, HiddenWhileTheBattleWindowOpensShownWhenAnyWindowCloses) {
    Cycle(3, 1070, {1070});
    engine::GameObject* go = bar().gameObject();
    SettingsWindow::instance->Open();
    EXPECT_TRUE(go->activeSelf());
    BattleWindow::instance->Open();
    EXPECT_FALSE(go->activeSelf());
    // The battle window is still open here: closing the settings shows the bar again without
    // regard to what else is open.
    SettingsWindow::instance->Close();
    EXPECT_TRUE(go->activeSelf());
    BattleWindow::instance->Open();
    BattleWindow::instance->Close();
    EXPECT_TRUE(go->activeSelf());
}

// A notch moves the bar down by the whole delta, a curved screen by half of it and a basic one not
// at all. Both anchors move by the same amount, so the height stays 1: a notch with 0.05 gives
// -0.05 to 0.95.
TEST_F(QuestBarTest, ScreenShapesMoveTheBarDownKeepingItsHeight) {
    RectTransform* content = bar().contentContainer;
    struct Case {
        DisplayType type;
        float deltaY, down;
    };
    // The cases share one bar without a reset, so the offset must be set afresh and not added up:
    // curved after notch gives -0.025, not -0.075.
    for (const Case& c : {Case{DisplayType::notch, 0.05f, 0.05f}, Case{DisplayType::curved, 0.05f, 0.025f},
                          Case{DisplayType::basic, 0.05f, 0.0f}}) {
        bar().SetDisplayType(c.type, c.deltaY, true);
        EXPECT_EQ(content->anchorMin(), engine::Vec2(0, -c.down));
        EXPECT_EQ(content->anchorMax(), engine::Vec2(1, 1 - c.down));
    }
    // Type none leaves the last position alone, so the top stays at the notch's 0.95 and the delta
    // of 0.2 has no effect.
    bar().SetDisplayType(DisplayType::notch, 0.05f, true);
    bar().SetDisplayType(DisplayType::none, 0.2f, true);
    EXPECT_EQ(content->anchorMax(), engine::Vec2(1, 0.95f));
}

TEST_F(QuestBarTest, ARunningTapWithoutABarStillShowsItsOwnPreview) {
    Cycle(3, 1070, {1069});
    // The bar is gone after the Step, and QuestUI::instance must be null by then; a card tapped
    // afterwards has to work without it.
    engine::Object::Destroy(bar().gameObject());
    Step();
    ASSERT_FALSE(QuestUI::instance);
    engine::GameObject* go =
        engine::Resources::Instantiate(QuestPrefabs::CardTemplate, {}, Create("Elsewhere")->transform());
    auto* card = go->GetComponent<QuestElementUI>();
    card->Init(1069);
    card->OnQuestClick();
    EXPECT_TRUE(Shown(card->rewardPreviewSlider->gameObject()));
}

TEST_F(QuestBarTest, ADoneCardPlaysItsSoundOnceAndShowsNoMoreThanTheTarget) {
    Cycle(3, 1070, {1069}); // collect 100 cards
    QuestElementUI* card = Card(1069);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->currentState, QuestElementUI::State::Running);
    EXPECT_EQ(card->questDescription->text, "Collect 100 cards");
    EXPECT_FALSE(Shown(card->completedBackground));
    EXPECT_EQ(Played("QuestDone"), 0);

    // The count goes to 120 and then to 125 of 100, with a bare progress event in between. The
    // card hears of progress three times but may play its sound only on the change to done.
    QuestManager::ReportCardsCollected(120);
    QuestManager::OnQuestProgressEvent.Raise();
    QuestManager::ReportCardsCollected(5);
    RunFor(1.0);
    EXPECT_EQ(Played("QuestDone"), 1);
    EXPECT_EQ(card->currentState, QuestElementUI::State::Done);
    EXPECT_TRUE(Shown(card->completedBackground));
    EXPECT_TRUE(card->animator->GetBool("active"));
    EXPECT_EQ(card->sliderText->targetAmount(), 100.0);
    const std::string& value = card->sliderText->gameObject()->GetComponent<engine::Text>()->text;
    // The space in fourth place matters: it shows that the number stops at 100, since 1000 would
    // begin with the same three digits.
    EXPECT_EQ(value.substr(0, 4), "100 ") << value;
    RectTransform* filler = RectTransform::For(card->sliderFiller->gameObject());
    // The fill is capped like the text: 125 of 100 ends at anchor 1, not at 1.25.
    EXPECT_EQ(filler->anchorMax(), engine::Vec2(1, 1));
    EXPECT_EQ(filler->offsetMin(), engine::Vec2(2, 2));
}

TEST_F(QuestBarTest, ADoneTapOpensItsBoxThenClaimsOnceHoweverOftenTapped) {
    Cycle(3, 1070, {1061, 1069}, {2.0, 0.0}); // 1061 done, its box "NewChampBox"
    QuestElementUI* card = Card(1061);
    ASSERT_EQ(card->currentState, QuestElementUI::State::Done);
    // Both taps land in one frame: the claimed card is destroyed at its end.
    card->OnQuestClick();
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "NewChampBox");
    EXPECT_FALSE(GameData::Quests().count(1061));
    // The cursor at 1070 means all ten quests of the cycle were started, and 1069 alone is still
    // active: 10 - 1 = 9.
    EXPECT_EQ(QuestManager::CurrentCycleCompletedQuests(), 9);

    // Emptied so that a second opening would show itself by writing the id again.
    BoxManager::CurrentBoxContent.boxID.clear();
    card->OnQuestClick(); // the card is on its way out
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "");
    EXPECT_EQ(QuestManager::CurrentCycleCompletedQuests(), 9);
    Step();
    EXPECT_TRUE(BoxWindow::instance->IsOpen());
}

// After a tap the strip slides out within 0.21 s, is still out at 2.66 s, is on its way back at
// 2.96 s and is hidden by 3.26 s. The RunFor calls add up to these times, so changing one shifts
// all the checks after it.
TEST_F(QuestBarTest, ARunningTapSlidesThePreviewOutAndBackAndASecondCardHidesTheFirst) {
    Cycle(3, 1070, {1069, 1070});
    QuestElementUI* a = Card(1069);
    QuestElementUI* b = Card(1070);
    RectTransform* strip = a->rewardPreviewSlider;
    const float left = strip->anchorMin().x;
    EXPECT_FALSE(Shown(strip->gameObject()));

    a->OnQuestClick();
    EXPECT_TRUE(Shown(strip->gameObject()));
    // The slider positions are pairs of vertical anchors, not points: x is the y of the lower
    // anchor and y that of the upper one. The left anchor must not change during the slide.
    EXPECT_EQ(strip->anchorMin(), engine::Vec2(left, QuestElementUI::sliderPositionUp.x));
    RunFor(0.21); // entry ends on the slid-out anchors exactly
    EXPECT_EQ(strip->anchorMin(), engine::Vec2(left, QuestElementUI::sliderPositionDown.x));
    EXPECT_EQ(strip->anchorMax().y, QuestElementUI::sliderPositionDown.y);
    RunFor(2.45); // still out near the stay's end
    EXPECT_EQ(strip->anchorMin().y, QuestElementUI::sliderPositionDown.x);
    RunFor(0.3); // on the way back
    EXPECT_GT(strip->anchorMin().y, QuestElementUI::sliderPositionDown.x);
    EXPECT_LT(strip->anchorMin().y, QuestElementUI::sliderPositionUp.x);
    RunFor(0.3);
    EXPECT_FALSE(Shown(strip->gameObject()));
    EXPECT_NEAR(strip->anchorMin().y, QuestElementUI::sliderPositionUp.x, 0.05f);

    // A second card's tap hides the first's preview at once, for good.
    a->OnQuestClick();
    // Half a second puts the first strip in its stay, with its slide back still to come.
    RunFor(0.5);
    TapOn(b->gameObject());
    EXPECT_FALSE(Shown(strip->gameObject()));
    EXPECT_TRUE(Shown(b->rewardPreviewSlider->gameObject()));
    RunFor(3.0);
    EXPECT_FALSE(Shown(strip->gameObject()));
}

TEST_F(QuestBarTest, TheRewardIconPreviewsTheQuestsBox) {
    Cycle(3, 1070, {1061});
    Card(1061)->OnRewardPreviewClick();
    EXPECT_TRUE(BoxPreviewWindow::instance->IsOpen());
    EXPECT_EQ(Card(1061)->rewardIcon->sprite, BoxCatalog::GetBoxSprite("NewChampBox"));
    // Closed first, so that the next IsOpen check depends on the tap alone.
    BoxPreviewWindow::instance->Close();
    // A tap on the reward icon takes it, not the card.
    TapOn(Card(1061)->rewardButton->gameObject());
    EXPECT_TRUE(BoxPreviewWindow::instance->IsOpen());
    EXPECT_FALSE(Shown(Card(1061)->rewardPreviewSlider->gameObject()));
}

// The longer the cycle, the wider the bar: 5 quests leave a margin of 0.32 on both sides, while 14
// leave 0.20, so that bar spans 0.20 to 0.80. Separators stand between quests, hence one fewer
// than there are quests.
TEST_F(QuestBarTest, StarUpBarMarginsFollowTheCycleLength) {
    EXPECT_EQ(QuestProgressBarUI::Margin(4), 0.37f);
    struct Case {
        int world, stars, quests;
        float margin;
    };
    for (const Case& c : {Case{1, 0, 5, 0.32f}, Case{1, 2, 8, 0.27f}, Case{1, 4, 12, 0.23f}, Case{2, 4, 14, 0.20f}}) {
        SCOPED_TRACE(c.quests);
        GameData::SetCurrentWorldID(c.world);
        Cycle(c.stars, 0, {});
        ASSERT_EQ(QuestManager::CurrentCycleQuestsToStarUp(), c.quests);
        RectTransform* rt = RectTransform::For(starUpBar().gameObject());
        EXPECT_FLOAT_EQ(rt->anchorMin().x, c.margin);
        EXPECT_FLOAT_EQ(rt->anchorMax().x, 1 - c.margin);
        EXPECT_EQ(starUpBar().seperatorPanel->transform()->childCount(), c.quests - 1);
    }
}

TEST_F(QuestBarTest, StarUpBarCutsFillsAndHidesAtTheLastStar) {
    QuestProgressBarUI& b = starUpBar();
    // Two claimed and one done of five.
    Cycle(0, 1003, {1003}, {1e9});
    // Three started less one active gives 2 claimed. Yellow shows the claimed 2 / 5 = 0.4; green
    // adds the done quest, 3 / 5 = 0.6, and so reaches past yellow.
    ASSERT_EQ(QuestManager::CurrentCycleCompletedQuests(), 2);
    std::vector<float> separators;
    for (int i = 0; i < b.seperatorPanel->transform()->childCount(); ++i) {
        RectTransform* rt = RectTransform::For(b.seperatorPanel->transform()->GetChild(i)->gameObject());
        // Both anchors sit on one point and the size adds 4, so a separator keeps its width
        // however long the bar is.
        EXPECT_EQ(rt->anchorMin().x, rt->anchorMax().x);
        EXPECT_EQ(rt->sizeDelta(), engine::Vec2(4, 0));
        separators.push_back(rt->anchorMin().x);
    }
    EXPECT_EQ(separators, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_FLOAT_EQ(Length(b.fillerYellowCut), 0.4f);
    EXPECT_FLOAT_EQ(Length(b.fillerGreenCut), 0.6f);
    EXPECT_EQ(Length(b.fillerGreenFull), -1.0f);
    // Progress alone redraws the fills.
    GameData::Quests().at(1003).ReachedValue = 0;
    QuestManager::OnQuestProgressEvent.Raise();
    // With no quest done, green has nothing to add and is hidden instead of being drawn up to
    // yellow's 0.4.
    EXPECT_EQ(Length(b.fillerGreenCut), -1.0f);

    // Four claimed and the fifth done: full green over the yellow cut.
    Cycle(0, 1005, {1005}, {1e9});
    // The cursor at 1005 with 1005 active leaves 4 of 5 claimed, 0.8. The done quest completes the
    // bar, so the full green replaces the cut one.
    EXPECT_FLOAT_EQ(Length(b.fillerYellowCut), 0.8f);
    EXPECT_EQ(Length(b.fillerGreenFull), 1.0f);
    EXPECT_EQ(Length(b.fillerGreenCut), -1.0f);
    StarUpWindow::instance->Close();
    // All claimed: the full fill alone.
    Cycle(0, 1005, {});
    EXPECT_EQ(Length(b.fillerGreenFull), 1.0f);
    EXPECT_EQ(Length(b.fillerYellowCut), -1.0f);
    StarUpWindow::instance->Close();

    // At five stars no further star can be earned, so the content hides even though a quest is
    // active.
    Cycle(5, 1101, {1101});
    EXPECT_FALSE(Shown(b.mainContent));
}

// The quest still running counts as left: with 1005 active 5 - 4 = 1, in the singular, and with
// 1003 active 5 - 2 = 3.
TEST_F(QuestBarTest, StarUpBarTapPreviewsTheStarUpBoxAndCountsTheQuestsLeft) {
    Cycle(0, 1005, {1005});
    TapOn(starUpBar().mainContent);
    EXPECT_TRUE(BoxPreviewWindow::instance->IsOpen());
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Complete 1 more quest to star up");
    BoxPreviewWindow::instance->Close();
    Cycle(0, 1003, {1003});
    RunFor(5.0);
    TapOn(starUpBar().mainContent);
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Complete 3 more quests to star up");
}

// The star-up window on the virtual clock, opened by the claim of world 1's
// fifth quest while the settings are open.
class StarUpWindowTest : public QuestBarTest {
protected:
    StarUpWindow& window() { return *StarUpWindow::instance; }
    void TapWindow() {
        TapOn(engine::TapTargets::Find("WindowManager/WindowParentPanel/StarUpWindowPrefab(Clone)/TapArea"));
    }
};

// The window goes through showStar, showStarIdle and showBox. A tap during showStar is ignored,
// one in showStarIdle starts the box animation, and one in showBox takes the star and opens the
// box.
TEST_F(StarUpWindowTest, TheLastClaimOpensItAndTwoTapsAfterTheStarStarUp) {
    Cycle(0, 1005, {1005}, {3.0});
    SettingsWindow::instance->Open();
    Card(1005)->OnQuestClick();
    EXPECT_TRUE(window().IsOpen());
    EXPECT_FALSE(SettingsWindow::instance->IsOpen());
    EXPECT_FALSE(BoxWindow::instance->IsOpen());
    EXPECT_EQ(window().currentState, StarUpWindow::State::showStar);
    EXPECT_FALSE(Shown(window().tapToProceedPanel));
    EXPECT_FALSE(Shown(window().leaderboardContentElement));

    RunFor(0.7);
    TapWindow(); // the star is still showing
    EXPECT_EQ(window().currentState, StarUpWindow::State::showStar);
    EXPECT_FALSE(Shown(window().tapToProceedPanel));
    RunFor(0.2);
    EXPECT_EQ(window().currentState, StarUpWindow::State::showStarIdle);
    RunFor(1.0);
    EXPECT_TRUE(Shown(window().tapToProceedPanel));
    EXPECT_EQ(Played("WelcomeBack"), 1);
    EXPECT_EQ(Played("AdReward"), 1);

    const int drops = Played("BoxDrop");
    TapWindow();
    EXPECT_EQ(window().mainAnimator->triggerLog.back(), "ShowBox");
    RunFor(0.3);
    EXPECT_EQ(Played("BoxDrop"), drops + 1);
    // The trigger fires with the tap, but the state follows only between 0.3 and 0.6 s later,
    // after the drop sound.
    EXPECT_EQ(window().currentState, StarUpWindow::State::showStarIdle);
    RunFor(0.3);
    EXPECT_EQ(window().currentState, StarUpWindow::State::showBox);
    EXPECT_EQ(GameData::ProgressStars(), 0);
    TapWindow();
    EXPECT_EQ(GameData::ProgressStars(), 1);
    EXPECT_FALSE(window().IsOpen());
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "StarUpBox");
    EXPECT_TRUE(BoxWindow::instance->IsOpen());
    EXPECT_EQ(QuestManager::CurrentCycleQuestsToStarUp(), 5);
}

// Opening the window by hand passes over the condition for a star-up: with 1004 active only 3 of 5
// quests are claimed. The window still runs through its states, but the last tap may neither close
// it nor add a star.
TEST_F(StarUpWindowTest, ABoxTapWithoutAStarUpDueLeavesItOpen) {
    Cycle(0, 1004, {1004});
    window().Open();
    RunFor(1.0);
    TapWindow();
    RunFor(0.6);
    ASSERT_EQ(window().currentState, StarUpWindow::State::showBox);
    TapWindow();
    EXPECT_TRUE(window().IsOpen());
    EXPECT_EQ(GameData::ProgressStars(), 0);
}

TEST_F(StarUpWindowTest, TheLeaderboardLineShowsTheShareBeatenOnlyWithALeaderboard) {
    ServerTimeManager::SetServerTime(engine::DateTime::FromCivil(2024, 5, 2, 10, 0, 0, engine::DateTimeKind::Utc));
    LeaderboardManager::SetPlayerAmountPerStar(nlohmann::ordered_json::parse(R"({"0": 1000, "1": 400})"));
    Cycle(0, 1005, {});
    // Nobody calls Open here: five claimed quests and none active make a star-up due, and the
    // rebuild in Cycle opens the window.
    ASSERT_TRUE(window().IsOpen());
    EXPECT_TRUE(Shown(window().leaderboardContentElement));
    RunFor(1.0);
    auto* text = window().leaderBoardText->gameObject()->GetComponent<engine::Text>();
    // With 1000 players at star 0 and 400 at star 1, the share beaten is 1 - 400 / 1000 = 60%.
    // Only the beginning and the end are compared, which leaves any digits after 60 open.
    EXPECT_EQ(text->text.rfind("Congrats! You beat 60", 0), 0u) << text->text;
    EXPECT_TRUE(text->text.ends_with("% of players!")) << text->text;
    window().Close();

    LeaderboardManager::SetPlayerAmountPerStar(nlohmann::ordered_json::object());
    Cycle(0, 1005, {});
    ASSERT_TRUE(window().IsOpen());
    EXPECT_FALSE(Shown(window().leaderboardContentElement));
    RunFor(1.0);
    // `text` still points to the same window's text, so the line from the first opening must have
    // been cleared.
    EXPECT_EQ(text->text, "");
}

} // namespace
} // namespace vellora
