#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleCardUI.h"
#include "battle/BattleWindow.h"
#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionManager.h"
#include "champions/CollectiblesWindow.h"
#include "content/windows/WindowPrefabs.h"
#include "core/boot/PrefabLoader.h"
#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "services/AppsFlyerHelper.h"
#include "ui/RisingNumbers.h"
#include "services/ReportingEventsManager.h"
#include "support/CardWindowsTest.h"
#include "ui/WindowManager.h"
#include "support/RecordingAttribution.h"

namespace vellora {
namespace {

// The prebuilt card views in the windows the game creates at start.
class ChampionCardSetsTest : public test::CardWindowsTest {
protected:
    void SetUp() override {
        CardWindowsTest::SetUp();
        ASSERT_TRUE(CollectiblesWindow::instance && ChampionAssignWindow::instance && BattleWindow::instance);
    }

    static int Cards(const engine::Ref<engine::GameObject>& panel) {
        int live = 0;
        for (engine::Transform* child : panel->transform()->children())
            if (child->gameObject()->IsAlive()) ++live;
        return live;
    }
    static std::vector<int> IdsIn(const engine::Ref<engine::GameObject>& panel) {
        std::vector<int> ids;
        for (engine::Transform* child : panel->transform()->children())
            if (auto* card = child->gameObject()->GetComponent<ChampionCardFullUI>()) ids.push_back(card->champion->ID);
        return ids;
    }
};

TEST_F(ChampionCardSetsTest, CardsFollowTheOwnedChampions) {
    CollectiblesWindow& collection = *CollectiblesWindow::instance;
    ChampionManager::TriggerPreLoad();
    ASSERT_EQ(ChampionManager::PreLoadedChampionCards().size(), 16u);
    // No stars yet: the three champions of no stars can be found, the rest are locked.
    EXPECT_EQ(IdsIn(collection.notFoundContentPanel), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Cards(collection.lockedContentPanel), 13);
    EXPECT_EQ(Cards(collection.unlockedContentPanel), 0);
    ChampionCardFullUI* second = ChampionManager::PreLoadedChampionCards().at(2);
    EXPECT_EQ(second->existState, ChampionCardFullUI::ExistState::NotFound);
    EXPECT_FALSE(second->lockOverlay->activeSelf());
    EXPECT_TRUE(second->topNotFoundText->activeSelf());
    EXPECT_TRUE(second->mainButton->enabled());
    EXPECT_TRUE(ChampionManager::PreLoadedSimpleChampionCards().empty());

    // A found champion: its card moves up and shows the owned record, and the
    // small and battle sets are built for it.
    ChampionManager::UnlockChampion(2);
    EXPECT_EQ(IdsIn(collection.unlockedContentPanel), (std::vector<int>{2}));
    EXPECT_EQ(second->existState, ChampionCardFullUI::ExistState::Unlocked);
    EXPECT_FALSE(second->topNotFoundText->activeSelf());
    ASSERT_EQ(ChampionManager::PreLoadedSimpleChampionCards().size(), 1u);
    ChampionCardSimpleUI* small = ChampionManager::PreLoadedSimpleChampionCards().at(2);
    EXPECT_EQ(small->currentState, ChampionCardSimpleUI::State::Assigned);
    EXPECT_EQ(small->champName->text, "Mrs Talky");
    ASSERT_EQ(ChampionManager::PreLoadedBattleChampionCards().size(), 1u);
    EXPECT_EQ(ChampionManager::PreLoadedBattleChampionCards().at(2)->champion->ID, 2);

    // The cards are re-initialised in place after a change.
    GameData::SetTokens(100);
    ChampionManager::LevelUpChampion(2, 2);
    EXPECT_EQ(second->championLevelText->GetComponent<engine::Text>()->text, "3 "); // the game's numbers end in a blank
    EXPECT_EQ(small->minorLevel->text, "3");
    EXPECT_EQ(ChampionManager::PreLoadedBattleChampionCards().at(2)->champion->Level, 3);
    EXPECT_EQ(ChampionManager::PreLoadedSimpleChampionCards().at(2).get(), small); // not rebuilt

    // Stars reached since: a locked card moves to the findable ones on the next read.
    GameData::SetProgressStars(2);
    ChampionManager::PreLoadedChampionCards();
    EXPECT_EQ(IdsIn(collection.notFoundContentPanel), (std::vector<int>{1, 3, 4, 5}));

    // A loaded save changes the owned count: the small and battle sets are
    // built again, the old cards go with the end of the frame.
    GameData::Champions().insert_or_assign(7, ChampionModel(7, 4, 0, 0));
    ASSERT_EQ(ChampionManager::PreLoadedSimpleChampionCards().size(), 2u);
    EXPECT_NE(ChampionManager::PreLoadedSimpleChampionCards().at(2).get(), small);
    Step();
    EXPECT_EQ(Cards(ChampionAssignWindow::instance->championCardGrid), 2);
    ChampionManager::PreLoadedBattleChampionCards();
    Step();
    EXPECT_EQ(Cards(BattleWindow::instance->championCardGrid), 2);
}

TEST_F(ChampionCardSetsTest, ASetStaysEmptyWhileItsWindowIsMissing) {
    engine::Object::Destroy(BattleWindow::instance->gameObject());
    Step();
    GameData::Champions().insert_or_assign(4, ChampionModel(4, 1, 0, 0));
    ChampionManager::TriggerPreLoad();
    EXPECT_TRUE(ChampionManager::PreLoadedBattleChampionCards().empty());
    EXPECT_EQ(ChampionManager::PreLoadedSimpleChampionCards().size(), 1u);
    // A new battle window: the next read builds its cards there.
    engine::Resources::Instantiate("BattleWindowPrefab", {}, WindowManager::instance->WindowParentPanel);
    ASSERT_TRUE(BattleWindow::instance);
    ASSERT_EQ(ChampionManager::PreLoadedBattleChampionCards().size(), 1u);
    EXPECT_EQ(Cards(BattleWindow::instance->championCardGrid), 1);
}

TEST_F(ChampionCardSetsTest, RawFactorsShowOnlyWhileTheCollectionIsOpenAndTheSettingAsksForThem) {
    EXPECT_TRUE(ChampionManager::ShowChampMultValues());
    CollectiblesWindow::instance->Open();
    RunFor(1.0);
    ASSERT_TRUE(CollectiblesWindow::instance->IsOpen());
    EXPECT_TRUE(ChampionManager::ShowChampMultValues());
    SaveGameManager::PlayerPrefs::SwitchChampCardMultDisabled(true);
    EXPECT_FALSE(ChampionManager::ShowChampMultValues());
    CollectiblesWindow::instance->Close();
    RunFor(1.0);
    EXPECT_TRUE(ChampionManager::ShowChampMultValues());
}

TEST_F(ChampionCardSetsTest, ChampionReportsKeepTheirWords) {
    Create("AppsFlyerHelper")->AddComponent<AppsFlyerHelper>();
    const auto attribution = test::RecordingAttribution::Install();
    ChampionManager::UnlockChampion(1);
    GameData::Champions().at(1).Amount = 60;
    GameData::RarityBadges().at(Rarity::Common) = 1;
    ChampionManager::EvolveChampion(1);
    GameData::SetTokens(10);
    ChampionManager::LevelUpChampion(1, 1);
    std::vector<std::string> words;
    for (const auto& e : attribution->events)
        if (e.name == "progress_manager")
            words.push_back(e.parameters.at(1).second + " " + e.parameters.at(2).second + "/" +
                            e.parameters.at(3).second);
    // The evolve report sends "level_up" and the level-up report "evolve_up".
    EXPECT_EQ(words, (std::vector<std::string>{"unlock 1/0", "level_up 1/1", "evolve_up 2/1"}));
}

} // namespace
} // namespace vellora
