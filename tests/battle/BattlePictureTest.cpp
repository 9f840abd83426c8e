/*
 * Renders the battle and its windows and judges the result by counting pixels of certain colours
 * in screen boxes. The fixture places the camera over the arena and gives the player three
 * champions; a test then opens a window, lets time pass, draws one frame and reads it back. World
 * and UI positions are measured from the bottom of the 960 pixel high picture and the boxes from
 * its top, so y is flipped in between. The limits are low shares of each box, which leaves room
 * for small changes in the art.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleBackgroundUI.h"
#include "battle/BattleCardUI.h"
#include "battle/BattleManager.h"
#include "battle/BattleStartWindow.h"
#include "battle/BattleUI.h"
#include "battle/BattleWindow.h"
#include "content/characters/CharacterPrefab.h"
#include "content/world/RunPrefabs.h"
#include "core/ConstantsCatalog.h"
#include "core/GameData.h"
#include "core/boot/PrefabLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "presentation/characters/CharacterPool.h"
#include "support/HudTest.h"
#include "support/WorldPictureTest.h"

namespace vellora {
namespace {

using engine::Rgba8;

// The battle drawn as the game shows it: the arena through the camera at
// the arena's zoom, the battle windows over it.
class BattlePictureTest : public test::WorldPictureTest<test::HudTest> {
protected:
    void SetUp() override {
        WorldPictureTest::SetUp();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        CharacterPrefab::Register();
        RunPrefabs::Register();
        Create("CharacterPool")->AddComponent<CharacterPool>();
        CharacterPool::CreateCharacterPool();
        engine::Resources::Instantiate("BattleObject");
        RunFor(4.0);
        engine::Camera* cam = engine::Camera::main();
        const engine::Vec3 arena = ConstantsCatalog::battleBackgroundPosition;
        cam->transform()->SetPosition({arena.x, arena.y, -20});
        cam->orthographicSize = 8.0f;
        // insert_or_assign also replaces a record the save already holds, so the three champions
        // have these values in either case.
        for (int id : {1, 2, 3}) GameData::Champions().insert_or_assign(id, ChampionModel(id, 20, 0, 0));
    }
    void TearDown() override {
        engine::Resources::UnregisterTemplate("CharacterPrefab");
        WorldPictureTest::TearDown();
    }
    // Pixels of a screen box (top-left origin) that pass.
    template <class F>
    int CountBox(int x0, int y0, int x1, int y1, F pass) const {
        // The right and lower edges are left out, so 60 to 260 is 200 columns. A pixel that passes
        // adds its bool as 1.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pass(backend->PixelAt(x, y));
        return n;
    }
    static bool Grass(Rgba8 c) { return c.g > c.r + 20 && c.g > c.b + 20; }
    // The green range separates orange from red below and yellow above: (230, 140, 40) passes,
    // (230, 200, 40) does not.
    static bool Orange(Rgba8 c) { return c.r > 200 && c.g > 90 && c.g < 190 && c.b < 90; }
};

TEST_F(BattlePictureTest, ThreeChampionsFaceThreeEnemiesBetweenTheWindowsPanels) {
    GameData::Battle().MaxBattleID = 7;
    // Keys are places in the team and values are champion IDs.
    GameData::Battle().AssignedChampions = {{1, 1}, {2, 2}, {3, 3}};
    BattleManager::instance->EnterBattle();
    RunFor(1.0);
    const BattleBackgroundUI& arena = *BattleUI::instance->battleBackground;
    // The loop over the figures below would pass on empty sides without checking anything, so the
    // sizes are asserted first.
    ASSERT_EQ(arena.champions.size(), 3u);
    ASSERT_EQ(arena.enemies.size(), 3u);
    ASSERT_TRUE(BattleWindow::instance->IsOpen());
    backend->Draw(engine());
    WritePicture("battle_arena.png");

    // Between the upper panel (to 21.5 % of the height) and the lower one
    // (from 67 %): people on both halves of the ground, not just grass.
    const int top = 960 * 22 / 100 + 4;
    // Whole-number division gives 211 + 4 = 215 for the top and 643 - 4 = 639 for the bottom; the
    // 4 pixels keep the panels' edges out of the count.
    const int bottom = 960 * 67 / 100 - 4;
    // People have no colour of their own to test for, so they are what remains after grass, sea
    // and the pale, bright tones are taken away.
    auto people = [](Rgba8 c) { return !Grass(c) && !Sea(c) && !(c.r > 200 && c.g > 180 && c.b > 120); };
    // Each box is 200 by 424 pixels, so 1500 is just under 2 % of it. The 20 columns between the
    // boxes belong to neither side.
    EXPECT_GT(CountBox(60, top, 260, bottom, people), 1500);
    EXPECT_GT(CountBox(280, top, 480, bottom, people), 1500);
    // Every figure stands in the open band, none under a panel.
    for (const auto* side : {&arena.champions, &arena.enemies})
        for (const auto& [pos, character] : *side) {
            const engine::Vec2 at = WorldToScreen(character->transform()->position());
            const float y = 960.0f - at.y;
            EXPECT_GT(y, top + 40) << pos;
            EXPECT_LT(y, bottom) << pos;
        }
    // The fight button is orange: the team is complete.
    const engine::Vec2 button = CentreOf(BattleWindow::instance->battleButton->gameObject());
    const int bx = static_cast<int>(button.x);
    const int by = 960 - static_cast<int>(button.y);
    // The box is 120 by 24, or 2880 pixels, so about a fifth must be orange; the label covers part
    // of it.
    EXPECT_GT(CountBox(bx - 60, by - 12, bx + 60, by + 12, Orange), 600);
}

TEST_F(BattlePictureTest, TheStartWindowOfBattleSevenShowsTheBossCard) {
    GameData::Battle().MaxBattleID = 7;
    BattleStartWindow::instance->Open();
    RunFor(0.5);
    backend->Draw(engine());
    WritePicture("battle_start_7.png");
    BattleCardUI* boss = nullptr;
    // The search keeps the first card in child order, since a later one no longer finds boss
    // empty.
    for (engine::Transform* child : BattleStartWindow::instance->championGrid->transform()->children())
        if (auto* card = child->gameObject()->GetComponent<BattleCardUI>(); card && !boss) boss = card;
    ASSERT_NE(boss, nullptr);
    const engine::Vec2 mark = CentreOf(boss->assignedPanel.get());
    const int mx = static_cast<int>(mark.x);
    const int my = 960 - static_cast<int>(mark.y);
    // "BOSS" in red on its plate.
    EXPECT_GT(CountBox(mx - 30, my - 8, mx + 30, my + 8, [](Rgba8 c) { return c.r > 180 && c.g < 110 && c.b < 110; }),
              30);
}

} // namespace
} // namespace vellora
