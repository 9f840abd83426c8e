/*
 * Boots the whole game from a prepared save, plays a delivery ship through one round and then
 * works the locks of the slots behind it. Boot writes the save, launches and fetches the views
 * from the WorldObjects registry; the tests tap, step frames and read handler state, ship
 * position, cargo and buttons. The round goes Wait, Send, Arrive, Unload and back to Wait, so the
 * checks of one phase rely on the phase before having ended. Time is counted in frames, 64 to the
 * second.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "engine/scene/Transform.h"
#include "engine/render/SortingGroup.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "progression/tutorial/TutorialElementUI.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/world/WorldObjects.h"
#include "stations/parts/BoxUI.h"
#include "stations/delivery/DeliveryShipPileUI.h"
#include "stations/delivery/DeliveryShipRouteHelper.h"
#include "stations/delivery/DeliveryShipUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/delivery/ShipUI.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"
#include "engine/text/Text.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using State = DeliveryHandlerState;
using Locked = DeliveryLockedState;

// Frames a state of `seconds` lasts on its timer alone.
constexpr int Frames(double seconds) { return static_cast<int>(seconds * 64) + 1; }

class DeliveryShipInGameTest : public test::BootedGameTest {
protected:
    // Writes the save before Launch, so the game finds it when it starts, and looks the views up
    // after StepToWorld, when the world's objects are registered. It returns void because the
    // ASSERT macros need that.
    void Boot(const test::PreparedSave& save) {
        std::string error;
        ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
        Launch();
        ASSERT_TRUE(StepToWorld());
        handler = WorldObjects::instance->GetDeliveryShipHandler(1, 1);
        ship = handler->GetComponent<DeliveryShipUI>();
        parts = handler->GetComponent<ShipUI>();
        section = WorldObjects::instance->GetDockUI(1)->GetDockSection(1);
        ASSERT_TRUE(ship && parts && section);
    }

    // Steps until the state changes and gives the frames it took, 0 if the handler is not in that
    // state. A state that never ends returns the limit of 3840 frames, one minute, instead of
    // hanging the test.
    int FramesIn(State state) {
        int frames = 0;
        while (handler->CurrentState() == state && frames < 64 * 60) {
            Step();
            ++frames;
        }
        return frames;
    }

    // Looks at the large boxes alone; cargo shown as small or medium boxes would count as 0.
    int LitCargo() const {
        int lit = 0;
        for (const auto& box : parts->orientation()->pileMain->boxes_large) lit += box->active ? 1 : 0;
        return lit;
    }

    bool HullTappable() const { return !parts->button()->notActive; }

    // Looked up by Boot, not owned here, and null until it has run.
    DeliveryHandler* handler = nullptr;
    DeliveryShipUI* ship = nullptr;
    ShipUI* parts = nullptr;
    DockSectionUI* section = nullptr;
};

TEST_F(DeliveryShipInGameTest, ATappedShipSailsOutComesBackLoadedAndUnloadsIntoTheDockPile) {
    test::PreparedSave save;
    save.awaySeconds = 30.0;
    Boot(save);
    // Taken while the ship still waits, as the reference for the departure and the return.
    const engine::Vec3 berth = section->GetStationPosition();
    EXPECT_EQ(ship->transform()->position(), berth);
    EXPECT_EQ(ship->currentLockedState, Locked::unlocked);
    EXPECT_TRUE(HullTappable());
    EXPECT_TRUE(parts->actionButton->container->activeSelf()); // not managed: the start button waits
    EXPECT_EQ(LitCargo(), 0);

    // Nothing moves until the player taps.
    Step(64 * 2);
    EXPECT_EQ(handler->CurrentState(), State::Wait);
    parts->button()->OnClick();
    EXPECT_EQ(handler->CurrentState(), State::Send);
    EXPECT_FALSE(HullTappable());
    EXPECT_FALSE(parts->actionButton->container->activeSelf());
    const float send = handler->TimePerState(State::Send);

    // A tap while it travels does nothing.
    Step(8);
    ship->ShipClick();
    EXPECT_EQ(handler->CurrentState(), State::Send);
    EXPECT_NE(ship->transform()->position(), berth);

    // Each state ends within a frame of its timer; Arrive brings the cargo.
    EXPECT_LE(FramesIn(State::Send) + 8, Frames(send) + 1);
    // FramesIn stops on the frame of the change, so the ship still stands at the end of the
    // outward route although the state is already Arrive.
    const engine::Vec3 sea = DeliveryShipRouteHelper::GetRouteForShip(berth, 1, false).back();
    EXPECT_LT(engine::Vec3::Distance(ship->transform()->position(), sea), 0.05f);
    EXPECT_EQ(handler->CurrentState(), State::Arrive);
    EXPECT_EQ(LitCargo(), 6);
    EXPECT_LE(FramesIn(State::Arrive), Frames(handler->TimePerState(State::Arrive)) + 1);
    EXPECT_LT(engine::Vec3::Distance(ship->transform()->position(), berth), 0.05f);

    // Unloading: the goods are the dock's, the cargo empties and the pile's
    // label counts up over the unload time.
    ASSERT_EQ(handler->CurrentState(), State::Unload);
    const double goods = handler->Data()->StationCoins;
    EXPECT_GT(goods, 0.0);
    auto* label = section->pile->storageText->GetComponent<RisingNumbers>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->targetAmount(), goods);
    const float unload = handler->TimePerState(State::Unload);
    Step(Frames(unload / 2));
    EXPECT_GT(LitCargo(), 0);
    EXPECT_LT(LitCargo(), 6);
    // Half the time is already spent and counts towards the bound. With an unload of 3 s that is
    // 97 of 194 frames, which leaves 97 for the rest.
    EXPECT_LE(FramesIn(State::Unload) + Frames(unload / 2), Frames(unload) + 1);
    EXPECT_EQ(handler->CurrentState(), State::Wait);
    Step(8);
    EXPECT_EQ(LitCargo(), 0);
    EXPECT_TRUE(HullTappable());
    EXPECT_TRUE(parts->actionButton->container->activeSelf());
}

TEST_F(DeliveryShipInGameTest, TheNextShipsLockAsksForStarsOrOpensTheWindowAndTheStartButtonComesWithTheUnlock) {
    test::PreparedSave save;
    save.awaySeconds = 30.0;
    save.stars = 1;
    Boot(save);
    DeliveryUI* second = WorldObjects::instance->GetDeliveryShipUI(1, 2);
    auto* secondShip = second->GetComponent<DeliveryShipUI>();
    auto* secondParts = second->GetComponent<ShipUI>();
    ASSERT_TRUE(secondShip && secondParts);
    // The tutorial points at the first berth's badge and the second berth's lock.
    const DockUI* dock = WorldObjects::instance->GetDockUI(1);
    // The badge arrow is searched from the section itself, the lock arrow from lockedNextPanel, so
    // the second search also proves which panel the arrow hangs under.
    const auto* ship1Arrow = dock->GetDockSection(1)->gameObject()->GetComponentInChildren<TutorialElementUI>(true);
    const auto* ship2Arrow = dock->GetDockSection(2)->lockedNextPanel->GetComponentInChildren<TutorialElementUI>(true);
    ASSERT_TRUE(ship1Arrow && ship2Arrow);
    EXPECT_EQ(ship1Arrow->type, TutorialCatalog::TutorialElementType::Ship1LevelPanel);
    EXPECT_EQ(ship1Arrow->transform()->localPosition(), engine::Vec3(3.65f, 4.0f, 0.0f));
    EXPECT_EQ(ship2Arrow->type, TutorialCatalog::TutorialElementType::Ship2Unlock);
    EXPECT_EQ(ship2Arrow->transform()->localPosition(), engine::Vec3(1.84f, 4.0f, 0.0f));
    EXPECT_EQ(ship2Arrow->GetComponent<engine::SortingGroup>()->sortingOrder, 10);
    EXPECT_EQ(dock->GetDockSection(3)->gameObject()->GetComponentInChildren<TutorialElementUI>(true), nullptr);

    // World 1's second ship needs no stars: it waits for its price.
    EXPECT_EQ(second->currentLockedState, Locked::locked_next);
    EXPECT_FALSE(secondParts->actionButton->container->activeSelf());
    ASSERT_TRUE(DeliveryWindow::instance);
    secondShip->ShipClick();
    EXPECT_TRUE(DeliveryWindow::instance->IsOpen());
    ASSERT_TRUE(DeliveryWindow::instance->Handler);
    EXPECT_EQ(DeliveryWindow::instance->Handler->Ord(), 2);
    // Closed again because the last check of this test takes a closed window as proof that the
    // third ship's click did not open it.
    DeliveryWindow::instance->Close();
    Step(64);

    // Bought: the start button shows once, on the change into unlocked.
    GameData::Docks().at(1).Deliveries.at(2).Unlocked = true;
    second->UpdateLockedState();
    EXPECT_EQ(second->currentLockedState, Locked::unlocked);
    EXPECT_TRUE(secondParts->actionButton->container->activeSelf());
    // Hidden by hand: the next UpdateLockedState finds the state already unlocked, and a button
    // that came back would show that it acts without a change.
    secondParts->actionButton->SetActive(false);
    second->UpdateLockedState();
    EXPECT_FALSE(secondParts->actionButton->container->activeSelf());

    // A slot whose dock needs more stars than the player has tells so.
    DeliveryUI* third = WorldObjects::instance->GetDeliveryShipUI(1, 3);
    GameData::Docks().at(1).Deliveries.at(2).Unlocked = false;
    // The star check follows dockOrd, so pointing the slot at another dock is enough to reach it;
    // the save's single star is below what that dock asks.
    third->dockOrd = 2; // dock 2 needs stars
    third->Click();
    ASSERT_TRUE(PopUpInfoBarManager::instance);
    EXPECT_TRUE(PopUpInfoBarManager::instance->starContent->activeInHierarchy());
    EXPECT_EQ(PopUpInfoBarManager::instance->starAmountText->text, "3");
    EXPECT_FALSE(DeliveryWindow::instance->IsOpen());
}

} // namespace
} // namespace vellora
