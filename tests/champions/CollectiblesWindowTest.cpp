#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/CardSortButtonUI.h"
#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionValueDisplayButtonUI.h"
#include "champions/CollectiblesWindow.h"
#include "content/windows/WindowPrefabs.h"
#include "core/boot/PrefabLoader.h"
#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "support/CardWindowsTest.h"
#include "ui/RisingNumbers.h"
#include "ui/WindowManager.h"
#include "ui/buttons/CustomToggleUI.h"

namespace vellora {
namespace {

// The collection window as the game builds it, with its cards.
class CollectiblesWindowTest : public test::CardWindowsTest {
protected:
    void SetUp() override {
        CardWindowsTest::SetUp();
        ASSERT_TRUE(CollectiblesWindow::instance);
    }

    static CollectiblesWindow& Window() { return *CollectiblesWindow::instance; }

    static CardSortButtonUI& SortButton(WindowBase& window) {
        return *window.gameObject()->GetComponentInChildren<CardSortButtonUI>(true);
    }
    // Champion ids in the order of the grid's cards.
    static std::vector<int> Order(const engine::Ref<engine::GameObject>& grid) {
        std::vector<int> ids;
        for (engine::Transform* child : grid->transform()->children()) {
            if (auto* full = child->gameObject()->GetComponent<ChampionCardFullUI>())
                ids.push_back(full->champion ? full->champion->ID : 0);
            else if (auto* simple = child->gameObject()->GetComponent<ChampionCardSimpleUI>())
                ids.push_back(simple->champion ? simple->champion->ID : 0);
        }
        return ids;
    }
    static float Top(const engine::Ref<engine::GameObject>& header) {
        engine::Vec3 corners[4];
        engine::RectTransform::For(header.get())->GetWorldCorners(corners);
        return corners[1].y;
    }

    // The cards show the owned records as they now are (the manager does so
    // after its own changes).
    static void RefreshCards() {
        for (auto& [id, card] : ChampionManager::PreLoadedChampionCards())
            if (const auto it = GameData::Champions().find(id); it != GameData::Champions().end())
                card->Init(it->second, false, false);
        for (auto& [id, card] : ChampionManager::PreLoadedSimpleChampionCards())
            card->SetChampion(GameData::Champions().at(id));
    }

    void OpenWindow() {
        ChampionManager::TriggerPreLoad();
        Window().Open();
        RunFor(1.0);
        ASSERT_TRUE(Window().IsOpen());
    }
};

TEST_F(CollectiblesWindowTest, EachSortTypeCyclesThroughItsKeys) {
    using T = CardSortButtonUI::Type;
    using S = CardSortButtonUI::CurrentSort;
    struct Case {
        T type;
        std::vector<std::pair<S, std::string>> cycle; // from the start key
    };
    const Case cases[] = {
        {T::AssignWindow, {{S::IsAssigned, "Not Assigned"}, {S::EconomyBoost, "Boost"}, {S::Level, "Level"}}},
        {T::CollectionWindow,
         {{S::Level, "Level"},
          {S::CanUpgrade, "Can Upgrade"},
          {S::BattlePower, "Battle Power"},
          {S::EconomyBoost, "Economy"}}},
        {T::BattleWindow, {{S::AttackPower, "Attack"}, {S::DefensePower, "Health"}, {S::IsAssigned, "Assigned"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(CardSortButtonUI::StartKey(c.type), c.cycle.front().first);
        for (size_t i = 0; i < c.cycle.size(); ++i) {
            EXPECT_EQ(CardSortButtonUI::Name(c.type, c.cycle[i].first), c.cycle[i].second);
            EXPECT_EQ(CardSortButtonUI::Next(c.type, c.cycle[i].first), c.cycle[(i + 1) % c.cycle.size()].first);
        }
    }
    // Outside its cycle a key moves to Level; Rarity sorts nothing and has no name.
    EXPECT_EQ(CardSortButtonUI::Next(T::CollectionWindow, S::Rarity), S::Level);
    EXPECT_EQ(CardSortButtonUI::Next(T::AssignWindow, S::AttackPower), S::Level);
    EXPECT_EQ(CardSortButtonUI::Next(T::BattleWindow, S::Level), S::Level);
    EXPECT_EQ(CardSortButtonUI::Name(T::CollectionWindow, S::Rarity), "");
    EXPECT_FALSE(CardSortButtonUI::Keys(T::CollectionWindow, S::Rarity, ChampionModel(1)));
}

TEST_F(CollectiblesWindowTest, TheCollectionSortsByLevelThenByWhatCanBeUpgraded) {
    for (int id : {1, 2, 3, 4}) ChampionManager::UnlockChampion(id);
    auto& owned = GameData::Champions();
    // 1 at its stage's cap with an evolution's cards: evolve only; 2 both;
    // 3 level only; 4 as 3 but level 1: ties on the first keys keep the order.
    owned.at(1).Level = ChampionCatalog::MaxLevelPerEvolveStage(0);
    owned.at(2).Level = 2;
    owned.at(3).Level = 3;
    owned.at(4).Level = 3;
    for (int id : {1, 2}) owned.at(id).Amount = ChampionCatalog::AmountCardsForEvolveStage(1);
    GameData::RarityBadges()[Rarity::Common] = 2;
    GameData::SetTokens(100000);
    RefreshCards();
    OpenWindow();
    CardSortButtonUI& sort = SortButton(Window());
    EXPECT_EQ(sort.titleText->text, "Sort:  <color=white>Level</color>");
    EXPECT_EQ(Order(Window().unlockedContentPanel), (std::vector<int>{1, 3, 4, 2}));
    sort.SortClick();
    EXPECT_EQ(sort.titleText->text, "Sort:  <color=white>Can Upgrade</color>");
    EXPECT_EQ(Order(Window().unlockedContentPanel), (std::vector<int>{2, 1, 3, 4}));
}

TEST_F(CollectiblesWindowTest, TheEconomyKeyFollowsTheValueDisplay) {
    for (int id : {1, 2, 3}) ChampionManager::UnlockChampion(id);
    auto& owned = GameData::Champions();
    owned.at(2).Level = 5; // boost 20 from factor 4
    owned.at(3).Level = 2; // boost 8 from factor 4; champion 1: 6 from 6
    RefreshCards();
    OpenWindow();
    CardSortButtonUI& sort = SortButton(Window());
    while (sort.currentSort != CardSortButtonUI::CurrentSort::EconomyBoost) sort.SortClick();
    EXPECT_EQ(Order(Window().unlockedContentPanel), (std::vector<int>{2, 3, 1}));
    // The value switch to raw factors: 6 first, then the two fours by level.
    auto* values = Window().gameObject()->GetComponentInChildren<ChampionValueDisplayButtonUI>();
    auto* toggle = values->gameObject()->GetComponent<CustomToggleUI>();
    ASSERT_TRUE(toggle->IsOn());
    toggle->onClick.Invoke();
    EXPECT_TRUE(SaveGameManager::PlayerPrefs::ChampCardMultDisabled());
    EXPECT_EQ(Order(Window().unlockedContentPanel), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Shown(ChampionManager::PreLoadedChampionCards().at(2)->economyPowerText), "x4");
}

TEST_F(CollectiblesWindowTest, TheAssignGridPutsTheUnassignedFirst) {
    // The first three go to work as they are found; 4 and 5 stay free with
    // equal boosts (4 x 3 and 6 x 2).
    for (int id : {1, 2, 3, 4, 5}) ChampionManager::UnlockChampion(id);
    GameData::Champions().at(4).Level = 3;
    GameData::Champions().at(5).Level = 2;
    RefreshCards();
    ChampionAssignWindow& assign = *ChampionAssignWindow::instance;
    // A slot without its champion cannot be compared: it goes last.
    engine::GameObject* empty =
        engine::Resources::Instantiate("ChampionCardSimplePrefab", {}, assign.championCardGrid->transform());
    empty->transform()->SetAsFirstSibling();
    assign.Open(StationType::Export, 0);
    RunFor(0.5);
    EXPECT_EQ(SortButton(assign).titleText->text, "Sort:  <color=white>Not Assigned</color>");
    EXPECT_EQ(Order(assign.championCardGrid), (std::vector<int>{4, 5, 1, 2, 3, 0}));
}

TEST_F(CollectiblesWindowTest, TheStickyHeaderNamesTheSectionScrolledInto) {
    for (int id : {1, 2, 3}) ChampionManager::UnlockChampion(id);
    OpenWindow();
    CollectiblesWindow& w = Window();
    EXPECT_TRUE(w.unlockedSpacer->activeSelf());
    EXPECT_TRUE(w.lockedSpacer->activeSelf());
    EXPECT_FALSE(w.notFoundSpacer->activeSelf()); // no stars: nothing else to find
    ASSERT_TRUE(w.staticSpacer->activeSelf());
    EXPECT_EQ(w.staticSpacerText->text, "UNLOCKED");

    // Scrolled part of the way: still the owned ones; with the locked
    // header up at the top: LOCKED; pulled down past the top: none.
    const float toLocked = Top(w.unlockedSpacer) - Top(w.lockedSpacer);
    for (const auto& [scroll, text] : {std::pair{toLocked * 0.5f, "UNLOCKED"}, {toLocked, "LOCKED"}}) {
        w.scrollContent->SetAnchoredPosition({0, scroll});
        Step();
        EXPECT_TRUE(w.staticSpacer->activeSelf());
        EXPECT_EQ(w.staticSpacerText->text, text);
    }
    w.scrollContent->SetAnchoredPosition({0, -40});
    Step();
    EXPECT_FALSE(w.staticSpacer->activeSelf());
}

TEST_F(CollectiblesWindowTest, WithOnlyOwnedCardsTheHeaderCanOnlyReadUnlocked) {
    OpenWindow();
    CollectiblesWindow& w = Window();
    // Every card moved up to the owned panel.
    for (auto& [id, card] : ChampionManager::PreLoadedChampionCards())
        card->transform()->SetParent(w.unlockedContentPanel->transform(), false);
    Step();
    EXPECT_FALSE(w.notFoundSpacer->activeSelf());
    EXPECT_FALSE(w.lockedSpacer->activeSelf());
    for (float scroll : {0.0f, 400.0f, 1200.0f}) {
        w.scrollContent->SetAnchoredPosition({0, scroll});
        Step();
        EXPECT_EQ(w.staticSpacerText->text, "UNLOCKED");
    }
}

TEST_F(CollectiblesWindowTest, BadgeCountersFollowTheInventory) {
    GameData::RarityBadges() = {{Rarity::Common, 3}, {Rarity::Great, 12}};
    ChampionManager::UnlockChampion(1);
    GameData::Champions().at(1).Amount = ChampionCatalog::AmountCardsForEvolveStage(1);
    OpenWindow();
    CollectiblesWindow& w = Window();
    EXPECT_EQ(w.commonBadgeAmountText->text, "3");
    EXPECT_EQ(w.greatBadgeAmountText->text, "12");
    EXPECT_EQ(w.epicBadgeAmountText->text, "0"); // no entry
    EXPECT_EQ(w.legendaryBadgeAmountText->text, "0");
    // An evolution while the window is open spends a Common badge at once.
    ChampionManager::EvolveChampion(1);
    EXPECT_EQ(w.commonBadgeAmountText->text, "2");
}

} // namespace
} // namespace vellora
