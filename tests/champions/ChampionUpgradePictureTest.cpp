#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/UpgradeChampionPanelUI.h"
#include "core/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "support/CardWindowsTest.h"

namespace vellora {
namespace {

// The champion windows drawn offscreen at half the reference screen.
class ChampionUpgradePictureTest : public test::CardWindowsTest {
public:
    ChampionUpgradePictureTest() {
        screenWidth = 540;
        screenHeight = 960;
    }
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }

protected:
    void SetUp() override {
        CardWindowsTest::SetUp();
        backend = engine::sdl::SdlRenderBackend::Offscreen(540, 960);
        ASSERT_NE(backend, nullptr);
        auto* cam = Create("Camera")->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -20});
        GameData::SetProgressStars(10);
        for (int id : {1, 2, 3, 4}) ChampionManager::UnlockChampion(id);
        ChampionModel& two = GameData::Champions().at(2);
        two.Level = 48;
        two.EvolveStage = 6;
        two.Amount = 150;
        GameData::SetTokens(123456);
    }
    void TearDown() override {
        backend.reset();
        CardWindowsTest::TearDown();
    }

    // Every label of the window fits its rectangle on one line.
    static void ExpectAllFit(engine::GameObject* root) {
        for (engine::Text* label : root->GetComponentsInChildren<engine::Text>()) {
            if (!label->gameObject()->activeInHierarchy() || label->text.empty()) continue;
            EXPECT_LE(label->preferredWidth(), engine::RectTransform::For(label->gameObject())->rect().width + 0.5f)
                << label->gameObject()->name() << ": " << label->text;
        }
    }
    void Picture(const std::string& name) {
        backend->Draw(engine());
        engine::sdl::SdlBackends::InstallOffscreenFactory();
        const std::string path = dataDir() + "/" + name;
        EXPECT_TRUE(engine().WriteScreenshot(path));
        engine::RenderBackend::SetOffscreenFactory(nullptr);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        if (const char* keep = std::getenv("VELLORA_KEEP_PICTURES"))
            std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    engine::sdl::SdlBackends::TextMetrics fonts;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
};

TEST_F(ChampionUpgradePictureTest, TheUpgradeWindowShowsTheChampionAndBothPurchases) {
    ChampionUpgradeWindow& w = *ChampionUpgradeWindow::instance;
    w.Open(GameData::Champions().at(2));
    RunFor(1.0);
    EXPECT_TRUE(w.upgradeChampionPanel->levelUpButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(w.upgradeChampionPanel->evolveButton->gameObject()->activeInHierarchy());
    ExpectAllFit(w.gameObject());
    Picture("upgrade.png");
}

TEST_F(ChampionUpgradePictureTest, TheAssignWindowShowsThePanelAndTheGrid) {
    ChampionAssignWindow& w = *ChampionAssignWindow::instance;
    w.Open(StationType::Export, 0);
    RunFor(1.0);
    ExpectAllFit(w.gameObject());
    Picture("assign.png");
}

} // namespace
} // namespace vellora
