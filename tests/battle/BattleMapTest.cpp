/*
 * Checks the battle map on live game objects: which maps are loaded around the current one, how
 * islands are marked, and what taps and buttons answer. The fixture builds the scene, then a test
 * writes progress into the shared GameData and has BattleUI initialise itself from it. Progress is
 * one number, MaxBattleID, the next battle to fight; a map holds 15 battles, so 16 makes map 2
 * current. Results are read from island states, button sprites, the view mode and the info bar's
 * text. Fades and removals finish in later frames, so Step or RunFor comes before the checks that
 * depend on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleBackgroundUI.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapIsland.h"
#include "battle/BattleMapUI.h"
#include "battle/BattleStartWindow.h"
#include "battle/BattleUI.h"
#include "battle/BattleWindow.h"
#include "content/characters/CharacterPrefab.h"
#include "content/world/RunPrefabs.h"
#include "content/world/WorldBackgroundPrefabs.h"
#include "core/GameData.h"
#include "core/boot/GameScenes.h"
#include "core/boot/PrefabLoader.h"
#include "core/loading/BlackScreenAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/camera/ViewManager.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "stations/parts/LockedPanelUI.h"
#include "support/HudTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/buttons/ButtonMultiSpriteHandler.h"

namespace vellora {
namespace {

using IslandState = BattleMapIsland::State;
using Mode = ViewManager::ViewMode;

// The HUD over world 1 with the main camera, the fade, the character pool
// and the battle object, whose maps are spawned by the loader.
class BattleMapTest : public test::HudTest {
protected:
    // The order matters: the loader and the registered prefabs come first, because the battle
    // object is instantiated from a template and spawns its maps through the loader.
    void SetUp() override {
        HudTest::SetUp();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        CharacterPrefab::Register();
        RunPrefabs::Register();
        Create("CharacterPool")->AddComponent<CharacterPool>();
        auto* registry = Create("WorldObjects")->AddComponent<WorldObjects>();
        engine::GameObject* background = Create("World_1_Background");
        WorldBackgroundPrefabs::Build(*background, 1);
        registry->SetWorldBackgroundUI(background->GetComponent<WorldBackgroundUI>());
        GameScenes::BuildMainCamera();
        engine::GameObject* fade = Create("Fade");
        fade->AddComponent<engine::Image>()->SetEnabled(false); // idle
        fade->AddComponent<BlackScreenAnimation>();
        engine::Resources::Instantiate("BattleObject");
        // Four stars are enough for battles 16 to 25 but not for 26 to 30, which gives the island
        // test both kinds on one map.
        GameData::SetProgressStars(4);
        Step();
    }
    void TearDown() override {
        // The template is registered with static calls and not on a fixture object, so it has to
        // be taken out by hand before the base class cleans up.
        engine::Resources::UnregisterTemplate("CharacterPrefab");
        HudTest::TearDown();
    }
    static BattleUI& ui() { return *BattleUI::instance; }
    // The maps around the next battle, the current one shown.
    static void Start(int maxBattleID) {
        // Progress is written before Init so that the current map is chosen from the new value. A
        // test may call Start again to jump to another battle.
        GameData::Battle().MaxBattleID = maxBattleID;
        ui().Init();
        ui().SetState(BattleUI::State::BattleMap);
    }
    static std::vector<IslandState> States(const BattleMapUI& map) {
        std::vector<IslandState> states;
        for (const auto& island : map.islands) states.push_back(island->currentState);
        return states;
    }
    // The info bar keeps its last text, so this tells what the latest message was, not that a new
    // one has just appeared.
    static std::string Message() { return PopUpInfoBarManager::instance->messageText->text; }
};

TEST_F(BattleMapTest, IslandsAreCompletedNextUnlockedOrLockedByProgressAndStars) {
    Start(16);
    const BattleMapUI& map = *ui().CurrentMapUI;
    EXPECT_EQ(map.battleMapID, 2);
    // Index i on map 2 is battle 16 + i, so battle 16 sits at 0 and battle 30 at 14.
    std::vector<IslandState> expected(15, IslandState::Unlocked);
    expected[0] = IslandState::Next;
    // Battles 26 to 30 land on indexes 10 to 14.
    for (int b = 26; b <= 30; ++b) expected[static_cast<size_t>(b - 16)] = IslandState::StarLocked; // five stars
    EXPECT_EQ(States(map), expected);
    EXPECT_EQ(States(*ui().GetBattleMapUI(1)), std::vector<IslandState>(15, IslandState::Completed));
    EXPECT_EQ(map.islands[1]->gameObject()->name(), "BattleMapIsland_17");
    EXPECT_EQ(map.islands[1]->titles[0]->text, "B-17");

    // Before the progress shows every battle, only battle 1 is open.
    GameData::SetProgressStars(1);
    // The stars were lowered first, so this second Start judges the islands by one star instead of
    // four.
    Start(1);
    std::vector<IslandState> early(15, IslandState::ProgressLocked);
    early[0] = IslandState::Next;
    EXPECT_EQ(States(*ui().CurrentMapUI), early);
}

TEST_F(BattleMapTest, TheMapButtonsFollowTheProgress) {
    Start(1);
    // Map 1 has nothing before it, so its previous button is hidden rather than disabled.
    EXPECT_FALSE(ui().GetBattleMapUI(1)->previousMapButton->gameObject()->activeSelf());
    EXPECT_TRUE(ui().GetBattleMapUI(1)->nextMapButton->gameObject()->activeSelf());

    // The count includes the next battle itself: on map 2, which ends at 30, battle 20 leaves 30 -
    // 20 + 1 = 11 to win, and battle 30 leaves 1, which also switches the text to the singular.
    const struct {
        int maxBattleID;
        std::string message;
    } cases[] = {{20, "Win 11 more battles"}, {30, "Win 1 more battle"}};
    for (const auto& c : cases) {
        Start(c.maxBattleID);
        BattleMapUI& map = *ui().CurrentMapUI;
        ButtonMultiSpriteHandler& next = *map.nextMapButton;
        EXPECT_TRUE(map.previousMapButton->gameObject()->activeSelf()) << c.maxBattleID;
        EXPECT_EQ(next.buttonRenderer->sprite, next.disabledSprite) << c.maxBattleID;
        // The disabled look is only a sprite: the click is still handled and answers with the
        // number of wins needed.
        next.OnClick();
        EXPECT_EQ(Message(), c.message);
        // The next map has no next button.
        ui().SetBattleMapView(BattleUI::MapView::Next);
        EXPECT_FALSE(ui().GetBattleMapUI(3)->nextMapButton->gameObject()->activeSelf());
    }

    // Every battle won: the last map's next button is enabled and says more are coming.
    Start(136);
    // Nine maps of 15 hold battles 1 to 135. Counting on, 136 would fall on map 10, but the
    // current map stays at 9.
    BattleMapUI& last = *ui().CurrentMapUI;
    EXPECT_EQ(last.battleMapID, 9);
    EXPECT_EQ(last.nextMapButton->buttonRenderer->sprite, last.nextMapButton->enabledSprite);
    last.nextMapButton->OnClick();
    EXPECT_EQ(Message(), "More battles coming soon");
    // The click gives the message without moving the view on to the empty map.
    EXPECT_EQ(ui().currentBattleMapIDView, 9);
    // The empty map after the last one answers the island's camera with its own position.
    EXPECT_TRUE(ui().GetBattleMapUI(10)->islands.empty());
    EXPECT_EQ(ui().GetBattleMapUI(10)->GetNextBattleMapIslandPosition(),
              ui().GetBattleMapUI(10)->transform()->position());
}

TEST_F(BattleMapTest, ThreeViewsAreKeptAroundTheCurrentMap) {
    Start(1);
    // There is no map 0, so battle 1 keeps two maps instead of three.
    EXPECT_EQ(ui().GetAllBattleMapUIIDs(), (std::vector<int>{1, 2}));
    // The message holds an en dash and a no-break space, written as escapes so that they can be
    // seen here. An escape of this form takes exactly four hex digits, so the b of "but" is not
    // swallowed.
    EXPECT_TRUE(logs().Contains("BattleMapUI 2 not found \u2013\u00a0but loaded from Resources"));
    EXPECT_FALSE(ui().GetBattleMapUI(2)->contentContainer->activeSelf());

    Start(16);
    EXPECT_EQ(ui().GetAllBattleMapUIIDs(), (std::vector<int>{1, 2, 3}));
    // The Ref turns false once its object is destroyed, which is how the end of this test sees
    // that map 1 is gone.
    engine::Ref<BattleMapUI> first(ui().GetBattleMapUI(1));
    ui().SetBattleMapView(BattleUI::MapView::Last);
    EXPECT_EQ(ui().currentBattleMapIDView, 1);
    EXPECT_TRUE(first->contentContainer->activeSelf());
    EXPECT_FALSE(ui().GetBattleMapUI(2)->contentContainer->activeSelf());
    // The views are relative to the current map, not to the one on show: from map 1, Next leads to
    // 3 and not to 2.
    ui().SetBattleMapView(BattleUI::MapView::Next);
    EXPECT_EQ(ui().currentBattleMapIDView, 3);
    ui().SetBattleMapView(BattleUI::MapView::Current);
    EXPECT_EQ(ui().currentBattleMapIDView, 2);
    EXPECT_TRUE(ui().GetBattleMapUI(2)->contentContainer->activeSelf());

    // A fight after the progress moved on to map 3 drops map 1.
    GameData::Battle().MaxBattleID = 31;
    BattleManager::OnBattleFinishedEvent.Raise();
    // The dropped map is gone only after a frame has run. Battle 31 is the first of map 3, so the
    // range becomes 2 to 4.
    Step();
    EXPECT_EQ(ui().GetAllBattleMapUIIDs(), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(first);
}

TEST_F(BattleMapTest, TheSwitchFadesOnlyFromTheArenaAndKeepsOrReplacesTheArena) {
    BlackScreenAnimation& fade = *BlackScreenAnimation::instance;
    GameData::Battle().MaxBattleID = 2; // a battle won: the island is no tutorial framing
    ui().Init();
    ViewManager::instance->SetViewMode(Mode::mainIsland, true);
    ui().SetState(BattleUI::State::BattleMap);
    EXPECT_EQ(ViewManager::instance->currentViewMode, Mode::battleMapWindow);
    // Going from the island to the map switches at once, without the fade.
    EXPECT_FALSE(fade.running());

    BattleManager::instance->EnterBattle();
    // The arena exists as soon as EnterBattle returns, while the view changes later, under the
    // fade. This Ref follows that one arena through the rest of the test.
    engine::Ref<BattleBackgroundUI> arena = ui().battleBackground;
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->gameObject()->name(), "BattleBackground_1");
    EXPECT_EQ(arena->enemies.size(), 2u);
    EXPECT_TRUE(fade.running());
    RunFor(1.0);
    EXPECT_EQ(ViewManager::instance->currentViewMode, Mode::battle);
    EXPECT_TRUE(BattleWindow::instance->IsOpen());
    EXPECT_EQ(ViewManager::instance->BattlePlane(), arena->ScrollPlane());

    // Back to the map through the fade: the arena emptied, the window closed.
    BattleWindow::instance->Close();
    EXPECT_TRUE(fade.running());
    // Close has only started the fade, so the enemies still stand; they are cleared while it runs.
    EXPECT_EQ(arena->enemies.size(), 2u);
    RunFor(1.0);
    EXPECT_TRUE(arena->enemies.empty());
    EXPECT_FALSE(BattleWindow::instance->IsOpen());
    EXPECT_EQ(ViewManager::instance->currentViewMode, Mode::battleMapWindow);

    // The same arena again; another map's arena replaces it.
    BattleManager::instance->EnterBattle();
    EXPECT_EQ(ui().battleBackground.get(), arena.get());
    RunFor(1.0);
    // Battle 16 belongs to map 2, so the arena of map 1 no longer fits and is replaced.
    GameData::Battle().MaxBattleID = 16;
    BattleManager::instance->EnterBattle();
    EXPECT_EQ(ui().battleBackground->gameObject()->name(), "BattleBackground_2");
    Step();
    EXPECT_FALSE(arena);
    // With every battle won there is no next arena: the loaded one stays.
    BattleBackgroundUI* loaded = ui().battleBackground.get();
    GameData::Battle().MaxBattleID = 136;
    ui().LoadBattleBackground();
    EXPECT_EQ(ui().battleBackground.get(), loaded);
}

TEST_F(BattleMapTest, AnIslandsTapAnswersByItsState) {
    // Index i is battle i + 1 here: 0 is won, 2 is the next battle, and 3 has stars enough but
    // must wait for battle 3.
    Start(3);
    BattleMapUI& map = *ui().CurrentMapUI;
    map.islands[0]->OnIslandClick();
    EXPECT_EQ(Message(), "You already won battle A-1");
    map.islands[3]->OnIslandClick();
    EXPECT_EQ(Message(), "Complete previous battle first");
    EXPECT_FALSE(BattleStartWindow::instance->IsOpen());
    map.islands[2]->OnIslandClick();
    EXPECT_TRUE(BattleStartWindow::instance->IsOpen());

    BattleMapIsland& locked = *map.islands[5];
    // With this progress battle 6 is not locked, so the state is forced to reach the answer of a
    // locked island.
    locked.SetState(IslandState::ProgressLocked);
    locked.OnIslandClick();
    EXPECT_EQ(Message(), "Complete more quests to unlock next battles");
    EXPECT_EQ(locked.lockedPanel->lockAnimation->triggerLog.back(), "wiggle");

    locked.SetState(IslandState::StarLocked);
    locked.OnIslandClick();
    EXPECT_TRUE(PopUpInfoBarManager::instance->starContent->activeSelf());
    // The player has four stars, so the 2 is the amount battle 6 asks for, not a number still
    // missing.
    EXPECT_EQ(PopUpInfoBarManager::instance->starAmountText->text, "2");

    // Past the last battle there is no start window.
    BattleStartWindow::instance->Close();
    // The window needs time to close; otherwise the last check could find it still open from the
    // earlier tap.
    RunFor(0.5);
    BattleMapIsland& beyond = *map.islands[4];
    // The state Next normally opens the start window, so it is the battle number past 135 that
    // turns the tap into a message.
    beyond.battleID = 136;
    beyond.SetState(IslandState::Next);
    beyond.OnIslandClick();
    EXPECT_EQ(Message(), "More battles coming soon");
    EXPECT_FALSE(BattleStartWindow::instance->IsOpen());
}

} // namespace
} // namespace vellora
