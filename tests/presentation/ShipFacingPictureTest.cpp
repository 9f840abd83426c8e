#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/DeliveryPrefabs.h"
#include "content/PrefabParts.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/text/TextMesh.h"
#include "presentation/CharacterHandler.h"
#include "presentation/CharacterPool.h"
#include "presentation/CharacterMovementHandler.h"
#include "presentation/ShipOrientationHandler.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Rgba8;
using engine::Vec3;

// Half the reference screen, 100 pixels per world unit, the origin in the middle.
class ShipFacingPictureTest : public test::GameStateTest {
public:
    ShipFacingPictureTest() {
        screenWidth = 540;
        screenHeight = 960;
    }
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }

protected:
    void SetUp() override {
        GameStateTest::SetUp();
        backend = engine::sdl::SdlRenderBackend::Offscreen(540, 960);
        ASSERT_NE(backend, nullptr);
        auto* cam = Create("Camera")->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -20});
        cam->orthographicSize = 4.8f;
        cam->backgroundColor = engine::Color::FromBytes(24, 64, 104);
        DeliveryPrefabs::Register();
    }
    void TearDown() override {
        backend.reset();
        GameStateTest::TearDown();
    }

    static int PixelX(float x) { return static_cast<int>(270.0f + 100.0f * x); }
    static int PixelY(float y) { return static_cast<int>(480.0f - 100.0f * y); }
    template <class F>
    int Count(Vec3 at, float half, F pass) const {
        int n = 0;
        for (int y = PixelY(at.y + half); y < PixelY(at.y - half); ++y)
            for (int x = PixelX(at.x - half); x < PixelX(at.x + half); ++x) n += pass(backend->PixelAt(x, y));
        return n;
    }

    // A skipper standing on the ship's panel: a green figure with a label that
    // must stay readable, drawn above the ship.
    GameObject* Skipper(ShipOrientationHandler& ship) {
        GameObject* skipper = Create("Skipper", ship.shipPanel->transform());
        auto* character = skipper->AddComponent<CharacterHandler>();
        character->sortingGroup = skipper->AddComponent<engine::SortingGroup>();
        character->SetLayer(10000);
        character->movement = skipper->AddComponent<CharacterMovementHandler>();
        GameObject* figure = Create("Figure", skipper->transform());
        figure->transform()->SetLocalPosition({0.0f, 0.15f, 0.0f});
        figure->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
        auto* body = figure->AddComponent<engine::SpriteRenderer>();
        body->sprite = SpriteLoader::GetSpriteByName(CharacterPool::FigureSprite);
        body->color = engine::Color(0.3f, 1.0f, 0.3f);
        // The label reads left to right in every facing.
        GameObject* panel = Create("LabelPanel", skipper->transform());
        engine::TextMesh* label = PrefabParts::Label(*panel, "Label", {0.0f, 0.5f, 0.0f}, 0.25f, 1);
        label->text = "Sk";
        character->movement->notFlippingPanels = {panel};
        ship.character = skipper;
        return skipper;
    }

    engine::sdl::SdlBackends::TextMetrics fonts;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
};

TEST_F(ShipFacingPictureTest, ATestShipInEachFacingWithItsSkipperOnDeck) {
    SpriteLoader::LoadCurrentWorldSprites();
    const Orientation facings[] = {Orientation::TL, Orientation::TR, Orientation::L,
                                   Orientation::R,  Orientation::BL, Orientation::BR};
    ShipOrientationHandler* ships[6];
    for (int i = 0; i < 6; ++i) {
        const Vec3 at{i % 2 == 0 ? -1.3f : 1.3f, 2.9f - 2.9f * static_cast<float>(i / 2), 0.0f};
        GameObject* go = engine::Resources::Instantiate("DeliveryShipPrefab_0", at);
        ASSERT_NE(go, nullptr);
        go->transform()->SetLocalScale({1.6f, 1.6f, 1.0f});
        ships[i] = go->GetComponent<ShipOrientationHandler>();
        Skipper(*ships[i]);
        ships[i]->SetOrientation(facings[i]);
    }
    Step();
    backend->Draw(engine());

    auto green = [](Rgba8 c) { return c.g > c.r + 60 && c.g > c.b + 60; };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(static_cast<int>(facings[i]));
        const ShipOrientationHandler& ship = *ships[i];
        const bool diagonalUp = facings[i] == Orientation::TL || facings[i] == Orientation::TR;
        const bool diagonalDown = facings[i] == Orientation::BL || facings[i] == Orientation::BR;
        const GameObject* deck = diagonalUp     ? ship.charPosIso2.get()
                                 : diagonalDown ? ship.charPosIso1.get()
                                                : ship.charPosMain.get();
        const Vec3 skipperAt = ship.character->transform()->position();
        EXPECT_LT(Vec3::Distance(skipperAt, deck->transform()->position()), 1e-4f);
        // The skipper shows where it stands, and the ship around it.
        EXPECT_GT(Count(skipperAt + Vec3{0, 0.24f, 0}, 0.12f, green), 80);
        auto hull = [](Rgba8 c) { return std::abs(c.r - 24) + std::abs(c.g - 64) + std::abs(c.b - 104) > 60; };
        EXPECT_GT(Count(ship.transform()->position(), 0.5f, hull), 1500);
        // Only the facing's view is shown.
        EXPECT_EQ(ship.viewMain->activeSelf(), !diagonalUp && !diagonalDown);
    }

    engine::sdl::SdlBackends::InstallOffscreenFactory();
    const std::string path = dataDir() + "/ship_facings.png";
    EXPECT_TRUE(engine().WriteScreenshot(path));
    engine::RenderBackend::SetOffscreenFactory(nullptr);
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
} // namespace vellora
