/*
 * Draws six ships, one in each facing and with a skipper aboard, and judges the result by counting
 * pixels of the rendered picture. A ship is instantiated from its registered prefab, given its
 * skipper and then turned, after which one frame is stepped and drawn. The checks compare the
 * skipper's position with the deck point of the facing, look for its green figure and the ship
 * around it, and test which view is active. At the end the scene is also written to an image file
 * through the offscreen renderer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/DeliveryPrefabs.h"
#include "content/PrefabParts.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/text/TextMesh.h"
#include "presentation/CharacterHandler.h"
#include "presentation/CharacterPool.h"
#include "presentation/CharacterMovementHandler.h"
#include "presentation/ShipOrientationHandler.h"
#include "support/WorldPictureTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Rgba8;
using engine::Vec3;

class ShipFacingPictureTest : public test::WorldPictureTest {
protected:
    void SetUp() override {
        WorldPictureTest::SetUp();
        DeliveryPrefabs::Register();
    }

    // A skipper standing on the ship's panel: a green figure with a label that
    // must stay readable, drawn above the ship.
    GameObject* Skipper(ShipOrientationHandler& ship) {
        GameObject* skipper = Create("Skipper", ship.shipPanel->transform());
        auto* character = skipper->AddComponent<CharacterHandler>();
        character->sortingGroup = skipper->AddComponent<engine::SortingGroup>();
        character->SetLayer(10000);
        // Components and links are put together by hand here, as this skipper does not come from a
        // character prefab.
        character->movement = skipper->AddComponent<CharacterMovementHandler>();
        GameObject* figure = Create("Figure", skipper->transform());
        figure->transform()->SetLocalPosition({0.0f, 0.15f, 0.0f});
        figure->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
        auto* body = figure->AddComponent<engine::SpriteRenderer>();
        body->sprite = SpriteLoader::GetSpriteByName(CharacterPool::FigureSprite);
        // Tints white to about (77, 255, 77). Green then leads by 178, well over the margin of 60
        // that the pixel test below asks for.
        body->color = engine::Color(0.3f, 1.0f, 0.3f);
        // The label reads left to right in every facing.
        GameObject* panel = Create("LabelPanel", skipper->transform());
        engine::TextMesh* label = PrefabParts::Label(*panel, "Label", {0.0f, 0.5f, 0.0f}, 0.25f, 1);
        label->text = "Sk";
        // Lists the label's panel as one not to be mirrored when the character turns.
        character->movement->notFlippingPanels = {panel};
        ship.character = skipper;
        return skipper;
    }
};

TEST_F(ShipFacingPictureTest, ATestShipInEachFacingWithItsSkipperOnDeck) {
    SpriteLoader::LoadCurrentWorldSprites();
    const Orientation facings[] = {Orientation::TL, Orientation::TR, Orientation::L,
                                   Orientation::R,  Orientation::BL, Orientation::BR};
    ShipOrientationHandler* ships[6];
    for (int i = 0; i < 6; ++i) {
        // Two columns and three rows: i / 2 is an integer division, so i = 3 gives x = 1.3 and y =
        // 0. Facings to the left land in the left column, those to the right in the right one.
        const Vec3 at{i % 2 == 0 ? -1.3f : 1.3f, 2.9f - 2.9f * static_cast<float>(i / 2), 0.0f};
        GameObject* go = engine::Resources::Instantiate("DeliveryShipPrefab_0", at);
        ASSERT_NE(go, nullptr);
        go->transform()->SetLocalScale({1.6f, 1.6f, 1.0f});
        ships[i] = go->GetComponent<ShipOrientationHandler>();
        // The skipper is aboard before the facing is set, so ship.character is already in place
        // when the ship turns.
        Skipper(*ships[i]);
        ships[i]->SetOrientation(facings[i]);
    }
    Step();
    backend->Draw(engine());

    auto green = [](Rgba8 c) { return c.g > c.r + 60 && c.g > c.b + 60; };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(static_cast<int>(facings[i]));
        const ShipOrientationHandler& ship = *ships[i];
        // The six facings share three deck points: TL and TR use charPosIso2, BL and BR
        // charPosIso1, L and R charPosMain.
        const bool diagonalUp = facings[i] == Orientation::TL || facings[i] == Orientation::TR;
        const bool diagonalDown = facings[i] == Orientation::BL || facings[i] == Orientation::BR;
        const GameObject* deck = diagonalUp     ? ship.charPosIso2.get()
                                 : diagonalDown ? ship.charPosIso1.get()
                                                : ship.charPosMain.get();
        // The figure is looked for 0.24 above this point, which is its local height of 0.15 times
        // the ship's scale of 1.6.
        const Vec3 skipperAt = ship.character->transform()->position();
        EXPECT_LT(Vec3::Distance(skipperAt, deck->transform()->position()), 1e-4f);
        // The skipper shows where it stands, and the ship around it.
        EXPECT_GT(Count(skipperAt + Vec3{0, 0.24f, 0}, 0.12f, 0.12f, green), 80);
        // Adds up the channel differences from (24, 64, 104) and accepts more than 60; white
        // scores 573. The green figure passes too, so its pixels count along with the ship's.
        auto hull = [](Rgba8 c) { return std::abs(c.r - 24) + std::abs(c.g - 64) + std::abs(c.b - 104) > 60; };
        EXPECT_GT(Count(ship.transform()->position(), 0.5f, 0.5f, hull), 1500);
        // Only the facing's view is shown.
        EXPECT_EQ(ship.viewMain->activeSelf(), !diagonalUp && !diagonalDown);
    }

    // The factory is global state, so it is installed just for the screenshot and cleared again
    // below. The check in between is an EXPECT, which lets the clearing run even if writing fails.
    engine::sdl::SdlBackends::InstallOffscreenFactory();
    const std::string path = dataDir() + "/ship_facings.png";
    EXPECT_TRUE(engine().WriteScreenshot(path));
    engine::RenderBackend::SetOffscreenFactory(nullptr);
    // This overload of file_size throws if the file does not exist, so a missing picture fails the
    // test as well.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
} // namespace vellora
