/*
 * Drives the card prefabs inside an opened collectibles window and reads back what their texts,
 * panels, bars and icons show. SetUp builds the info bar, preloads the collection's cards and
 * opens the window; a test then changes a champion's shared GameData record and refreshes a card
 * through Init or StateCheck. Card hands out a card of the collection, LooseCard makes a separate
 * one. Animations and object removal need frames to pass, so checks on their results come after
 * Step or RunFor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCardRarityBadgeUI.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/CollectiblesWindow.h"
#include "champions/RarityCatalog.h"
#include "content/hud/InfoBarPrefab.h"
#include "content/windows/WindowPrefabs.h"
#include "core/boot/PrefabLoader.h"
#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/CardWindowsTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using Exist = ChampionCardFullUI::ExistState;
using Upgrade = ChampionCardFullUI::UpgradeState;

class ChampionCardsTest : public test::CardWindowsTest {
protected:
    // The info bar has to exist before a test taps a card that is locked or not found, because the
    // result of that tap is read from PopUpInfoBarManager::instance. The closing second of run
    // time lets the opened window settle before the first check.
    void SetUp() override {
        CardWindowsTest::SetUp();
        InfoBarPrefab::Build(*Create("PopUpInfoBar"));
        ChampionManager::TriggerPreLoad();
        CollectiblesWindow::instance->Open();
        RunFor(1.0);
    }

    // The card belongs to the collection, so it is shared with the window that SetUp opened. Use
    // LooseCard when a test needs a card it may fill with a made-up record or lose.
    static ChampionCardFullUI& Card(int id) { return *ChampionManager::PreLoadedChampionCards().at(id); }

    // A card of its own, outside the collection.
    ChampionCardFullUI& LooseCard() {
        // The window's transform is the parent, so this works only while
        // CollectiblesWindow::instance exists, which SetUp has taken care of.
        engine::GameObject* go =
            engine::Resources::Instantiate("ChampionCardFullPrefab", {}, CollectiblesWindow::instance->transform());
        return *go->GetComponent<ChampionCardFullUI>();
    }

    // Objects that are already destroyed may still be listed under the container, hence the
    // IsAlive filter. A replaced icon counts as alive until its frame ends, so call Step after
    // Init before relying on the number.
    static std::vector<const engine::GameObject*> Badges(ChampionCardFullUI& card) {
        std::vector<const engine::GameObject*> live;
        for (engine::Transform* child : card.rarityBadgeUI->container->transform()->children())
            if (child->gameObject()->IsAlive()) live.push_back(child->gameObject());
        return live;
    }
};

TEST_F(ChampionCardsTest, StateFollowsOwnershipStarsAndWhatCanBeUpgraded) {
    // Champion 8 needs 5 stars: locked with the number at 3, findable at 5.
    GameData::SetProgressStars(3);
    ChampionCardFullUI& eight = Card(8);
    eight.StateCheck();
    EXPECT_EQ(eight.existState, Exist::Locked);
    EXPECT_TRUE(eight.lockOverlay->activeSelf());
    EXPECT_TRUE(eight.lockedStarsPanel->activeSelf());
    EXPECT_EQ(eight.lockedStarsAmount->text, "5");
    EXPECT_FALSE(eight.topNotFoundText->activeSelf());
    // A tap on a locked card answers with the missing requirement: the info bar shows its star
    // content with the champion's 5 stars, not the 3 the player has.
    eight.mainButton->onClick.Invoke();
    EXPECT_TRUE(PopUpInfoBarManager::instance->starContent->activeSelf());
    EXPECT_EQ(PopUpInfoBarManager::instance->starAmountText->text, "5");

    GameData::SetProgressStars(5);
    eight.StateCheck();
    EXPECT_EQ(eight.existState, Exist::NotFound);
    EXPECT_FALSE(eight.lockOverlay->activeSelf());
    EXPECT_TRUE(eight.topNotFoundText->activeSelf());
    EXPECT_TRUE(eight.namePanelLocked->activeSelf());
    // With enough stars the same button gives a different answer, a plain message instead of the
    // star amount.
    eight.mainButton->onClick.Invoke();
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Can be found in boxes");

    // Owned at stage 3: the marks for each upgrade state; the evolve icon in
    // the colour of stage 4's rarity (Great).
    ChampionManager::UnlockChampion(2);
    ChampionModel& two = GameData::Champions().at(2);
    two.EvolveStage = 3;
    const ChampionCatalog::EvolveCost cost = ChampionCatalog::CostForEvolve(4);
    ASSERT_EQ(cost.rarity, Rarity::Great);
    struct Case {
        int tokens, cards, badges;
        Upgrade upgrade;
        bool arrow, evolve;
    };
    // Stage 4 takes 300 cards and one Great badge. The cases grant either nothing or exactly that
    // price, so an off-by-one in the affordability check would show here. The 1000 tokens are far
    // above the 10 that level 2 costs.
    const int cards = ChampionCatalog::AmountCardsForEvolveStage(4);
    for (const Case& c :
         {Case{0, 0, 0, Upgrade::CanNothing, false, false}, Case{1000, 0, 0, Upgrade::CanLevelUp, true, false},
          Case{0, cards, cost.badges, Upgrade::CanRarityEvolve, false, true},
          Case{1000, cards, cost.badges, Upgrade::CanBoth, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.upgrade));
        // Tokens, cards and badges are all set anew in every pass, so no case inherits what the
        // one before it could afford.
        GameData::SetTokens(c.tokens);
        two.Amount = c.cards;
        GameData::RarityBadges()[Rarity::Great] = c.badges;
        ChampionCardFullUI& card = Card(2);
        // Init recomputes the upgrade state from the record and the balances, which is why it has
        // to follow the three assignments above. The second argument asks for animation, the third
        // forces the full values.
        card.Init(two, false, false);
        EXPECT_EQ(card.existState, Exist::Unlocked);
        EXPECT_EQ(card.upgradeState, c.upgrade);
        EXPECT_FALSE(card.lockOverlay->activeSelf());
        EXPECT_FALSE(card.topNotFoundText->activeSelf());
        EXPECT_EQ(card.levelUpArrow->activeSelf(), c.arrow);
        EXPECT_EQ(card.canEvolvePanel->activeSelf(), c.evolve);
        if (c.evolve) {
            EXPECT_EQ(card.evolveIcon->color, RarityCatalog::GetBaseColorForRarity(Rarity::Great));
        }
    }
    // A tap on an owned card opens the upgrade window for it.
    Card(2).mainButton->onClick.Invoke();
    // The window needs some run time after the tap before it is checked as open.
    RunFor(0.5);
    ASSERT_TRUE(ChampionUpgradeWindow::instance->champion);
    EXPECT_EQ(ChampionUpgradeWindow::instance->champion->ID, 2);
    EXPECT_TRUE(ChampionUpgradeWindow::instance->IsOpen());
}

// Level 1 and level 7 tell the two displays apart: at stage 0 the economy value is 6 * level, so
// x6 and x42, while the bare factor stays x6 at both levels.
TEST_F(ChampionCardsTest, CollectionCardsShowFactorsWhenTheSettingSaysSo) {
    ChampionManager::UnlockChampion(1);
    Step(); // the window shows the unlocked panel with its first card
    for (int level : {1, 7}) {
        GameData::Champions().at(1).Level = level;
        Card(1).Init(GameData::Champions().at(1), false, false);
        // The pass before leaves the setting at true, so in the second pass the card is first
        // drawn with factors and this switch has to bring the values back without another Init.
        SaveGameManager::PlayerPrefs::SwitchChampCardMultDisabled(false);
        EXPECT_EQ(Shown(Card(1).economyPowerText), "x" + std::to_string(6 * level));
        // The switch reaches the open collection's cards through the event.
        SaveGameManager::PlayerPrefs::SwitchChampCardMultDisabled(true);
        EXPECT_EQ(Shown(Card(1).economyPowerText), "x6");
        EXPECT_EQ(Shown(Card(1).attackPowerText), "2");
        EXPECT_EQ(Shown(Card(1).defensePowerText), "2");
    }
    // The upgrade panel's card forces the values.
    ChampionCardFullUI& forced = LooseCard();
    // The setting is still at "disabled" from the loop, so the values can only come from the third
    // argument. For level 7 at stage 0, economy is 6 * 7 = 42 and defense is 2 * 7 * 10 = 140.
    forced.Init(GameData::Champions().at(1), false, true);
    EXPECT_EQ(Shown(forced.economyPowerText), "x42");
    EXPECT_EQ(Shown(forced.defensePowerText), "140");
}

TEST_F(ChampionCardsTest, TheCardBarCountsTowardsTheNextStage) {
    // The arguments are id, level, cards and stage. Stage 15 is the last one, yet the bar still
    // has a target: the 3060 cards tabled for stage 16, of which 1530 are half.
    ChampionModel top(1, 200, 1530, 15);
    top.Name = "Top";
    ChampionCardFullUI& card = LooseCard();
    card.Init(top, false, false);
    EXPECT_EQ(Shown(card.cardAmountText), "1530 /3060");
    EXPECT_FLOAT_EQ(card.fillableBar->fill(), 0.5f);
    // Animated, the bar moves there from where it stands over 0.2 s.
    top.Amount = 3060;
    card.Init(top, true, false);
    // Right after an animated Init the fill is still the old one; reading 1.0 here would mean the
    // bar had jumped.
    EXPECT_FLOAT_EQ(card.fillableBar->fill(), 0.5f);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(card.fillableBar->fill(), 1.0f);
}

// Stages come in groups of three per rarity, and the icon count is the position in the group:
// stage 3 is the third Common, stage 4 the first Great, and stage 0 has no icon.
TEST_F(ChampionCardsTest, BadgesShowTheSubStageOfTheRarity) {
    ChampionCardFullUI& card = LooseCard();
    // The champion has to be owned, because a model's rarity is read from the owned record and
    // falls back to Common 0 without one.
    ChampionManager::UnlockChampion(3);
    ChampionModel& three = GameData::Champions().at(3);
    struct Case {
        int stage;
        size_t icons;
        Rarity rarity;
    };
    for (const Case& c : {Case{0, 0, Rarity::Common}, Case{3, 3, Rarity::Common}, Case{4, 1, Rarity::Great}}) {
        SCOPED_TRACE(c.stage);
        three.EvolveStage = c.stage;
        card.Init(three, false, false);
        Step(); // the replaced icons go with the end of the frame
        const auto icons = Badges(card);
        ASSERT_EQ(icons.size(), c.icons);
        for (const engine::GameObject* icon : icons)
            EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, RarityCatalog::GetCardRarityBadge(c.rarity));
    }
    // Stage 4's one icon sits from 0.3 to 0.75 of the row.
    auto* one = engine::RectTransform::For(const_cast<engine::GameObject*>(Badges(card).front()));
    EXPECT_EQ(one->anchorMin(), engine::Vec2(0, 0.3f));
    EXPECT_EQ(one->anchorMax(), engine::Vec2(1, 0.75f));

    // Animated, three icons land at 0.2, 0.45 and 0.7 s.
    three.EvolveStage = 3;
    card.Init(three, true, false);
    // One frame removes the icon left from stage 4, and none of the new ones has landed yet. The
    // waits that follow reach about 0.3, 0.5 and 0.75 s, each just past one landing time.
    Step();
    EXPECT_EQ(Badges(card).size(), 0u);
    RunFor(0.3);
    EXPECT_EQ(Badges(card).size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(Badges(card).size(), 2u);
    RunFor(0.25);
    EXPECT_EQ(Badges(card).size(), 3u);
}

TEST_F(ChampionCardsTest, AHighlightStartsOverFromScaleOne) {
    ChampionManager::UnlockChampion(1);
    Step();
    ChampionCardFullUI& card = Card(1);
    // The scale is read again on every call, so each check sees the current frame.
    auto scale = [&card] { return card.cardBarScalePanel->transform()->localScale(); };
    card.HighlightCardBar();
    RunFor(0.2);
    EXPECT_GT(scale().y, 1.4f);
    // The second call comes in the middle of the first pulse, above 1.4. Had the pulse continued
    // from there, the scale would neither be 1 at once nor stay under 1.1 a frame later.
    card.HighlightCardBar();
    EXPECT_FLOAT_EQ(scale().y, 1.0f);
    Step();
    EXPECT_LT(scale().y, 1.1f);
    RunFor(0.25);
    EXPECT_GT(scale().y, 1.5f); // the full pulse again, not the rest of the first
    RunFor(0.2);
    EXPECT_EQ(scale(), engine::Vec3(1, 1, 1));
}

TEST_F(ChampionCardsTest, AnIdWithoutARecordRemovesTheCardUnfilled) {
    ChampionCardFullUI& card = LooseCard();
    // The reference turns false once the object is gone, so it can still be tested after the frame
    // that removes the card; the card reference itself must not be used by then.
    engine::Ref<engine::GameObject> go = card.gameObject();
    card.Init(99, false);
    EXPECT_FALSE(card.champion);
    Step();
    EXPECT_FALSE(go);

    // A known id fills the card from its not-owned record.
    ChampionCardFullUI& other = LooseCard();
    other.Init(5, false);
    ASSERT_TRUE(other.champion);
    EXPECT_EQ(other.championNameText->text, "Cultural Learner");
}

// One card is taken through empty, assigned and empty again, so leftovers of the champion would
// show in the last block.
TEST_F(ChampionCardsTest, TheSmallCardShowsItsChampionOrTheEmptySlot) {
    engine::GameObject* go =
        engine::Resources::Instantiate("ChampionCardSimplePrefab", {}, CollectiblesWindow::instance->transform());
    auto& card = *go->GetComponent<ChampionCardSimpleUI>();
    EXPECT_EQ(card.currentState, ChampionCardSimpleUI::State::none);
    EXPECT_EQ(card.champName->text, "not assigned");

    // As the first champion unlocked it is put to work at dock 1 at once, which the "DOCK 1" text
    // further down depends on.
    ChampionManager::UnlockChampion(1);
    ChampionModel& one = GameData::Champions().at(1);
    one.EvolveStage = 4;
    one.Level = 5; // (1 + 2) 5 6 = 90
    card.SetChampion(one);
    EXPECT_EQ(card.currentState, ChampionCardSimpleUI::State::Assigned);
    EXPECT_EQ(card.ecoBoostText->text, "x90");
    EXPECT_EQ(card.background->color, RarityCatalog::GetBaseColorForRarity(Rarity::Great));
    EXPECT_FALSE(card.assignPanel->activeSelf());
    // Station 1's ships from its unlock: the panel says where.
    card.SetAssignedSomewhere(true);
    EXPECT_TRUE(card.champAssignedSomewherePanel->activeSelf());
    EXPECT_EQ(card.champAssignedSomewhereText->text, "DOCK 1");
    card.SetSuitableForAutomation(false);
    EXPECT_EQ(card.minorLevel->color, engine::Color::red());

    // The first element names the pair type, and the bare braces after it are read as the same
    // type. Whole numbers lose their decimals, so 12.0 gives x12, while 0.25 keeps both places.
    for (const auto& [boost, text] : {std::pair{7.5, "x7.5"}, {12.0, "x12"}, {0.25, "x0.25"}})
        EXPECT_EQ(ChampionCardSimpleUI::BoostText(boost), text);

    // An empty optional clears the slot: the name falls back to the placeholder at a quarter of
    // its opacity, and the boost panel is hidden.
    card.SetChampion(std::nullopt);
    EXPECT_EQ(card.champName->text, "not assigned");
    EXPECT_FLOAT_EQ(card.champName->color.a, 0.25f);
    EXPECT_FALSE(card.ecoBoostPanel->activeSelf());
    EXPECT_EQ(card.background->color, RarityCatalog::GetBaseColorForNotAssigned());
}

} // namespace
} // namespace vellora
