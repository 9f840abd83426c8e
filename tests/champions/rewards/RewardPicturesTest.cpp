/*
 * Opens the box summary, the box preview and the reward window with full content, checks that
 * their labels fit and writes a picture of each. The fit check walks the object tree of a window,
 * so it must run after the window has been filled and its animations have had time to finish. Each
 * window uses the game state set at the start, and the box and the preview are closed before the
 * next one opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/ChampionModel.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCatalog.h"
#include "core/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "support/CardWindowsTest.h"
#include "support/WorldPictureTest.h"

namespace vellora {
namespace {

using LootType = BoxCatalog::LootType;

// The reward views drawn offscreen at half the reference screen.
class RewardPicturesTest : public test::WorldPictureTest<test::CardWindowsTest> {
protected:
    // Every shown label of the window fits its rectangle.
    static void ExpectAllFit(engine::GameObject* root) {
        // Walks the tree with its own stack instead of recursion. An inactive object is dropped
        // together with its children, since nothing below it is visible.
        std::vector<engine::Transform*> open{root->transform()};
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            if (!t->gameObject()->activeInHierarchy()) continue;
            for (engine::Transform* c : t->children()) open.push_back(c);
            auto* label = t->gameObject()->GetComponent<engine::Text>();
            // Labels with word wrap are left out, because their text may be wider than the
            // rectangle and continue on the next line.
            if (!label || label->text.empty() || label->wordWrap) continue;
            const auto rect = engine::RectTransform::For(label->gameObject())->rect();
            // One unit of tolerance absorbs rounding in the text measurement.
            EXPECT_LE(label->preferredWidth(), rect.width + 1) << t->gameObject()->name() << ": " << label->text;
        }
    }

    engine::sdl::SdlBackends::TextMetrics fonts;
};

TEST_F(RewardPicturesTest, TheBoxSummaryThePreviewAndTheRewardWindowAreReadable) {
    GameData::SetProgressStars(9);
    // The box below contains points for champions 1 and 2, so both are put into the collection
    // first.
    GameData::Champions().insert_or_assign(1, ChampionModel(1, 3, 10, 1));
    GameData::Champions().insert_or_assign(2, ChampionModel(2, 5, 4, 2));
    auto loot = [](LootType type, double amount, int id = 0) {
        BoxCatalog::LootReturnElement e;
        e.LootType = type;
        e.Amount = amount;
        e.OptionalID = id;
        return e;
    };
    // Set before opening, as the window shows the current content. The seven elements fill three
    // summary rows, and the seven-digit coin amount gives a long label.
    BoxManager::CurrentBoxContent =
        BoxManager::BoxContent{"BigBox",
                               {loot(LootType::ChampionPoints, 40, 1), loot(LootType::ChampionPoints, 25, 2),
                                loot(LootType::RareBadge, 1), loot(LootType::CommonBadge, 1),
                                loot(LootType::Coins, 1234567), loot(LootType::Gems, 4), loot(LootType::Tokens, 180)}};
    BoxWindow& box = *BoxWindow::instance;
    box.Open();
    RunFor(0.5);
    // The point is the centre of the half-size screen. Each tap is followed by 1.5 s so that the
    // next one is not swallowed by the input lock, and the limit of 12 ends the loop if the
    // summary is never reached.
    for (int i = 0; i < 12 && box.currentState() != BoxWindow::State::Summary; ++i) {
        Tap({270, 480});
        RunFor(1.5);
    }
    ASSERT_EQ(box.currentState(), BoxWindow::State::Summary);
    // Summary cards appear one after another. The last of seven needs about 1.3 s, and inactive
    // cards would be skipped by the fit check.
    RunFor(1.0);
    ExpectAllFit(box.gameObject());
    WritePicture("box_summary.png");
    // Closes the box, so that it does not cover the preview in the next picture.
    Tap({270, 480});
    RunFor(0.5);

    BoxPreviewWindow::instance->Open("SmallBox", true);
    RunFor(0.5);
    ExpectAllFit(BoxPreviewWindow::instance->gameObject());
    WritePicture("box_preview.png");
    BoxPreviewWindow::instance->Close();

    // The catalog's config has no amount, subtitle or button. They are added here so that the
    // window shows all of its labels at once.
    auto config = ItemCatalog::GrantAnimationConfigForItem("Gems");
    config.optionalAmount = 25;
    config.subtitleText = "A present from the harbour master";
    config.usesButton = true;
    config.clickAction = [] {};
    GrantAnimationWindow::instance->Open(config);
    RunFor(0.6);
    ExpectAllFit(GrantAnimationWindow::instance->gameObject());
    WritePicture("reward_window.png");
}

} // namespace
} // namespace vellora
