/*
 * Plays the upgrade and assign windows as a player would: buttons are invoked, then labels,
 * colours, button visibility, info bar messages and the records in GameData are checked. Both
 * windows show their champion through an UpgradeChampionPanelUI, so most checks read that panel.
 * Windows and managers are static instances, which is why the fixture must be set up before a
 * helper is used. When a test changes GameData while the upgrade window is open, it calls UpdateUI
 * before reading the panel again. Timed effects are checked after RunFor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/RarityCatalog.h"
#include "champions/UpgradeChampionPanelUI.h"
#include "content/hud/InfoBarPrefab.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/media/AudioManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "support/CardWindowsTest.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Max = UpgradeChampionPanelUI::MaxState;
using Toggle = StationUpgradeFactorToggleUI::State;

class ChampionUpgradeAndAssignTest : public test::CardWindowsTest {
protected:
    // The base fixture comes first because Create and the windows are used on top of it. The info
    // bar is built here since refusals are read from its message text through the static instance.
    void SetUp() override {
        CardWindowsTest::SetUp();
        InfoBarPrefab::Build(*Create("PopUpInfoBar"));
        AudioManager::Init();
        GameData::SetProgressStars(10); // champions can be assigned
    }

    // Unlocking comes first because at() throws for a champion without a record. Level and stage
    // are then written straight into the record, so nothing is paid. The reference is to the live
    // record, which is how tests see a purchase in it afterwards.
    static ChampionModel& Owned(int id, int level = 1, int stage = 0) {
        ChampionManager::UnlockChampion(id);
        ChampionModel& c = GameData::Champions().at(id);
        c.Level = level;
        c.EvolveStage = stage;
        return c;
    }
    static UpgradeChampionPanelUI& Panel() { return *ChampionUpgradeWindow::instance->upgradeChampionPanel; }
    static std::string InfoBar() { return PopUpInfoBarManager::instance->messageText->text; }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }
    // Fires the click event directly and doesn't look at visibility, so hidden buttons can be
    // tapped too. The caps test depends on this.
    static void Tap(const engine::Ref<engine::Button>& b) { b->onClick.Invoke(); }
    // An empty play log gives an empty string, so a missing sound fails the comparison instead of
    // calling back() on an empty log.
    std::string LastSound() { return audio().playLog().empty() ? "" : audio().playLog().back().clip; }
};

// A stage caps the level, and stage 15 is the last one. 5/0 sits on its cap and must evolve first,
// 220/15 can still gain levels but not evolve, and 250/15 can do neither. The factor toggle is
// expected just where a level can be bought.
TEST_F(ChampionUpgradeAndAssignTest, TheCapsDecideButtonsAndAnswers) {
    struct Case {
        int level, stage;
        Max max;
        bool levelUp, evolve, toggle;
        std::string levelAtMaxAnswer, evolveAtMaxAnswer, nextMax;
    };
    for (const Case& c : {
             Case{3, 0, Max::None, true, true, true, "", "",
                  "NEXT MAX LEVEL " + std::to_string(ChampionCatalog::MaxLevelPerEvolveStage(1))},
             Case{5, 0, Max::MaxLevelEvolveable, false, true, false, "Evolve Champion before leveling up", "",
                  "NEXT MAX LEVEL " + std::to_string(ChampionCatalog::MaxLevelPerEvolveStage(1))},
             Case{220, 15, Max::MaxEvolve, true, false, true, "", "Already at max", ""},
             Case{250, 15, Max::MaxEvolveAndMaxLevel, false, false, false, "Champion at max level", "Already at max",
                  ""},
         }) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.stage));
        ChampionModel& champ = Owned(2, c.level, c.stage);
        ChampionUpgradeWindow::instance->Open(champ);
        UpgradeChampionPanelUI& p = Panel();
        EXPECT_EQ(p.combinedState.maxState, c.max);
        EXPECT_EQ(Shown(p.levelUpButton), c.levelUp);
        // Each purchase has two buttons that replace each other: the normal one and the one that
        // explains the cap. Exactly one of the pair may be active.
        EXPECT_EQ(Shown(p.levelAtMaxButton), !c.levelUp);
        EXPECT_EQ(Shown(p.evolveButton), c.evolve);
        EXPECT_EQ(Shown(p.evolveAtMaxButton), !c.evolve);
        EXPECT_EQ(p.toggle->gameObject()->activeSelf(), c.toggle);
        EXPECT_EQ(p.nextMaxLevelText->text, c.nextMax);
        EXPECT_EQ(p.currentMaxLevelText->text,
                  "CURRENT MAX LEVEL " + std::to_string(ChampionCatalog::MaxLevelPerEvolveStage(c.stage)));
        // Cleared before each tap, so that an expected empty answer proves this tap wrote nothing.
        // Otherwise a message from the previous tap or row would still be there.
        PopUpInfoBarManager::instance->messageText->text = "";
        Tap(p.levelAtMaxButton);
        EXPECT_EQ(InfoBar(), c.levelAtMaxAnswer);
        PopUpInfoBarManager::instance->messageText->text = "";
        Tap(p.evolveAtMaxButton);
        EXPECT_EQ(InfoBar(), c.evolveAtMaxAnswer);
    }
}

TEST_F(ChampionUpgradeAndAssignTest, LevelOffersFollowTheToggleAndTheTokens) {
    ChampionModel& champ = Owned(2, 1, 1);
    GameData::SetTokens(0);
    ChampionUpgradeWindow::instance->Open(champ);
    UpgradeChampionPanelUI& p = Panel();
    // Max without tokens for one level: the single level, its price in red.
    p.toggle->ToggleClick();
    ASSERT_EQ(p.toggle->state, Toggle::Max);
    EXPECT_EQ(StationUpgradeFactorToggleUI::GlobalState, Toggle::One); // the panel's own switch
    EXPECT_EQ(p.buttonLevelTitleText->text, "+1 Level");
    // Asked from the manager, so the test holds when the price table changes.
    const int one = ChampionManager::NextXLevelCost(2, 1);
    EXPECT_EQ(p.buttonLevelCostText->text, std::to_string(one));
    EXPECT_EQ(p.buttonLevelCostText->color, engine::Color::red());
    // The button stays tappable without tokens; the refusal comes as a message and the level must
    // not move.
    Tap(p.levelUpButton);
    EXPECT_EQ(InfoBar(), "Not enough Tokens");
    EXPECT_EQ(champ.Level, 1);

    // With tokens Max offers what they buy; the purchase hides the buttons
    // until the card has shown the change.
    GameData::SetTokens(100000);
    p.UpdateUI();
    // Taken before the purchase, because the answer depends on the current level and tokens. The
    // checks after the tap compare with these saved values.
    const ChampionManager::AffordableLevel max = ChampionManager::MaxAffordableLevel(2);
    // With just one level affordable, Max would look the same as the single offer above and the
    // following checks would prove nothing.
    ASSERT_GT(max.levelsToBuy, 1);
    EXPECT_EQ(p.buttonLevelTitleText->text, "+" + std::to_string(max.levelsToBuy) + " Level");
    EXPECT_EQ(p.buttonLevelCostText->color, engine::Color::FromBytes(252, 57, 255, 255));
    // Also needed before the tap: the label shows the gain, future attack minus present attack,
    // and champ is the live record that the purchase changes.
    const ChampionManager::Boosts after = ChampionManager::NextXLevelBoosts(2, max.levelsToBuy);
    EXPECT_EQ(p.attackLevelText->text, "+" + NumberFormat::NoDecimals(after.attack - champ.AttackPower()));
    Tap(p.levelUpButton);
    EXPECT_EQ(champ.Level, max.targetLevel);
    EXPECT_EQ(GameData::Tokens(), 100000 - max.cost);
    EXPECT_EQ(LastSound(), "ChampionUpgrade");
    EXPECT_FALSE(Shown(p.levelUpButton));
    EXPECT_FALSE(Shown(p.evolveButton));
    RunFor(0.6);
    // Buying the maximum may land on the stage's cap, where the explaining button takes the place
    // of the level button. Either one shows that the hiding has ended.
    EXPECT_TRUE(Shown(p.levelUpButton) || Shown(p.levelAtMaxButton));
    EXPECT_TRUE(Shown(p.evolveButton));
}

TEST_F(ChampionUpgradeAndAssignTest, EvolveRefusalsGainsAndPurchase) {
    ChampionModel& champ = Owned(2, 5, 0);
    ChampionUpgradeWindow::instance->Open(champ);
    UpgradeChampionPanelUI& p = Panel();
    // At stage 0 the next stage adds half of today's values (x1 to x1.5).
    EXPECT_EQ(p.attackEvolveText->text, "+" + NumberFormat::NoDecimals(champ.AttackPower() * 0.5));
    EXPECT_EQ(p.economyEvolveText->text, "+" + NumberFormat::NoDecimals(champ.EconomyBoost() * 0.5));

    // The argument is the stage to reach, not the present one: 1 for a champion at stage 0.
    const ChampionCatalog::EvolveCost cost = ChampionCatalog::CostForEvolve(1);
    GameData::RarityBadges()[cost.rarity] = 0;
    p.UpdateUI();
    EXPECT_EQ(p.buttonEvolveCostText->text, std::to_string(cost.badges));
    EXPECT_EQ(p.buttonEvolveCostText->color, engine::Color::red());
    Tap(p.evolveButton);
    // Cards are short as well at this point, as the next refusal shows, so this also fixes the
    // order: badges are checked before cards.
    EXPECT_EQ(InfoBar(), "Not enough Badges");

    // Badges enough, cards not: the card bar pulses.
    GameData::RarityBadges()[cost.rarity] = cost.badges;
    p.UpdateUI();
    EXPECT_EQ(p.buttonEvolveCostText->color, RarityCatalog::GetBaseColorForRarity(cost.rarity));
    Tap(p.evolveButton);
    EXPECT_EQ(InfoBar(), "Not enough cards");
    // Short enough to catch the pulse while the bar is still enlarged.
    RunFor(0.1);
    EXPECT_GT(p.championCard->cardBarScalePanel->transform()->localScale().x, 1.0f);
    EXPECT_EQ(champ.EvolveStage, 0);

    // Exactly the required cards and badges, so the purchase must accept equality and leave no
    // badge over.
    champ.Amount = ChampionCatalog::AmountCardsForEvolveStage(1);
    p.UpdateUI();
    Tap(p.evolveButton);
    EXPECT_EQ(champ.EvolveStage, 1);
    EXPECT_EQ(GameData::RarityBadges()[cost.rarity], 0);
    EXPECT_EQ(LastSound(), "ChampionEvolve");
    RunFor(0.6);
    EXPECT_EQ(p.combinedState.maxState, Max::None); // level 5 is below stage 1's cap
    // This label belongs to the window, not the panel, so it shows that an evolution bought in the
    // panel reaches the window around it.
    EXPECT_EQ(ChampionUpgradeWindow::instance->rarityName->text,
              RarityCatalog::GetName(ChampionManager::GetRarityForChampion(2).rarity));
}

TEST_F(ChampionUpgradeAndAssignTest, WithoutAChampionThePanelAsksForOne) {
    ChampionAssignWindow& w = *ChampionAssignWindow::instance;
    w.Open(StationType::Factory, 1);
    UpgradeChampionPanelUI& p = *w.upgradeChampionPanel;
    EXPECT_EQ(p.combinedState.state, UpgradeChampionPanelUI::State::NotAssigned);
    EXPECT_FALSE(p.championCard->gameObject()->activeSelf());
    EXPECT_TRUE(p.unassignedChampion->gameObject()->activeSelf());
    EXPECT_FALSE(p.toggle->gameObject()->activeSelf());
    // No champion is unlocked in this test, so there are no values or prices and both purchases
    // show a dash.
    for (auto* label : {&p.attackLevelText, &p.economyEvolveText, &p.buttonLevelCostText, &p.buttonEvolveCostText})
        EXPECT_EQ((*label)->text, "-");
    EXPECT_EQ(p.buttonLevelTitleText->text, "Level up");
    p.unassignedChampion->mainButton->onClick.Invoke();
    EXPECT_EQ(InfoBar(), "Choose Champion below");
    Tap(p.levelUpButton);
    EXPECT_EQ(InfoBar(), "Assign a Champion first");
    // The level tap has just written the same sentence; without clearing it, the evolve check
    // would pass even if its button did nothing.
    PopUpInfoBarManager::instance->messageText->text = "";
    Tap(p.evolveButton);
    EXPECT_EQ(InfoBar(), "Assign a Champion first");
}

TEST_F(ChampionUpgradeAndAssignTest, TitlesAndAutomationLevelsPerStation) {
    struct Case {
        int world;
        StationType type;
        int dock;
        std::string title, automation;
    };
    for (const Case& c : {
             Case{1, StationType::Carrier, 1, "CARRIERS 1", "LEVEL 1 NEEEDED FOR AUTOMATION"},
             Case{2, StationType::Carrier, 2, "CARRIERS 2", "LEVEL 5 NEEEDED FOR AUTOMATION"},
             Case{1, StationType::Factory, 2, "FACTORY 2", "FACTORY IS ALWAYS AUTOMATED"},
             Case{3, StationType::Export, 0, "EXPORT", "LEVEL 20 NEEEDED FOR AUTOMATION"},
             Case{1, StationType::Delivery, 1, "DOCK 1", "LEVEL 1 NEEDED FOR AUTO ALL SHIPS"},
         }) {
        SCOPED_TRACE(c.title);
        // Set before Open, since the texts are read straight afterwards with no further update.
        GameData::SetCurrentWorldID(c.world);
        ChampionAssignWindow::instance->Open(c.type, c.dock);
        EXPECT_EQ(ChampionAssignWindow::instance->windowNameText->text, c.title);
        EXPECT_EQ(ChampionAssignWindow::instance->levelNeededForAutoText->text, c.automation);
    }
}

TEST_F(ChampionUpgradeAndAssignTest, ATapOnACardPutsItsChampionOnTheStation) {
    // The order of these calls matters: each newly unlocked champion takes the next free station,
    // as noted beside it.
    Owned(1); // dock 1's ships
    Owned(2); // the export station
    Owned(3); // carrier 1
    ChampionAssignWindow& w = *ChampionAssignWindow::instance;
    w.Open(StationType::Carrier, 1);
    RunFor(0.5);
    int assigned = 0;
    engine::GameObject* listener = Create("Listener");
    // The lambda holds a reference to the local counter while the event is static, so the listener
    // has to be removed before the test returns.
    ChampionManager::OnEconomyChampionAssignedEvent.Add(listener, [&assigned] { ++assigned; });
    auto& cards = ChampionManager::PreLoadedSimpleChampionCards();

    // The station's own champion: the sound and the event, nothing moves.
    cards.at(3)->mainButton->onClick.Invoke();
    EXPECT_EQ(LastSound(), "ChampionSelect");
    EXPECT_EQ(assigned, 1);
    EXPECT_EQ(GameData::Carriers().at(1).AssignedChampionID, 3);

    // One that manages the export station comes over; the export has none.
    cards.at(2)->mainButton->onClick.Invoke();
    EXPECT_EQ(GameData::Carriers().at(1).AssignedChampionID, 2);
    EXPECT_EQ(GameData::Export().AssignedChampionID, 0);
    EXPECT_EQ(w.upgradeChampionPanel->currentChampion->ID, 2);
    // The pop is sampled early while enlarged, then again 0.5 later, when the scale must be
    // exactly 1 and not merely close.
    RunFor(0.1);
    EXPECT_GT(w.upgradeChampionPanel->championCard->transform()->localScale().x, 1.0f); // the pop
    RunFor(0.5);
    EXPECT_EQ(w.upgradeChampionPanel->championCard->transform()->localScale().x, 1.0f);
    ChampionManager::OnEconomyChampionAssignedEvent.RemoveAll(listener);
}

TEST_F(ChampionUpgradeAndAssignTest, SortingByLevelKeepsEqualLevelsInOrder) {
    for (int id : {1, 2, 3, 4, 5}) Owned(id, id == 4 ? 9 : 3);
    ChampionAssignWindow& w = *ChampionAssignWindow::instance;
    w.Open(StationType::Factory, 1);
    // Put 5 before 2 among the equal ones; sort again.
    auto& cards = ChampionManager::PreLoadedSimpleChampionCards();
    cards.at(5)->transform()->SetAsFirstSibling();
    // Lists champion IDs in sibling order. 0 takes every card, another number only cards of that
    // level; dead objects and cards without a champion are skipped.
    auto ids = [&w](int onlyLevel) {
        std::vector<int> out;
        for (engine::Transform* child : w.championCardGrid->transform()->children()) {
            auto* card = child->gameObject()->GetComponent<ChampionCardSimpleUI>();
            if (!child->gameObject()->IsAlive() || !card || !card->champion) continue;
            if (onlyLevel == 0 || ChampionManager::ChampionLevel(card->champion->ID) == onlyLevel)
                out.push_back(card->champion->ID);
        }
        return out;
    };
    // Read after 5 was moved to the front and before sorting, so it starts with 5.
    const std::vector<int> before = ids(3);
    w.Sort();
    const std::vector<int> after = ids(0);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after.front(), 4);
    // Behind 4 at level 9, the level 3 cards must keep that order. Breaking ties by ID would put 5
    // behind 1, 2 and 3 and fail here.
    EXPECT_EQ(std::vector<int>(after.begin() + 1, after.end()), before);
}

} // namespace
} // namespace vellora
