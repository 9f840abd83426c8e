/*
 * Draws one delivery ship in each of six facings with a skipper on deck, saves the picture, and
 * checks it against both the scene objects and the pixels. The scene is drawn twice, first with
 * the skippers hidden and then shown, so the difference between the two shows that each one is
 * really visible. Orientation is set before the first drawing, and the ship places its skipper on
 * the deck point that belongs to that facing. The same loop checks which view is active and that
 * the label is not mirrored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/characters/CharacterPrefab.h"
#include "content/stations/DeliveryPrefabs.h"
#include "content/PrefabParts.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/Resources.h"
#include "engine/text/TextMesh.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "presentation/world/InitialLayerHelper.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "support/GameStateTest.h"
#include "support/WorldPictureTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Rgba8;
using engine::Vec3;

class ShipFacingPictureTest : public test::WorldPictureTest<test::GameStateTest> {
protected:
    void SetUp() override {
        WorldPictureTest::SetUp();
        DeliveryPrefabs::Register();
        CharacterPrefab::Register();
    }

    // A skipper dressed for world 1 standing on the ship's panel, drawn above
    // the ship, with a label that must stay readable.
    static GameObject* Skipper(ShipOrientationHandler& ship) {
        GameObject* skipper = engine::Resources::Instantiate("CharacterPrefab", {}, ship.shipPanel->transform());
        skipper->transform()->SetLocalScale({0.45f, 0.45f, 0.45f});
        skipper->GetComponent<CharacterOutfitHandler>()->SetCharacterOutfit(
            CharactersSpriteCatalog::GetDeliveryShipCharacterOutfit(1));
        auto* character = skipper->GetComponent<CharacterHandler>();
        // On deck it keeps the order its ship gives it, shown or hidden.
        skipper->GetComponent<InitialLayerHelper>()->disableOnEnableLayerSet = true;
        // The order is given after the helper has been told not to set one on enable, so showing
        // the skipper again later does not replace it.
        character->SetLayer(10000);
        GameObject* panel = PrefabParts::Point(*skipper, "LabelPanel", {});
        PrefabParts::Label(*panel, "Label", {0.0f, 1.6f, 0.0f}, 0.5f, 50)->text = "Sk";
        character->movement->notFlippingPanels = {panel};
        // The ship moves whatever is stored here, so this must be set before SetOrientation for
        // the skipper to be placed on deck.
        ship.character = skipper;
        return skipper;
    }
    // The window is centred above the feet so that it falls on the body and not on the deck below
    // it.
    std::vector<Rgba8> Around(Vec3 feet) const { return Pixels(feet + Vec3{0, 0.3f, 0}, 0.2f, 0.3f); }
};

TEST_F(ShipFacingPictureTest, ATestShipInEachFacingWithItsSkipperOnDeck) {
    SpriteLoader::LoadCurrentWorldSprites();
    const Orientation facings[] = {Orientation::TL, Orientation::TR, Orientation::L,
                                   Orientation::R,  Orientation::BL, Orientation::BR};
    ShipOrientationHandler* ships[6];
    std::vector<Rgba8> empty[6];
    for (int i = 0; i < 6; ++i) {
        // Even indices go left and odd ones right, and integer division gives the row: index 3
        // lands at x 1.3 and y 2.6 - 2.9 = -0.3.
        const Vec3 at{i % 2 == 0 ? -1.3f : 1.3f, 2.6f - 2.9f * static_cast<float>(i / 2), 0.0f};
        GameObject* go = engine::Resources::Instantiate("DeliveryShipPrefab_0", at);
        ASSERT_NE(go, nullptr);
        go->transform()->SetLocalScale({1.6f, 1.6f, 1.0f});
        ships[i] = go->GetComponent<ShipOrientationHandler>();
        // The skipper is hidden but still placed by the call below; the first drawing samples the
        // spot where it will stand.
        Skipper(*ships[i])->SetActive(false);
        ships[i]->SetOrientation(facings[i]);
    }
    Step();
    backend->Draw(engine());
    // These pixels are the baseline. They must be read before the skippers are shown, since the
    // next drawing replaces them.
    for (int i = 0; i < 6; ++i) empty[i] = Around(ships[i]->character->transform()->position());
    for (ShipOrientationHandler* ship : ships) ship->character->SetActive(true);
    Step();
    backend->Draw(engine());
    WritePicture("ship_facings.png");

    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(static_cast<int>(facings[i]));
        const ShipOrientationHandler& ship = *ships[i];
        const bool up = facings[i] == Orientation::TL || facings[i] == Orientation::TR;
        const bool down = facings[i] == Orientation::BL || facings[i] == Orientation::BR;
        // The two upward facings share one deck point and the two downward ones another; left and
        // right use the main point. The active view follows the same three-way split.
        const GameObject* deck = up ? ship.charPosIso2.get() : down ? ship.charPosIso1.get() : ship.charPosMain.get();
        const Vec3 feet = ship.character->transform()->position();
        EXPECT_LT(Vec3::Distance(feet, deck->transform()->position()), 1e-4f);
        EXPECT_EQ(ship.viewMain->activeSelf(), !up && !down);
        EXPECT_EQ(ship.viewIso1->activeSelf(), down);
        EXPECT_EQ(ship.viewIso2->activeSelf(), up);
        // The skipper shows where it stands, on its ship.
        const std::vector<Rgba8> now = Around(feet);
        int changed = 0;
        // Both samples cover the same area, so pixels pair up by index, and each pair that differs
        // counts as one.
        for (size_t p = 0; p < now.size(); ++p) changed += !(now[p] == empty[i][p]);
        EXPECT_GT(changed, 600);
        // Counting the pixels that are not sea shows that the hull itself was drawn, which the
        // skipper's difference alone would not prove.
        EXPECT_GT(Count(ship.transform()->position(), 0.5f, 0.3f, [](Rgba8 c) { return !Sea(c); }), 1500);
        // Its label reads the same way in every facing.
        EXPECT_EQ(ship.character->transform()->Find("LabelPanel")->lossyScale().x, 1.6f * 0.45f);
    }
}

} // namespace
} // namespace vellora
