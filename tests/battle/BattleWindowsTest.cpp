/*
 * Checks what the battle's start, fight and finished windows and its champion cards show and do,
 * without an arena. Tests set the next battle and the team in GameData, open or update a window
 * through its instance, and read labels, sprites and active flags. The team is a map from place to
 * champion ID in which 0 is an empty place; windows and cards both work on it, so a tap on a card
 * is checked there. Where the result of a fight is needed, the enemy team is written straight into
 * the manager instead of being fought.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleCardUI.h"
#include "battle/BattleFinishedWindow.h"
#include "battle/BattleManager.h"
#include "battle/BattleStartWindow.h"
#include "battle/BattleUI.h"
#include "battle/BattleWindow.h"
#include "champions/ChampionCardRarityBadgeUI.h"
#include "champions/items/ItemCatalog.h"
#include "core/GameData.h"
#include "core/boot/PrefabLoader.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/AudioManager.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/HudTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using State = BattleManager::State;

// The three battle windows of the main scene with the battle object (no
// arena), a new player's record owning champions 1 to 3.
class BattleWindowsTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The audio is set up because the card test later reads the log of played clips.
        AudioManager::Init();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        engine::GameObject* object = Create("BattleObject");
        manager = object->AddComponent<BattleManager>();
        object->AddComponent<BattleUI>();
        for (int id : {1, 2, 3}) GameData::Champions().insert_or_assign(id, ChampionModel(id, 1, 0, 0));
        Step();
    }
    static BattleWindow& window() { return *BattleWindow::instance; }
    // The cards of a grid in order.
    static std::vector<BattleCardUI*> Cards(engine::GameObject* grid) {
        // A destroyed card can remain a child of the grid until the frame ends, so the IsAlive
        // test keeps old cards out after a grid is rebuilt.
        std::vector<BattleCardUI*> cards;
        for (engine::Transform* child : grid->transform()->children())
            if (auto* card = child->gameObject()->GetComponent<BattleCardUI>(); card && child->gameObject()->IsAlive())
                cards.push_back(card);
        return cards;
    }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label->text; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go->activeSelf(); }

    // Not owned: the component belongs to the battle object made in SetUp.
    BattleManager* manager = nullptr;
};

TEST_F(BattleWindowsTest, TheStartWindowShowsTheNextBattlesEnemiesTotalsAndReward) {
    GameData::Battle().MaxBattleID = 3;
    BattleStartWindow& start = *BattleStartWindow::instance;
    start.Open();
    ASSERT_TRUE(start.IsOpen());
    const std::vector<BattleCardUI*> cards = Cards(start.championGrid.get());
    ASSERT_EQ(cards.size(), 3u);
    // Enemies 1, 3, 2 by their attack.
    EXPECT_EQ(Text(cards[0]->attackText), "1 ");
    EXPECT_EQ(Text(cards[1]->attackText), "6 ");
    EXPECT_EQ(Text(cards[2]->attackText), "3 ");
    // These cards show enemies, so a tap must not select anything.
    EXPECT_FALSE(cards[0]->mainButton->enabled());
    EXPECT_EQ(Text(start.nextBattleText), "Next battle: A-3");
    // The totals are sums over the cards: 1 + 6 + 3 = 10 attack. The defence of battle 3 is 20 +
    // 20 + 10 = 50.
    EXPECT_EQ(Text(start.totalAttackText), "10 ");
    EXPECT_EQ(Text(start.totalDefenseText), "50 ");
    EXPECT_EQ(Text(start.rewardAmount), "x25 ");
    EXPECT_EQ(start.rewardIcon->sprite, ItemCatalog::GetSpriteForItem("Tokens", true));
    // Battle 3 has no boss. The panel that marks a champion's place in the team also carries the
    // boss mark, so it stays hidden here.
    for (BattleCardUI* card : cards) EXPECT_FALSE(Shown(card->assignedPanel));

    // Battle 7 marks enemy 6, the first, as the boss; a new opening rebuilds the grid.
    start.Close();
    GameData::Battle().MaxBattleID = 7;
    start.Open();
    Step();
    const std::vector<BattleCardUI*> boss = Cards(start.championGrid.get());
    ASSERT_EQ(boss.size(), 3u);
    EXPECT_TRUE(Shown(boss[0]->assignedPanel));
    EXPECT_EQ(Text(boss[0]->assignedAtText), "BOSS");
    EXPECT_FALSE(Shown(boss[1]->assignedPanel));
    EXPECT_FALSE(Shown(boss[0]->deadPanel));
}

TEST_F(BattleWindowsTest, TheFightButtonAndPanelsFollowTheState) {
    GameData::Battle().MaxBattleID = 2;
    GameData::Battle().AssignedChampions = {{1, 1}, {2, 2}};
    manager->EnterBattle();
    ASSERT_TRUE(window().IsOpen());
    // Sprites are compared by pointer, so the expected ones come from the loader by name.
    const engine::Sprite* orange = SpriteLoader::GetSpriteByName("Button_Orange");
    const engine::Sprite* gray = SpriteLoader::GetSpriteByName("Button_BlueGray");
    // state and ready are the inputs of a row, the fields after them what the window must show.
    // The first bool, stop, is the panel that keeps the cards from being tapped during and after a
    // fight.
    struct Row {
        const char* what;
        State state;
        bool ready;
        bool stop, button, pressable;
        const char* text;
        const engine::Sprite* image;
        bool close, sort, lower;
    };
    // A team that is not ready turns the button gray but leaves it pressable, so that a tap can
    // explain what is missing. While fighting it is gray and dead, and after the end it is hidden
    // with the lower panel. The close button returns after a win but not after a loss.
    const Row rows[] = {
        {"ready", State::WaitForFight, true, false, true, true, "FIGHT!", orange, true, true, true},
        {"not ready", State::WaitForFight, false, false, true, true, "FIGHT!", gray, true, true, true},
        {"fighting", State::PlayerAttack, true, true, true, false, "FIGHTING", gray, false, false, true},
        {"enemy turn", State::EnemyAttack, true, true, true, false, "FIGHTING", gray, false, false, true},
        {"won", State::PlayerWon, true, true, false, false, "FIGHTING", gray, true, false, false},
        {"lost", State::EnemyWon, true, true, false, false, "FIGHTING", gray, false, false, false},
    };
    for (const Row& r : rows) {
        // Place 2 is emptied or filled again for each row, so no row depends on the one before it.
        GameData::Battle().AssignedChampions[2] = r.ready ? 2 : 0;
        // The state is passed in, so each look can be checked without running a fight to reach it.
        window().UpdateUI(r.state);
        EXPECT_EQ(Shown(window().scrollClickStopPanel), r.stop) << r.what;
        EXPECT_EQ(window().battleButton->gameObject()->activeSelf(), r.button) << r.what;
        EXPECT_EQ(window().battleButton->interactable, r.pressable) << r.what;
        EXPECT_EQ(Text(window().battleButtonText), r.text) << r.what;
        EXPECT_EQ(window().battleButton->GetComponent<engine::Image>()->sprite, r.image) << r.what;
        EXPECT_EQ(window().closeButton->gameObject()->activeSelf(), r.close) << r.what;
        EXPECT_EQ(Shown(window().sortButton), r.sort) << r.what;
        EXPECT_EQ(Shown(window().lowerPanel), r.lower) << r.what;
    }

    // Not ready: a tap says so and starts nothing; ready: it starts the fight.
    GameData::Battle().AssignedChampions[2] = 0;
    window().UpdateUI(State::WaitForFight);
    // Place 2 is empty, so just champion 1 counts, with 20 of 20. Each number carries its own
    // blank, hence the one before the slash.
    EXPECT_EQ(window().ownHealthText->GetComponent<engine::Text>()->text, "20 /20 ");
    window().battleButton->onClick.Invoke();
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Not all champions selected");
    EXPECT_FALSE(manager->fightRunning);
    GameData::Battle().AssignedChampions[2] = 2;
    window().UpdateUI(State::WaitForFight);
    window().battleButton->onClick.Invoke();
    EXPECT_TRUE(manager->fightRunning);

    // A side without health shows an empty bar at once.
    window().ownHealthBar->FillBarInstant(1.0f);
    GameData::Battle().AssignedChampions = {{1, 0}, {2, 0}};
    window().UpdateUI(State::WaitForFight);
    // With both places empty the full health is zero too, and the bar must still come out as
    // exactly 0 and not animate towards it.
    EXPECT_EQ(window().ownHealthBar->fill(), 0.0f);
    EXPECT_FALSE(window().ownHealthBar->animating());
}

TEST_F(BattleWindowsTest, TheFinishedWindowMarksTheFallenAndShowsTheReward) {
    GameData::Battle().MaxBattleID = 3;
    BattleFinishedWindow& finished = *BattleFinishedWindow::instance;
    using Team = BattleManager::FightTeam;
    // Each triple is health left, full health and attack. Only the first decides who has fallen:
    // in the lost case enemy 2 has 5 of 20 left and still counts as alive.
    const struct {
        const char* what;
        BattleFinishedWindow::State state;
        Team enemies;
        std::vector<bool> dead;
    } cases[] = {
        {"won",
         BattleFinishedWindow::State::Won,
         Team{{1, {0, 20, 1}}, {2, {0, 20, 6}}, {3, {0, 10, 3}}},
         {true, true, true}},
        {"lost",
         BattleFinishedWindow::State::Lost,
         Team{{1, {0, 20, 1}}, {2, {5, 20, 6}}, {3, {10, 10, 3}}},
         {true, false, false}},
    };
    for (const auto& c : cases) {
        manager->CurrentEnemy = c.enemies;
        finished.Open(c.state);
        Step();
        EXPECT_EQ(Shown(finished.wonPanel), c.state == BattleFinishedWindow::State::Won) << c.what;
        EXPECT_EQ(Shown(finished.lostPanel), c.state == BattleFinishedWindow::State::Lost) << c.what;
        const std::vector<BattleCardUI*> cards = Cards(finished.championGrid.get());
        ASSERT_EQ(cards.size(), 3u) << c.what;
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(Shown(cards[i]->deadPanel), c.dead[i]) << c.what << " " << i;
            // The rarity badge gives way to the dead panel, so a card shows one or the other.
            EXPECT_EQ(cards[i]->rarityBadgeUI->gameObject()->activeSelf(), !c.dead[i]) << c.what << " " << i;
        }
        EXPECT_EQ(Text(finished.rewardAmount), "x25 ") << c.what; // the game's numbers end in a blank
        finished.Close();
    }
    // Without a result it does not open.
    finished.Open();
    EXPECT_FALSE(finished.IsOpen());

    // Its lost button leads back to the map: both windows close.
    window().Open();
    finished.Open(BattleFinishedWindow::State::Lost);
    finished.LostButtonClick();
    RunFor(0.5);
    EXPECT_FALSE(finished.IsOpen());
    EXPECT_FALSE(window().IsOpen());
    // A loss leaves the progress alone, so battle 3 is still the next one.
    EXPECT_EQ(GameData::Battle().MaxBattleID, 3);
}

TEST_F(BattleWindowsTest, AChampionCardTapsItsChampionInOrOutOfTheTeam) {
    GameData::Battle().MaxBattleID = 3;
    // Champion 1 stands at place 3 and place 2 is free, so the place shown on the card cannot be
    // mistaken for the champion's ID.
    GameData::Battle().AssignedChampions = {{1, 2}, {2, 0}, {3, 1}};
    auto* card = engine::Resources::Instantiate("BattleCardPrefab")->GetComponent<BattleCardUI>();
    card->Init(GameData::Champions().at(1));
    EXPECT_EQ(card->gameObject()->name(), "BattleCard_1");
    EXPECT_TRUE(Shown(card->assignedPanel));
    EXPECT_EQ(Text(card->assignedAtText), "Positon #3");
    EXPECT_EQ(Text(card->attackText), "2 ");
    EXPECT_EQ(Text(card->defenseText), "20 ");
    // With the log emptied, the last clip found below must come from the tap.
    audio().ClearLog();
    card->mainButton->onClick.Invoke();
    // Leaving the team sets the place to 0 and keeps its key; at() would throw if the entry had
    // been erased.
    EXPECT_EQ(GameData::Battle().AssignedChampions.at(3), 0);
    ASSERT_FALSE(audio().playLog().empty());
    EXPECT_EQ(audio().playLog().back().clip, "ChampionDeselect");

    // The same card is given another champion, so the panel shown for champion 1 has to be hidden
    // again.
    card->Init(GameData::Champions().at(3)); // outside the team
    EXPECT_FALSE(Shown(card->assignedPanel));
    card->mainButton->onClick.Invoke();
    // Places 2 and 3 are both free after the first tap, and the champion takes the lower one.
    EXPECT_EQ(GameData::Battle().AssignedChampions.at(2), 3);
    EXPECT_EQ(audio().playLog().back().clip, "ChampionSelect");
}

} // namespace
} // namespace vellora
