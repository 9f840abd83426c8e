/*
 * Checks the window that lists the worlds: the state each row takes from stars, credibility and
 * earlier play, and what the row then shows, from lock texts and monument tiles to the sleep
 * countdown, coins and quest bar. Most tests write into GameData first and then call Open, which
 * opens the window, steps a frame and looks up the row, because a row takes its state from the
 * data at opening. Changes after that reach a row through the local tick, which the tests raise by
 * hand, or through coins being added. The income tests share a projected sum worked out in SetUp.
 * The last test boots the whole game and travels to world 2 by tapping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "content/world/MonumentPrefabs.h"
#include "core/boot/InitGame.h"
#include "core/boot/PrefabLoader.h"
#include "core/device/PlayerPrefs.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/SpriteLoader.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldModel.h"
#include "progression/monuments/MonumentWorldSwitchUI.h"
#include "progression/quests/QuestModel.h"
#include "services/PlayFabUserData.h"
#include "support/BootedGameTest.h"
#include "support/HudTest.h"
#include "support/IdleWorld.h"
#include "ui/FooterButtonMain.h"
#include "ui/FooterButtonSimple.h"
#include "ui/FooterUI.h"
#include "ui/RisingNumbers.h"
#include "ui/WorldSwitchUI.h"
#include "ui/WorldSwitchWindow.h"

namespace vellora {
namespace {

using State = WorldSwitchUI::State;

// Reads the figure as displayed at this moment; while it is still counting up this is a value in
// between, so callers let time run first.
std::string TextOf(const engine::Ref<RisingNumbers>& figure) { return figure->GetComponent<engine::Text>()->text; }
// A reference that is not set counts as hidden. Only the object's own flag is read, so a part can
// count as shown while its window is closed.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// The rows of the islands window as it shows them now.
std::vector<WorldSwitchUI*> Rows() {
    std::vector<WorldSwitchUI*> rows;
    engine::Transform* list = WorldSwitchWindow::instance->worldElementsParentPanel->transform();
    for (int i = 0; i < list->childCount(); ++i) {
        engine::GameObject* go = list->GetChild(i)->gameObject();
        // Objects already destroyed can still be among the children; without this check the rows
        // of the last opening would be counted beside the new ones.
        if (!go->IsAlive()) continue;
        if (auto* row = go->GetComponent<WorldSwitchUI>()) rows.push_back(row);
    }
    return rows;
}
// Gives null for a world that is not listed, which the developer world test relies on.
WorldSwitchUI* RowOf(int id) {
    for (WorldSwitchUI* row : Rows())
        if (row->world() && row->world()->ID == id) return row;
    return nullptr;
}

class WorldSwitchTest : public test::HudTest {
protected:
    static WorldSwitchWindow& window() { return *WorldSwitchWindow::instance; }
    // Opens the window afresh; the rows of the last opening are gone.
    WorldSwitchUI& Open(int id) {
        // Whatever the row should show must be set before this call. A row reference kept from an
        // earlier call is not to be used after it.
        window().Open();
        Step();
        WorldSwitchUI* row = RowOf(id);
        EXPECT_TRUE(row);
        return *row;
    }
    // Played there before: no longer new.
    static void Played(int id) { GameData::World(id)->TotalWorldCoins = 1e9; }
    // Negative seconds put the stamp in the future: -86400 is a day ahead of the test clock.
    void SavedAgo(int id, double seconds) {
        GameData::World(id)->SaveTimeStamp = clock().UtcNow().AddSeconds(-seconds);
    }
};

TEST_F(WorldSwitchTest, EachRowShowsWhatItsStateAllows) {
    struct Case {
        const char* name;
        int world;
        std::function<void()> state;
        State expected;
        const char* starText; // locked rows
        // True expects the colour for enough stars, false expects white. Like the star text and
        // the credibility flag, it is compared for locked rows only.
        bool green;
        bool credibilityShown;
    };
    auto stats = [] { return &GameData::Data().Statistics; };
    // The count is captured by value, because the returned function runs long after this call has
    // ended.
    auto stars = [](int n) { return [n] { GameData::SetProgressStars(n); }; };
    // The highest world started so far, and the credibility.
    auto reached = [=](int world, int credibility) {
        return [=] {
            stats()->MaxWorldStartReport = world;
            GameData::SetCredibility(credibility);
        };
    };
    // The cases build on each other, so their order matters: the ten stars set in the sixth still
    // hold in the last three, which change only the highest world started and the credibility.
    // World 3 then stays locked at credibility 0, opens at 50, and opens at 0 as well once it has
    // been started.
    const std::vector<Case> cases = {
        {"the world played", 1, stars(3), State::Current, "", false, false},
        {"too few stars", 2, stars(3), State::Locked, "4 needed", false, false},
        {"new", 2, stars(4), State::New, "", false, false},
        {"played before", 2, [] { Played(2); }, State::Normal, "", false, false},
        {"ten needed", 3, stars(9), State::Locked, "10 needed", false, false},
        {"no credibility, far off", 3, stars(10), State::Locked, "10", true, false},
        {"no credibility, the next world", 3, reached(2, 0), State::Locked, "10", true, true},
        {"credibility enough", 3, reached(2, 50), State::New, "", false, false},
        {"credibility short, started once", 3, reached(3, 0), State::New, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.state();
        WorldSwitchUI& row = Open(c.world);
        const State s = row.currentState;
        EXPECT_EQ(s, c.expected);
        EXPECT_EQ(row.worldNumerText->text, "#" + std::to_string(c.world));
        // The parts are checked against the state the row reports, not the expected one, so a
        // wrong state fails once above and the parts are still tested for agreeing with it.
        EXPECT_EQ(Shown(row.enterButton->gameObject()), s == State::Normal || s == State::New);
        EXPECT_EQ(Shown(row.wakeObject), s == State::Normal);
        EXPECT_EQ(Shown(row.coinsPanel), s == State::Normal || s == State::Current);
        EXPECT_TRUE(Shown(row.monumentParentPanel));
        EXPECT_EQ(Shown(row.currentWorldBadge), s == State::Current);
        EXPECT_EQ(Shown(row.newBadge), s == State::New);
        EXPECT_EQ(Shown(row.lockedOverlay), s == State::Locked);
        if (s != State::Locked) continue;
        EXPECT_EQ(row.lockedStarText->text, c.starText);
        EXPECT_EQ(row.lockedStarText->color, c.green ? WorldSwitchUI::kEnoughStarsColor : engine::Color::white());
        // World 2 asks for no credibility at all.
        EXPECT_EQ(Shown(row.credibilityPanel), c.credibilityShown);
    }
    // The next world's credibility: the player's out of the world's.
    GameData::SetCredibility(20);
    // The last case left this at 3, which opens world 3 whatever the credibility. Back at 2 the
    // world is locked again and its bar shows 20 of 50, a fill of 0.4.
    stats()->MaxWorldStartReport = 2;
    WorldSwitchUI& row = Open(3);
    EXPECT_EQ(row.credibilityText->text, "20 / 50");
    EXPECT_FLOAT_EQ(row.credibilityBar->fill(), 0.4f);

    // The current row: its name, picture and stars, grey beyond its own.
    WorldSwitchUI& current = Open(1);
    EXPECT_EQ(current.worldNameText->text, WorldCatalog::WorldName(1));
    EXPECT_EQ(current.worldImage->sprite, WorldCatalog::WorldIcon(1));
    EXPECT_EQ(TextOf(current.coinsText), NumberFormat::Default(GameData::Coins()));
    // Stars that are destroyed but still listed are skipped, so the result has one colour for each
    // star on show.
    auto starColors = [](const WorldSwitchUI& row) {
        std::vector<engine::Color> colors;
        engine::Transform* panel = row.starsParentPanel->transform();
        for (int i = 0; i < panel->childCount(); ++i) {
            engine::GameObject* star = panel->GetChild(i)->gameObject();
            if (star->IsAlive()) colors.push_back(star->GetComponent<engine::Image>()->color);
        }
        return colors;
    };
    const engine::Color white = engine::Color::white(), grey = WorldSwitchUI::kMissingStarColor;
    // The player still has the ten stars from the cases above, and the row stops at its own five.
    // With 2 set below, two are white and three grey.
    EXPECT_EQ(starColors(current), (std::vector<engine::Color>{white, white, white, white, white}));
    GameData::SetProgressStars(2);
    EXPECT_EQ(starColors(Open(1)), (std::vector<engine::Color>{white, white, grey, grey, grey}));
}

TEST_F(WorldSwitchTest, AMonumentTileShowsItsLockItsStagesItsTimeOrItsCheckMark) {
    MonumentPrefabs::Register();
    Create("PrefabLoader")->AddComponent<PrefabLoader>();
    // A fixed server time lets the build ends below be set at an exact distance from it.
    ServerTimeManager::SetServerTime(engine::DateTime::FromCivil(2025, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    MonumentModel& first = GameData::World(2)->Monuments.at(1);
    MonumentModel& second = GameData::World(2)->Monuments.at(2);
    // Opens the window again at every call, so changes made to the two monuments show in the tiles
    // returned; those from an earlier call are replaced.
    auto tiles = [&] {
        engine::Transform* panel = Open(2).monumentParentPanel->transform();
        std::vector<MonumentWorldSwitchUI*> found;
        for (int i = 0; i < panel->childCount(); ++i)
            if (panel->GetChild(i)->gameObject()->IsAlive())
                found.push_back(panel->GetChild(i)->gameObject()->GetComponent<MonumentWorldSwitchUI>());
        return found;
    };
    GameData::SetProgressStars(4);
    first.CurrentStage = 2;
    std::vector<MonumentWorldSwitchUI*> shown = tiles();
    ASSERT_EQ(shown.size(), 2u);
    // The lock goes before the stages: with 4 stars the tile says locked although stage 2 is
    // reached.
    EXPECT_EQ(shown[0]->timeLeftText->text, "- Locked -");
    ASSERT_TRUE(shown[0]->monumentPortrait);
    EXPECT_TRUE(Shown(shown[0]->timeLeftPanel));

    GameData::SetProgressStars(100);
    shown = tiles();
    EXPECT_EQ(shown[0]->timeLeftText->text, "2 / 4");
    EXPECT_EQ(shown[1]->timeLeftText->text, "0 / 5");

    first.InProgress = true;
    // One build has 3700 s left, the other ends exactly now, which already counts as done.
    first.BuildCompleteAt = ServerTimeManager::ServerTime().AddSeconds(3700);
    second.InProgress = true;
    second.BuildCompleteAt = ServerTimeManager::ServerTime();
    shown = tiles();
    EXPECT_EQ(shown[0]->timeLeftText->text, NumberFormat::TimeStringFromSecondsAbb(3700.0f));
    EXPECT_FALSE(Shown(shown[0]->doneMark));
    EXPECT_EQ(shown[1]->timeLeftText->text, "DONE");
    EXPECT_TRUE(Shown(shown[1]->doneMark));

    // A second past the freshness limit there is no server time to count against, so the tile
    // drops its remaining time for a plain text. The window is not reopened here: the tick
    // refreshes the tiles already on screen.
    ServerTimeManager::ProcessSoftIdle(ServerTimeManager::MaxFreshSeconds + 1.0f);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_EQ(shown[0]->timeLeftText->text, "In Progress");

    second.InProgress = false;
    // With no build running and the last stage reached, the check mark takes the place of the time
    // panel.
    second.CurrentStage = second.MaxStage;
    shown = tiles();
    EXPECT_TRUE(Shown(shown[1]->checkMark));
    EXPECT_FALSE(Shown(shown[1]->timeLeftPanel));
}

TEST_F(WorldSwitchTest, TheCountdownRunsToThreeHoursAfterTheSaveWhateverTheClocksSay) {
    GameData::SetProgressStars(4);
    Played(2);
    // Three hours are 10800 s, and the time left is held between 0 and that. A save 10799 s ago
    // leaves 1 s, one 50000 s ago leaves 0 rather than a negative time, and a stamp a day ahead
    // leaves 10800 s, not 97200.
    const struct {
        const char* name;
        double agoSeconds;
        double shown;
        bool asleep;
    } cases[] = {{"a second to go", 10799.0, 1.0, false},
                 {"asleep", 10800.0, 0.0, true},
                 {"long asleep", 50000.0, 0.0, true},
                 // The device clock a day behind the save's stamp.
                 {"a stamp from the future", -86400.0, 10800.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedAgo(2, c.agoSeconds);
        WorldSwitchUI& row = Open(2);
        EXPECT_DOUBLE_EQ(WorldSwitchUI::WakeSecondsLeft(*GameData::World(2)), c.shown);
        EXPECT_EQ(row.wakeTimeText->text, NumberFormat::TimeStringFromSecondsAbb(static_cast<float>(c.shown)));
        EXPECT_EQ(row.wakeTimeText->color, c.asleep ? WorldSwitchUI::kAsleepColor : engine::Color::white());
        EXPECT_EQ(Shown(row.sleepyLockImage), c.asleep);
    }
    // The countdown follows the local tick.
    SavedAgo(2, 10000.0);
    // A save 10000 s ago leaves 800 s. After 795 s more, 5 are left and the world is awake; the
    // next 5 bring it to 0 and the lock appears on the same row, without reopening.
    WorldSwitchUI& row = Open(2);
    clock().AdvanceSeconds(795.0);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_EQ(row.wakeTimeText->text, NumberFormat::TimeStringFromSecondsAbb(5.0f));
    EXPECT_FALSE(Shown(row.sleepyLockImage));
    clock().AdvanceSeconds(5.0);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_TRUE(Shown(row.sleepyLockImage));
}

TEST_F(WorldSwitchTest, TheZsOfASleepingWorldCycleOnlyWhileTheWindowIsOpen) {
    GameData::SetProgressStars(4);
    Played(2);
    SavedAgo(2, 20000.0);
    WorldSwitchUI& row = Open(2);
    // Filled before the window showed: the Zs wait for the first tick.
    EXPECT_FALSE(row.sleepingAnimationStarted());
    for (const auto& z : row.sleepZs) EXPECT_FALSE(z->gameObject()->activeSelf());
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    ASSERT_TRUE(row.sleepingAnimationStarted());
    // The checks below index three Zs, so a different number has to end the test here.
    ASSERT_EQ(row.sleepZs.size(), 3u);
    auto alpha = [&](int i) { return row.sleepZs[i]->color.a; };
    EXPECT_EQ(alpha(0), 0.0f);
    // One after the other, 0.2 s apart, each over 0.25 s.
    RunFor(0.3);
    // At 0.3 s the first Z has been full since 0.25 s, the second is halfway through its run from
    // 0.2 to 0.45 s, and the third does not start until 0.4 s.
    EXPECT_EQ(alpha(0), 1.0f);
    EXPECT_GT(alpha(1), 0.0f);
    EXPECT_LT(alpha(1), 1.0f);
    EXPECT_EQ(alpha(2), 0.0f);
    RunFor(0.5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(alpha(i), 1.0f);
    // After 1.5 s more they fade out together, and a second later it begins again.
    RunFor(1.5);
    // The third Z is full at 0.4 + 0.25 = 0.65 s, so the fade begins at 2.15 s. This check falls
    // at 0.3 + 0.5 + 1.5 = 2.3 s, while it runs.
    for (int i = 0; i < 3; ++i) EXPECT_LT(alpha(i), 1.0f);
    RunFor(0.3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(alpha(i), 0.0f);
    RunFor(0.9);
    // Now 3.5 s after the start, the first Z is coming in again.
    EXPECT_GT(alpha(0), 0.0f);
    // Closed, it stops; the next tick does not start it again.
    window().Close();
    RunFor(0.5);
    // Sampled only half a second after the close, so that the closing itself has time to finish
    // before the value is compared.
    const float frozen = alpha(1);
    RunFor(3.0);
    EXPECT_EQ(alpha(1), frozen);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_EQ(alpha(1), frozen);
}

class WorldSwitchIncomeTest : public WorldSwitchTest {
protected:
    void SetUp() override {
        WorldSwitchTest::SetUp();
        GameData::SetProgressStars(4);
        Played(2);
        SavedAgo(2, 1000.0);
        // The order counts: the earnings come first, then the rate per second is calculated, and
        // only then is the projection read.
        test::IdleWorld::Earn(2, 5.0, 5.0);
        IdleCashManager::CalculateIdleCashPerSecond(2);
        projected = IdleCashManager::GetProjectedIdleCashOtherWorld(2);
        // The projection has to be large, or the coins and the bar would look the same with and
        // without it.
        ASSERT_GT(projected, 1000.0);
    }
    // Income waiting in world 2, read once in SetUp; the tests derive their goals and expected
    // figures from it.
    double projected = 0.0;
};

TEST_F(WorldSwitchIncomeTest, AnotherWorldShowsItsCoinsWithTheIncomeWaitingThere) {
    GameData::World(2)->Coins = 250.0;
    WorldSwitchUI& row = Open(2);
    ASSERT_EQ(row.currentState, State::Normal);
    EXPECT_FALSE(Shown(row.barArea));
    EXPECT_EQ(TextOf(row.coinsText), NumberFormat::Default(250.0 + projected));
    // Stars not yet complete: still the coins, whatever quest the world holds.
    GameData::World(2)->Quests.emplace(2081, QuestModel(2081));
    // The bar needs both the world's stars complete and a quest; here only the quest is there.
    EXPECT_FALSE(Shown(Open(2).barArea));
}

TEST_F(WorldSwitchIncomeTest, AWorldWithAllItsStarsShowsItsBonusQuestBarWhichTheIncomeCanFill) {
    WorldModel& world = *GameData::World(2);
    world.ProgressStars = 5;
    QuestModel quest(2101);
    quest.ReachedValue = 100.0;
    // The goals are set around the projected income, so one is out of reach and the other is
    // passed. With 2000 projected, the quest stands at 100 + 2000 = 2100: against a goal of 4100
    // it shows 2100 in yellow, against 1100 it shows 1100, held at the goal, in green.
    const struct {
        const char* name;
        double target;
        const char* sprite;
        double current;
    } cases[] = {{"short of the goal", 100.0 + 2.0 * projected, "LoadingBar_FillerYellow", 100.0 + projected},
                 {"lifted over it", 100.0 + 0.5 * projected, "LoadingBar_FillerGreen", 100.0 + 0.5 * projected}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quest.TargetValue = c.target;
        // The map holds a copy of the quest, so the goal is set before this, and emplace leaves an
        // existing entry alone: without the clear the second case would keep the first goal.
        world.Quests.clear();
        world.Quests.emplace(quest.ID, quest);
        WorldSwitchUI& row = Open(2);
        EXPECT_TRUE(Shown(row.barArea));
        EXPECT_EQ(TextOf(row.coinsText), ""); // cleared, zero not shown
        // The current figure counts up to its value, so it gets half a second before it is read.
        RunFor(0.5);
        EXPECT_EQ(TextOf(row.bonusQuestCurrentText), NumberFormat::Default(c.current) + " /");
        EXPECT_EQ(row.bonusQuestGoalText->text, NumberFormat::Default(c.target));
        EXPECT_FLOAT_EQ(row.bonusQuestBar->fill(),
                        LoadingBarFillHelper::ClampFill(static_cast<float>((100.0 + projected) / c.target)));
        EXPECT_EQ(row.bonusQuestBar->GetComponent<engine::Image>()->sprite, SpriteLoader::GetSpriteByName(c.sprite));
    }
    // Without a quest left the coins come back.
    world.Quests.clear();
    // The stars are still complete, so it is the missing quest alone that hides the bar.
    EXPECT_FALSE(Shown(Open(2).barArea));
}

TEST_F(WorldSwitchTest, AWorldTheStarUpTableHasNoRowForShowsItsCoins) {
    EXPECT_EQ(WorldSwitchUI::LastStarUpLevel(1), 4);
    EXPECT_EQ(WorldSwitchUI::LastStarUpLevel(4), 4);
    // -1 stands for a world without a row in the table. The 9 stars given to world 5 below are
    // more than that, so a bare comparison would take the world for complete and show the quest
    // bar instead of the coins.
    EXPECT_EQ(WorldSwitchUI::LastStarUpLevel(5), -1);
    PlayFabUserData::DevMode = true;
    auto& worlds = GameData::Data().Worlds;
    WorldModel& fifth = worlds.try_emplace(5, 5).first->second;
    fifth.TotalWorldCoins = 1e9;
    fifth.Coins = 777.0;
    fifth.ProgressStars = 9;
    fifth.Quests.emplace(3101, QuestModel(3101));
    // Ample stars and credibility keep the row from being locked, so that it reaches the state in
    // which coins are shown.
    GameData::SetProgressStars(100);
    GameData::SetCredibility(100);
    WorldSwitchUI& row = Open(5);
    ASSERT_EQ(row.currentState, State::Normal);
    EXPECT_FALSE(Shown(row.barArea));
    EXPECT_EQ(TextOf(row.coinsText), NumberFormat::Default(777.0));
}

TEST_F(WorldSwitchTest, DeveloperWorldsAreListedOnlyInDeveloperModeAndAVisitIsNoted) {
    GameData::Data().Worlds.try_emplace(4, 4);
    window().Open();
    Step();
    // World 4 is in the player's data by now, yet only the other three get a row.
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_FALSE(RowOf(4));
    EXPECT_TRUE(window().IsOpen());
    // Without world 2's stars no visit counts.
    EXPECT_FALSE(SaveGameManager::PlayerPrefs::VisitedWorldSwitch());
    PlayFabUserData::DevMode = true;
    GameData::SetProgressStars(4);
    window().Open();
    Step();
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_TRUE(RowOf(4));
    EXPECT_TRUE(SaveGameManager::PlayerPrefs::VisitedWorldSwitch());
}

TEST_F(WorldSwitchTest, TheCurrentRowCountsTheCoinsAsTheyComeIn) {
    WorldSwitchUI& row = Open(1);
    CurrencyManager::AddCoins(1000.0);
    RunFor(0.5);
    EXPECT_EQ(TextOf(row.coinsText), NumberFormat::Default(GameData::Coins()));
    // A closed window's rows no longer listen.
    window().Close();
    // Lets a count still under way come to rest, so that a change seen later could only come from
    // the coins added next.
    RunFor(0.3);
    const std::string shown = TextOf(row.coinsText);
    CurrencyManager::AddCoins(5000.0);
    RunFor(0.5);
    EXPECT_EQ(TextOf(row.coinsText), shown);
}

// The whole game: the islands button opens the window, whose enter button travels.
class WorldSwitchGameTest : public test::BootedGameTest {};

TEST_F(WorldSwitchGameTest, ANormalRowsEnterButtonClosesTheWindowAndTravels) {
    ASSERT_TRUE(BootToWorld());
    RunFor(0.5);
    GameData::SetProgressStars(4);
    // Coins earned there before make world 2 a normal row rather than a new one. This and the
    // stars are set before the tap, since the rows take their state when the window opens.
    GameData::World(2)->TotalWorldCoins = 1e9;
    ASSERT_TRUE(FooterUI::instance);
    EXPECT_TRUE(FooterUI::instance->gameObject()->activeInHierarchy());
    EXPECT_EQ(FooterUI::instance->buttonMap->currentType, FooterUI::ButtonType::map);
    Tap(CentreOf(FooterUI::instance->buttonMap->gameObject()));
    RunFor(0.3);
    ASSERT_TRUE(WorldSwitchWindow::instance->IsOpen());
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(RowOf(1)->currentState, State::Current);
    WorldSwitchUI* second = RowOf(2);
    ASSERT_EQ(second->currentState, State::Normal);

    // Coins arriving while the window is open must reach the current row in the booted game too.
    CurrencyManager::AddCoins(300.0);
    RunFor(0.5);
    EXPECT_EQ(TextOf(RowOf(1)->coinsText), NumberFormat::Default(GameData::Coins()));

    Tap(CentreOf(second->enterButton->gameObject()));
    RunFor(0.3);
    EXPECT_FALSE(WorldSwitchWindow::instance->IsOpen());
    // Travelling takes a number of frames, so the world and the footer are checked only once the
    // switch has ended.
    ASSERT_TRUE(StepUntil([] { return !InitGame::instance->switchingWorld(); }));
    EXPECT_EQ(GameData::CurrentWorldID(), 2);
    // The new world's build resets the footer, home selected.
    EXPECT_TRUE(FooterUI::instance->buttonMain->IsActive);
}

} // namespace
} // namespace vellora
