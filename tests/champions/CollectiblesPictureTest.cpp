#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionManager.h"
#include "champions/CollectiblesWindow.h"
#include "content/windows/WindowPrefabs.h"
#include "core/boot/PrefabLoader.h"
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
#include "ui/RisingNumbers.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using engine::Rgba8;

// The collection drawn offscreen at half the reference screen.
class CollectiblesPictureTest : public test::WorldPictureTest<test::CardWindowsTest> {
protected:
    template <class F>
    int Count(int x0, int y0, int x1, int y1, F pass) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pass(backend->PixelAt(x, y));
        return n;
    }
    // A label whose text is wider than its rectangle cannot be read.
    static void ExpectFits(engine::Text* label, const std::string& what) {
        ASSERT_NE(label, nullptr) << what;
        EXPECT_LE(label->preferredWidth(), engine::RectTransform::For(label->gameObject())->rect().width)
            << what << ": " << label->text;
    }

    engine::sdl::SdlBackends::TextMetrics fonts;
};

TEST_F(CollectiblesPictureTest, OwnedFindableAndLockedCardsAreReadable) {
    GameData::SetProgressStars(4);
    for (int id : {1, 2, 3}) ChampionManager::UnlockChampion(id);
    auto& owned = GameData::Champions();
    owned.at(1).Level = 12;
    owned.at(1).EvolveStage = 3;
    owned.at(2).Level = 5;
    owned.at(2).EvolveStage = 4;
    owned.at(3).Level = 20;
    owned.at(3).EvolveStage = 15;
    owned.at(3).Amount = 2999;
    ChampionManager::TriggerPreLoad();
    for (int id : {1, 2, 3}) ChampionManager::PreLoadedChampionCards().at(id)->Init(owned.at(id), false, false);
    CollectiblesWindow& w = *CollectiblesWindow::instance;
    w.Open();
    RunFor(1.0);

    // Owned first, by level; then the four findable ones and the nine locked.
    std::vector<int> order;
    for (engine::Transform* child : w.unlockedContentPanel->transform()->children())
        order.push_back(child->gameObject()->GetComponent<ChampionCardFullUI>()->champion->ID);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(w.notFoundContentPanel->transform()->childCount(), 4);
    EXPECT_EQ(w.lockedContentPanel->transform()->childCount(), 9);

    // Every name, level, card count and value fits its place, also the
    // longest and the largest ones.
    for (auto& [id, card] : ChampionManager::PreLoadedChampionCards()) {
        const std::string what = "champion " + std::to_string(id);
        ExpectFits(card->championNameText.get(), what + " name");
        for (RisingNumbers* number :
             {card->championLevelText.get(), card->cardAmountText.get(), card->attackPowerText.get(),
              card->defensePowerText.get(), card->economyPowerText.get()})
            ExpectFits(number->GetComponent<engine::Text>(), what);
    }

    backend->Draw(engine());
    // The first card's name in white on its plate, its level on the disc.
    auto white = [](Rgba8 c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    EXPECT_GT(Count(30, 468, 165, 490, white), 80);
    EXPECT_GT(Count(22, 336, 52, 360, white), 20);
    // The badge counters' row carries dark digits.
    EXPECT_GT(Count(20, 200, 520, 230, [](Rgba8 c) { return c.r + c.g + c.b < 200; }), 40);

    engine::sdl::SdlBackends::InstallOffscreenFactory();
    const std::string path = dataDir() + "/collection.png";
    EXPECT_TRUE(engine().WriteScreenshot(path));
    engine::RenderBackend::SetOffscreenFactory(nullptr);
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
} // namespace vellora
