/*
 * Checks the rules of a battle: choosing targets, taking turns, ending a fight, paying the reward,
 * arranging the team and picking the product. The fixture puts the battle manager and its view on
 * one object and swaps the arena for one that writes its calls down as text. Tests set up the
 * shared GameData record, call the manager, and compare its state with the recorded calls, sounds
 * and reports. Much of the outcome comes after a delay, so game time is run before windows and
 * labels are read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/BattleBackgroundUI.h"
#include "battle/BattleFinishedWindow.h"
#include "battle/BattleManager.h"
#include "battle/BattleUI.h"
#include "battle/BattleWindow.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "core/GameData.h"
#include "core/loading/BlackScreenAnimation.h"
#include "core/media/AudioManager.h"
#include "core/save/DoubleStringConverter.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/text/Text.h"
#include "ui/RisingNumbers.h"
#include "engine/ui/Button.h"
#include "services/ReportingEventsManager.h"
#include "support/HudTest.h"

namespace vellora {
namespace {

using State = BattleManager::State;
using Fighter = BattleManager::Fighter;
using FightTeam = BattleManager::FightTeam;
using Team = BattleModel::AssignmentMap;
using Event = ReportingEventsManager::Event;

// An arena that notes the fight's calls in call order.
class RecordingArena : public BattleBackgroundUI {
public:
    // The overrides add to this list without calling the base class, so no characters are needed.
    // The order of entries is part of what the tests compare.
    std::vector<std::string> calls;

    // The sprite is left out of the text, so a wrong one would go unnoticed in these tests.
    void SetChampion(int pos, const ChampionModel* champion, const engine::Sprite*) override {
        calls.push_back("SetChampion " + std::to_string(pos) + " " +
                        (champion ? std::to_string(champion->ID) : "none"));
    }
    void SetHealth(Side team, int pos, double newHealth, double maxHealth) override {
        calls.push_back("SetHealth " + SideName(team) + " " + std::to_string(pos) + " " +
                        DoubleStringConverter::ToText(newHealth) + "/" + DoubleStringConverter::ToText(maxHealth));
    }
    void OwnAttack(int pos, int target) override {
        calls.push_back("OwnAttack " + std::to_string(pos) + " " + std::to_string(target));
    }
    void EnemyAttack(int pos, int target) override {
        calls.push_back("EnemyAttack " + std::to_string(pos) + " " + std::to_string(target));
    }
    void Cheer(Side team, int pos) override { calls.push_back("Cheer " + SideName(team) + " " + std::to_string(pos)); }

private:
    // A side other than Champion reads as Enemy, Side::None included.
    static std::string SideName(Side side) { return side == Side::Champion ? "Champion" : "Enemy"; }
};

// The battle object with a recording arena, over the windows of the main
// scene; a new player's record owning no champion.
class BattleManagerTest : public test::HudTest {
protected:
    // The windows come from the base class, so it goes first. The recording arena is hung into the
    // view before the first step, and the audio log is cleared last so that sounds made during the
    // set-up do not count.
    void SetUp() override {
        HudTest::SetUp();
        AudioManager::Init();
        GameData::Champions().clear();
        engine::GameObject* object = Create("BattleObject");
        manager = object->AddComponent<BattleManager>();
        auto* view = object->AddComponent<BattleUI>();
        view->battleBackground = recording = Create("Arena", object->transform())->AddComponent<RecordingArena>();
        BattleManager::OnBattleFinishedEvent.Add(object, [this] { ++finishedEvents; });
        Step();
        audio().ClearLog();
    }

    static BattleModel& battle() { return GameData::Battle(); }
    std::vector<std::string>& arena() { return recording->calls; }
    static BattleWindow& window() { return *BattleWindow::instance; }
    static BattleFinishedWindow& finished() { return *BattleFinishedWindow::instance; }
    // Champion id at level, stage 0.
    static void Own(int id, int level) { GameData::Champions().insert_or_assign(id, ChampionModel(id, level, 0, 0)); }
    // The next battle entered with this team.
    void Enter(int battleID, Team team) {
        // The record is filled before EnterBattle, which fits the team to the enemies and picks
        // the product. The arena calls made on entering are then dropped, so a test sees what its
        // own actions cause.
        battle().MaxBattleID = battleID;
        battle().AssignedChampions = std::move(team);
        manager->EnterBattle();
        arena().clear();
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& play : audio().playLog()) names.push_back(play.clip);
        return names;
    }
    static std::vector<Event> Progress() {
        std::vector<Event> out;
        // Keeps the battle start, complete and fail reports and leaves out other channels, such as
        // the token income sent on the resource channel.
        for (const Event& e : ReportingEventsManager::Sent)
            if (e.channel == "progress") out.push_back(e);
        return out;
    }
    static Event BattleReport(int id, const char* status) {
        return {"progress", "Battle" + std::to_string(id), {{"status", status}}};
    }
    // False means the fight was still running after 3840 steps. Callers assert on it, because the
    // state checked afterwards has no meaning in mid-fight.
    bool FightEnds() {
        return StepUntil([this] { return !manager->fightRunning; }, 64 * 60);
    }

    // The fight button's text, or "hidden".
    static std::string Button() {
        return window().battleButton->gameObject()->activeSelf() ? window().battleButtonText->text : "hidden";
    }

    BattleManager* manager = nullptr;
    RecordingArena* recording = nullptr;
    int finishedEvents = 0;
};

TEST_F(BattleManagerTest, TargetIsTheOwnPositionElseTheNearerLivingDefender) {
    // Turns a list of healths into positions counted from 1: {50, 0, 40} becomes 50 at position 1,
    // a dead fighter at 2 and 40 at 3. A fighter is health, maximum health and attack, in that
    // order.
    auto team = [](std::vector<double> health) {
        FightTeam t;
        for (size_t i = 0; i < health.size(); ++i) t[static_cast<int>(i) + 1] = {health[i], 100.0, 1.0};
        return t;
    };
    const Fighter living{10.0, 10.0, 1.0};
    // The search goes outwards from the attacker's own position. At equal distance the lower
    // health wins, and the left one on a tie: from position 2 against {50, 0, 40} the neighbours
    // are 50 and 40, so 3 is chosen. A result of 0 means no target.
    const struct {
        const char* what;
        int position;
        Fighter attacker;
        FightTeam defenders;
        int target;
    } cases[] = {
        {"own position", 2, living, team({50, 30, 40}), 2},
        {"the lower health of two neighbours", 2, living, team({50, 0, 40}), 3},
        {"L on equal health", 2, living, team({50, 0, 50}), 1},
        {"distance 2 past a dead neighbour", 1, living, team({0, 0, 40}), 3},
        {"a missing position counts as dead", 4, living, team({30, 0, 20}), 3},
        {"far to the left", 5, living, team({5, 0, 0, 0, 0}), 1},
        {"none alive", 1, living, team({0, 0, 0}), 0},
        {"a dead attacker", 1, Fighter{0.0, 10.0, 1.0}, team({50, 50, 50}), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleManager::FindTarget(c.position, c.attacker, c.defenders), c.target) << c.what;
}

TEST_F(BattleManagerTest, AHitTakesAttackAndProductNeverBelowZeroAndLaterAttackersSeeIt) {
    manager->CurrentTeam = FightTeam{{1, {80, 80, 30}}, {2, {80, 80, 30}}};
    manager->CurrentEnemy = FightTeam{{1, {150, 150, 5}}, {2, {0, 60, 5}}, {3, {500, 500, 5}}};
    // A hit is 30 + 150 = 180. Enemy 1 drops from 150 to 0 rather than to -30, and enemy 3 from
    // 500 to 320.
    manager->playerProductPower = 150.0;
    // The state tells ProcessAttack whose turn it is, and the call hands the turn to the other
    // side. It is set by hand because StartFight is skipped here.
    manager->currentState = State::PlayerAttack;
    manager->ProcessAttack();

    // 1 falls to the first hit, so 2 (no one opposite) turns to 3 rather than to the weaker 1.
    EXPECT_EQ((*manager->CurrentEnemy)[1].health, 0.0);
    EXPECT_EQ((*manager->CurrentEnemy)[3].health, 320.0);
    EXPECT_EQ((*manager->CurrentEnemy)[3].maxHealth, 500.0);
    EXPECT_EQ((*manager->CurrentTeam)[1].health, 80.0);
    // The throws come first, then the health of the whole defending team by position, including
    // enemy 2, who was dead already and was not hit.
    EXPECT_EQ(arena(), (std::vector<std::string>{"OwnAttack 1 1", "OwnAttack 2 3", "SetHealth Enemy 1 0/150",
                                                 "SetHealth Enemy 2 0/60", "SetHealth Enemy 3 320/500"}));
    EXPECT_EQ(manager->currentState, State::EnemyAttack);
    // The window's total follows after the animation delay.
    const double before = window().enemyHealthText->targetAmount();
    RunFor(0.45);
    EXPECT_EQ(window().enemyHealthText->targetAmount(), before);
    RunFor(0.1);
    EXPECT_EQ(window().enemyHealthText->targetAmount(), 320.0);
    RunFor(0.5);
    // The bar shows remaining over maximum health of the team, the dead included: 150 + 60 + 500 =
    // 710. It gets another half second because it trails the number.
    EXPECT_NEAR(window().enemyHealthBar->fill(), 320.0f / 710.0f, 1e-4);
}

TEST_F(BattleManagerTest, ATurnRunsOnlyOnceMoreThanTheTurnTimeGathered) {
    Own(1, 1);
    Enter(1, {{1, 1}});
    manager->StartFight();
    ASSERT_TRUE(manager->fightRunning);
    // 0.79 + 0.71 = 1.5 is past the turn time, so one turn runs and the timer falls to zero
    // without keeping the surplus. The next 0.8 on its own is not enough, so the turn stays with
    // the enemy.
    manager->fightRunTimer = 0.79f;
    engine().Step(0.71f);
    EXPECT_EQ(manager->currentState, State::EnemyAttack);
    EXPECT_EQ(manager->fightRunTimer, 0.0f);
    engine().Step(0.8f);
    EXPECT_EQ(manager->currentState, State::EnemyAttack);
    EXPECT_EQ(manager->fightRunTimer, 0.8f);
}

TEST_F(BattleManagerTest, AWonFightCheersReportsAndOpensTheFinishedWindowLater) {
    Own(1, 1); // attack 2, health 20, against enemy 1: attack 1, health 20, both products 1
    Enter(1, {{1, 1}});
    EXPECT_EQ(manager->BattleProduct.power, 1.0);
    EXPECT_EQ(manager->BattleProduct.name, "Bananas");
    manager->StartFight();
    EXPECT_EQ(Button(), "FIGHTING");
    ASSERT_TRUE(FightEnds());

    EXPECT_EQ(manager->currentState, State::PlayerWon);
    // An own hit is 2 + 1 = 3, so 20 health lasts for seven hits. The player goes first, which
    // leaves the enemy six turns in between: 20 - 6 * 2 = 8.
    EXPECT_EQ((*manager->CurrentEnemy)[1].health, 0.0);
    EXPECT_EQ((*manager->CurrentTeam)[1].health, 8.0); // six enemy turns of 2
    EXPECT_EQ(arena().back(), "Cheer Champion 1");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BattleWin"});
    EXPECT_EQ(Button(), "hidden");
    EXPECT_EQ(Progress(), (std::vector<Event>{BattleReport(1, "start"), BattleReport(1, "complete")}));
    EXPECT_EQ(finishedEvents, 1);
    EXPECT_EQ(battle().MaxBattleID, 1); // a win counts at the won button

    // The window opens between 1.6 and 1.75 seconds after the end of the fight, leaving time for
    // the cheering.
    RunFor(1.6);
    EXPECT_FALSE(finished().IsOpen());
    RunFor(0.15);
    EXPECT_TRUE(finished().IsOpen());
    EXPECT_TRUE(finished().wonPanel->activeSelf());
}

TEST_F(BattleManagerTest, ALostFightChangesNothingAndItsWinCannotBeClaimed) {
    for (int id : {1, 2, 3}) Own(id, 1);
    Enter(7, {{1, 1}, {2, 2}, {3, 3}});
    const int tokens = GameData::Tokens();
    manager->StartFight();
    ASSERT_TRUE(FightEnds());

    EXPECT_EQ(manager->currentState, State::EnemyWon);
    // Just the tail is compared, since the throws before it depend on how the fight went. The
    // iterator arithmetic needs at least three recorded calls.
    EXPECT_EQ(std::vector<std::string>(arena().end() - 3, arena().end()),
              (std::vector<std::string>{"Cheer Enemy 1", "Cheer Enemy 2", "Cheer Enemy 3"}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BattleLose"});
    EXPECT_EQ(Progress(), (std::vector<Event>{BattleReport(7, "start"), BattleReport(7, "fail")}));
    EXPECT_EQ(finishedEvents, 1);
    RunFor(1.75);
    EXPECT_TRUE(finished().lostPanel->activeSelf());

    // The manager is in EnemyWon, so the call has to be ignored. The second that follows gives a
    // delayed reward the chance to show up before the checks.
    manager->ProcessWin();
    RunFor(1.0);
    EXPECT_EQ(battle().MaxBattleID, 7);
    EXPECT_EQ(battle().AssignedChampions, (Team{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_FALSE(GrantAnimationWindow::instance->IsOpen());
    EXPECT_EQ(GameData::Tokens(), tokens);
}

TEST_F(BattleManagerTest, WinningBattleSevenAdvancesAtOnceAndPaysOnTheRewardButton) {
    auto* fade = Create("Fade")->AddComponent<BlackScreenAnimation>();
    // A known fade length lets the test look before and after it: the reward window is still
    // closed right after the win and open 0.3 seconds later.
    fade->animationTime = 0.25f;
    for (int id : {10, 13, 16}) Own(id, 50);
    Enter(7, {{1, 10}, {2, 13}, {3, 16}});
    manager->StartFight();
    ASSERT_TRUE(FightEnds());
    ASSERT_EQ(manager->currentState, State::PlayerWon);
    RunFor(1.75);
    const int tokens = GameData::Tokens();
    // Emptied so that the comparison below sees what the two presses send, which must be a single
    // token report.
    ReportingEventsManager::Sent = {};

    manager->ProcessWin();
    manager->ProcessWin(); // a second press changes nothing
    EXPECT_EQ(battle().MaxBattleID, 8);
    const Event tokenReport{
        "resource",
        "source",
        {{"currency", "Tokens"}, {"amount", "350"}, {"itemType", "BattleReward"}, {"itemID", "BattleReward"}}};
    // The income is reported at the win, although the tokens are not added to the record until the
    // claim button is pressed.
    EXPECT_EQ(ReportingEventsManager::Sent, std::vector<Event>{tokenReport});
    EXPECT_FALSE(GrantAnimationWindow::instance->IsOpen());

    RunFor(0.3);
    ASSERT_TRUE(GrantAnimationWindow::instance->IsOpen());
    EXPECT_EQ(GameData::Tokens(), tokens);
    GrantAnimationWindow::instance->claimButton->onClick.Invoke();
    EXPECT_EQ(GameData::Tokens(), tokens + 350);
    // Time runs on after the claim to show that the 350 tokens are not paid a second time.
    RunFor(3.0);
    EXPECT_EQ(GameData::Tokens(), tokens + 350);
}

TEST_F(BattleManagerTest, AFightStartsOnlyWithOwnedChampionsEverywhereAndOnlyOnce) {
    Own(1, 1);
    Own(2, 1);
    // Being ready depends on the team alone, so battle 136 counts as ready, yet StartFight refuses
    // it because 135 is the last battle. The case that does start stands last: its running fight
    // is used after the loop.
    const struct {
        const char* what;
        int battleID;
        Team team;
        bool ready;
    } cases[] = {
        {"an empty position", 2, {{1, 1}, {2, 0}}, false},
        {"a champion no longer owned", 2, {{1, 1}, {2, 9}}, false},
        {"no battle left", 136, {{1, 1}}, true},
        {"all owned", 2, {{1, 1}, {2, 2}}, true},
    };
    for (const auto& c : cases) {
        battle().MaxBattleID = c.battleID;
        battle().AssignedChampions = c.team;
        manager->currentState = State::WaitForFight;
        ReportingEventsManager::Sent = {};
        EXPECT_EQ(manager->ReadyToFight(), c.ready) << c.what;
        manager->StartFight();
        const bool starts = c.ready && c.battleID <= 135;
        EXPECT_EQ(manager->fightRunning, starts) << c.what;
        EXPECT_EQ(manager->currentState, starts ? State::PlayerAttack : State::WaitForFight) << c.what;
        EXPECT_EQ(ReportingEventsManager::WasSent("progress", "Battle" + std::to_string(c.battleID)), starts) << c.what;
    }
    // A running fight is not started over.
    RunFor(0.5);
    manager->StartFight();
    // Starting over would have set the timer back to zero. Half a second is still short of a turn,
    // so the timer has not been reset by one either.
    EXPECT_GT(manager->fightRunTimer, 0.4f);
    EXPECT_EQ(Progress().size(), 1u);
}

TEST_F(BattleManagerTest, EnteringFitsTheTeamToTheEnemiesAndShowsTheArena) {
    Own(1, 1);
    Own(2, 1);
    Own(3, 1);
    Enter(31, {{1, 1}, {2, 2}, {3, 3}}); // four enemies
    // Position 4 is added with 0, an empty place, and the three champions stay where they were.
    EXPECT_EQ(battle().AssignedChampions, (Team{{1, 1}, {2, 2}, {3, 3}, {4, 0}}));
    EXPECT_EQ(manager->currentState, State::WaitForFight);
    EXPECT_TRUE(window().IsOpen());

    battle().MaxBattleID = 3; // set back: three enemies
    // Too many positions are cut from the top: 4 and 5 go, and the champions at 1 to 3 keep their
    // places.
    battle().AssignedChampions = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    manager->AdjustTeamSize();
    EXPECT_EQ(battle().AssignedChampions, (Team{{1, 1}, {2, 2}, {3, 3}}));

    // A broken save's position at the end of the range: the team still grows.
    battle().AssignedChampions = {{std::numeric_limits<int>::max(), 1}};
    manager->AdjustTeamSize();
    // The size goes by the number of entries, not by the highest position: one exists, three are
    // needed, so the lowest free ones, 1 and 2, are added. Counting on from the largest int would
    // overflow.
    EXPECT_EQ(battle().AssignedChampions, (Team{{1, 0}, {2, 0}, {std::numeric_limits<int>::max(), 1}}));
    EXPECT_EQ(BattleManager::FindTarget(std::numeric_limits<int>::max(), {10, 10, 1}, {{1, {10, 10, 1}}}), 0);

    battle().AssignedChampions = {{1, 1}, {2, 2}, {3, 3}};
    // Without a next battle there is no enemy count to fit, so the team is left as it is.
    battle().MaxBattleID = 136; // every battle won
    manager->AdjustTeamSize();
    EXPECT_EQ(battle().AssignedChampions, (Team{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(manager->NextBattle(), nullptr);

    // The map is (id - 1) / 15 + 1: 15 gives 1, 16 gives 2 and 121 gives 9. For 136 that would be
    // 10, but the last map, 9, is kept.
    const std::pair<int, int> maps[] = {{1, 1}, {15, 1}, {16, 2}, {121, 9}, {135, 9}, {136, 9}};
    for (const auto& [battleID, map] : maps) {
        battle().MaxBattleID = battleID;
        EXPECT_EQ(manager->CurrentBattleMapID(), map) << battleID;
    }
}

TEST_F(BattleManagerTest, PlacingFillsTheLowestEmptyPositionElseReplacesTheWeakest) {
    for (int id : {1, 2, 3, 4, 5}) Own(id, 1); // scores 4, 6, 6, 8, 6
    Enter(3, {{1, 2}, {2, 0}, {3, 0}});
    manager->AssignChampionToFreeOrBest(2); // already in the team
    manager->AssignChampionToFreeOrBest(3);
    EXPECT_EQ(battle().AssignedChampions, (Team{{1, 2}, {2, 3}, {3, 0}}));
    EXPECT_EQ(Button(), "FIGHT!");

    // Champion 4 scores 8. In the first case the team scores 6, 4, 6, so position 2 gives way; in
    // the second 6, 6, 6, so position 1 does. An unowned champion goes even before the 4 of
    // champion 1.
    const struct {
        const char* what;
        Team team;
        Team after;
        std::vector<std::string> shown;
    } cases[] = {
        {"the weakest", {{1, 2}, {2, 1}, {3, 3}}, {{1, 2}, {2, 4}, {3, 3}}, {"SetChampion 2 none", "SetChampion 2 4"}},
        {"the lowest position on a tie",
         {{1, 2}, {2, 3}, {3, 5}},
         {{1, 4}, {2, 3}, {3, 5}},
         {"SetChampion 1 none", "SetChampion 1 4"}},
        {"one no longer owned first",
         {{1, 2}, {2, 1}, {3, 9}},
         {{1, 2}, {2, 1}, {3, 4}},
         {"SetChampion 3 none", "SetChampion 3 4"}},
    };
    for (const auto& c : cases) {
        Enter(3, c.team);
        manager->AssignChampionToFreeOrBest(4);
        EXPECT_EQ(battle().AssignedChampions, c.after) << c.what;
        // The old champion is cleared before the new one is set, so the arena can give its
        // character back first.
        EXPECT_EQ(arena(), c.shown) << c.what;
    }

    // A team without positions takes no one.
    battle().AssignedChampions = {};
    manager->AssignChampionToFreeOrBest(4);
    EXPECT_TRUE(battle().AssignedChampions.empty());
}

TEST_F(BattleManagerTest, APositionGivenMovesTheChampionAndUnassigningEmptiesIt) {
    for (int id : {1, 2, 3}) Own(id, 1);
    Enter(3, {{1, 1}, {2, 2}, {3, 3}});
    // The position comes first, then the champion. Champion 1 leaves position 1 empty behind it,
    // and champion 3 drops out of the team instead of swapping places, so nobody stands in two
    // positions.
    manager->AssignChampionToTeam(3, 1);
    EXPECT_EQ(battle().AssignedChampions, (Team{{1, 0}, {2, 2}, {3, 1}}));
    EXPECT_EQ(arena(), (std::vector<std::string>{"SetChampion 1 none", "SetChampion 3 none", "SetChampion 3 1"}));

    arena().clear();
    manager->UnassignChampion(2);
    // Champion 9 is not in the team, so this changes nothing and makes no arena call.
    manager->UnassignChampion(9);
    EXPECT_EQ(battle().AssignedChampions, (Team{{1, 0}, {2, 0}, {3, 1}}));
    EXPECT_EQ(arena(), std::vector<std::string>{"SetChampion 2 none"});
    EXPECT_FALSE(manager->ReadyToFight());
}

TEST_F(BattleManagerTest, TeamTotalsCountOwnedChampionsOnly) {
    Own(1, 2); // attack 4, defense 40
    // The empty position and the unowned champion 9 add nothing, so the totals are those of
    // champion 1 alone.
    battle().AssignedChampions = {{1, 1}, {2, 0}, {3, 9}};
    EXPECT_EQ(battle().TotalAttackPower(), 4.0);
    EXPECT_EQ(battle().TotalDefensePower(), 40.0);
    EXPECT_EQ(battle().TotalPowerScore(), 8.0);
    // MaxBattleID is the battle to be fought next, not the last one won.
    EXPECT_EQ(battle().NextBattleID(), battle().MaxBattleID);
}

TEST_F(BattleManagerTest, TheBattleProductIsTheDearestUnlockedOneTheLaterOnATie) {
    auto& worlds = GameData::Data().Worlds;
    // At stage 2 the Coco Flakes match the Rose Water at 15, and the later world wins the tie; at
    // stage 3 they reach 20 and win although they come earlier. With both docks at stage 0 the
    // Bananas remain, so a fight has a product from the start.
    const struct {
        const char* what;
        int coco; // world 1 dock 2's stage
        int rose; // world 3 dock 1's stage
        const char* name;
        double power;
    } cases[] = {
        {"nothing unlocked", 0, 0, "Bananas", 1.0},
        {"equal prices", 2, 1, "Rose Water", 15.0},
        {"the dearer earlier one", 3, 1, "Coco Flakes", 20.0},
    };
    for (const auto& c : cases) {
        // Both stages are written for each case, so nothing carries over from the case before.
        worlds.at(1).Factories.at(2).Stage = c.coco;
        worlds.at(3).Factories.at(1).Stage = c.rose;
        const BattleManager::Product product = manager->MaxFactoryProduct();
        EXPECT_EQ(product.name, c.name) << c.what;
        EXPECT_EQ(product.power, c.power) << c.what;
        EXPECT_NE(product.icon, nullptr) << c.what;
    }
}

} // namespace
} // namespace vellora
