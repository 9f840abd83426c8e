/*
 * Exercises producer buildings and the carrier building in a launched game, reading state from
 * live views, handlers and game data. A test boots a prepared world 2 save, then drives the views
 * through taps, direct state calls or simulated time, and compares what they show with what the
 * handlers hold. Boot has to run first, because the fixture's pointers are null until it has found
 * the objects for dock 1. Several tests write straight into GameData records or switch panels and
 * particles by hand, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "presentation/characters/CharacterCarrierDeliveryShip.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/factory/FactoryModel.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierShipUI.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/delivery/DeliveryProducerUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using State = DeliveryHandlerState;
using Locked = DeliveryLockedState;
using Leg = CarrierVariant;

// World 2: the beach docks' mines, dock 1 open with one star, docks 2 and 3
// waiting for their stars.
class ProducerAndCarrierInGameTest : public test::BootedGameTest {
protected:
    // Writes the save before launching, then looks up the objects once the world has been reached.
    // Station strings such as "delivery:1:1" must parse, since the parse result is dereferenced
    // directly. A failed ASSERT returns from Boot only, not from the calling test, so the test
    // body would carry on with pointers that may still be null.
    void Boot(std::initializer_list<const char*> managed, std::initializer_list<const char*> bought = {}) {
        test::PreparedSave save;
        save.world = 2;
        save.stars = 1;
        save.awaySeconds = 30.0;
        for (const char* station : managed) save.managed.push_back(*test::PreparedSave::ParseStation(station, nullptr));
        for (const char* station : bought) save.bought.push_back(*test::PreparedSave::ParseStation(station, nullptr));
        std::string error;
        ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
        Launch();
        ASSERT_TRUE(StepToWorld());
        handler = WorldObjects::instance->GetDeliveryShipHandler(1, 1);
        producer = handler->GetComponent<DeliveryProducerUI>();
        carrier = WorldObjects::instance->GetCarrierUI(1);
        ASSERT_TRUE(producer && carrier);
        // World 2's carrier boats are rafts without a slot: they look for no dock.
        EXPECT_FALSE(logs().Contains("DockUI 0 not found"));
    }

    // The "Run" flag of the building the producer's current look shows.
    bool Working() const {
        // The current look is used as an index, and at() throws if the look has no group, so this
        // cannot be called while the producer holds a level beyond its groups.
        const auto& group = producer->visualLevels.at(static_cast<size_t>(producer->currentVisualLevel));
        return group->objectsActive.front()->GetComponent<engine::Animator>()->GetBool("Run");
    }
    bool StartButtonShown() const { return producer->actionButton->container->activeSelf(); }
    static bool Playing(const std::vector<engine::Ref<engine::ParticleSystem>>& particles) {
        for (const auto& p : particles)
            if (p->isPlaying()) return true;
        return false;
    }
    // Resets the particle systems so that a later Playing() result can only come from the call
    // under test, not from an effect left running by start-up or an earlier step.
    static void StopAll(const std::vector<engine::Ref<engine::ParticleSystem>>& particles) {
        for (const auto& p : particles) p->Stop(true);
    }
    // Yields an empty string while the message is hidden, including when only a parent is
    // inactive, so text left over from an earlier message doesn't count as shown.
    static std::string InfoBarText() {
        return PopUpInfoBarManager::instance->messageContent->activeInHierarchy()
                   ? PopUpInfoBarManager::instance->messageText->text
                   : "";
    }

    // Non-owning pointers into the running world. GoogleTest builds a new fixture object for each
    // test, so they start out null again every time.
    DeliveryHandler* handler = nullptr;
    DeliveryProducerUI* producer = nullptr;
    CarrierUI* carrier = nullptr;
};

TEST_F(ProducerAndCarrierInGameTest, ATapStartsAWaitingMineWhichWorksBrieflyAndReportsAfterItsSendTime) {
    Boot({}, {"delivery:1:1"});
    ASSERT_EQ(handler->CurrentState(), State::Wait);
    EXPECT_EQ(producer->currentLockedState, Locked::unlocked);
    EXPECT_TRUE(StartButtonShown());
    EXPECT_FALSE(Working());

    // The mine is bought but not managed, so it stays in Wait until this tap moves it to Send. The
    // tap also hides the start button and leaves one report being timed.
    producer->StationClick();
    ASSERT_EQ(handler->CurrentState(), State::Send);
    EXPECT_TRUE(Working());
    EXPECT_FALSE(StartButtonShown());
    EXPECT_EQ(producer->reports.timing(), 1);
    // Checks at 0.25 and 0.35 seconds bracket the end of the shake: still working at the first,
    // stopped at the second, although the handler is still in Send.
    RunFor(0.25);
    EXPECT_TRUE(Working());
    RunFor(0.1);
    EXPECT_FALSE(Working()); // a tap shakes it only briefly

    // The report comes after the Send time, and Arrive follows.
    const float send = handler->TimePerState(State::Send);
    // 0.35 seconds have already run, so this stops at send - 0.05, just before the report is due.
    // The next 0.1 lands at send + 0.05, just after it. Changing the earlier waits shifts both
    // checks.
    RunFor(send - 0.4);
    EXPECT_EQ(handler->CurrentState(), State::Send);
    RunFor(0.1);
    EXPECT_EQ(handler->CurrentState(), State::Arrive);
}

TEST_F(ProducerAndCarrierInGameTest, AManagedMineWorksFromSendUntilTheNextWaitAndFillsTheDockPile) {
    Boot({"delivery:1:1"});
    ASSERT_TRUE(StepUntil([&] { return handler->CurrentState() == State::Send; }, 64 * 5));
    EXPECT_FALSE(StartButtonShown());
    RunFor(0.5);
    EXPECT_TRUE(Working());
    // Read during Send, so that the comparison on reaching Unload shows the goods have already
    // been added by then.
    const double before = handler->Data()->StationCoins;
    ASSERT_TRUE(StepUntil([&] { return handler->CurrentState() == State::Unload; }, 64 * 60));
    EXPECT_TRUE(Working());
    EXPECT_GT(handler->Data()->StationCoins, before);
    ASSERT_TRUE(StepUntil([&] { return handler->CurrentState() != State::Unload; }, 64 * 60));
    // Work has to stop only on Wait. If the mine leaves Unload for another state, there is nothing
    // to check about the flag.
    if (handler->CurrentState() == State::Wait) {
        EXPECT_FALSE(Working());
    }
}

TEST_F(ProducerAndCarrierInGameTest, MineLooksGrowWithParticlesOnlyOnARiseAfterSetUp) {
    Boot({}, {"delivery:1:1"});
    StopAll(producer->newBuildingParticles);
    producer->SetUpgradeLevel(2, true, false);
    EXPECT_FALSE(Playing(producer->newBuildingParticles)); // the set-up
    producer->SetUpgradeLevel(3, false, false);
    EXPECT_TRUE(Playing(producer->newBuildingParticles));
    EXPECT_TRUE(producer->visualLevels[3]->objectsActive.front()->activeSelf());
    EXPECT_FALSE(producer->visualLevels[2]->objectsActive.front()->activeSelf());
    StopAll(producer->newBuildingParticles);
    // Repeating level 3 is not a rise, so the particles stopped just above must stay still.
    producer->SetUpgradeLevel(3, false, false);
    EXPECT_FALSE(Playing(producer->newBuildingParticles));

    // Clamped to the type's highest look; the editor path is not, and shows no group.
    producer->SetUpgradeLevel(99, false, false);
    EXPECT_EQ(producer->currentVisualLevel, producer->MaxVisualLevel());
    // The last argument selects the editor path: 7 is stored as given, whereas 99 was reduced to
    // the highest look.
    producer->SetUpgradeLevel(7, true, true);
    EXPECT_EQ(producer->currentVisualLevel, 7);
    for (const auto& group : producer->visualLevels) EXPECT_FALSE(group->objectsActive.front()->activeSelf());
}

TEST_F(ProducerAndCarrierInGameTest, EvenSlotsFaceLeftKeepingTheirLabelsReadableAndLockStatesApplyOnce) {
    Boot({}, {"delivery:1:1"});
    auto* left = WorldObjects::instance->GetDeliveryShipHandler(1, 2)->GetComponent<DeliveryProducerUI>();
    EXPECT_EQ(producer->dockOrientation, Orientation::R);
    EXPECT_EQ(producer->transform()->localScale().x, 1.0f);
    EXPECT_EQ(left->dockOrientation, Orientation::L);
    EXPECT_EQ(left->transform()->localScale(), (engine::Vec3{-1.0f, 1.0f, 1.0f}));
    // The parent is mirrored with x = -1, so a child needs a negative x as well: the two signs
    // cancel and the part reads the right way round.
    for (const auto& part : left->notFlipped) EXPECT_LT(part->transform()->localScale().x, 0.0f);

    producer->SetLockedState(Locked::locked);
    EXPECT_FALSE(producer->stationPanel->activeSelf());
    // Switching the panel back on by hand acts as a marker. If the repeated call applied the
    // locked state again, the panel would be hidden once more and the next check would fail.
    producer->stationPanel->SetActive(true);
    producer->SetLockedState(Locked::locked); // the same state: nothing
    EXPECT_TRUE(producer->stationPanel->activeSelf());
    producer->SetLockedState(Locked::unlockedLast);
    // The request for unlockedLast leaves the stored state at locked.
    EXPECT_EQ(producer->currentLockedState, Locked::locked);
}

TEST_F(ProducerAndCarrierInGameTest, CarrierLockStatesShowTheBuildingPileBadgeLightsAndFog) {
    Boot({"delivery:1:1"});
    // Reads the animator flag of the first fog object only, which stands for the whole fog in
    // these checks.
    const auto fogShown = [](const CarrierUI* view) { return view->fog.front()->GetBool("show"); };
    // Dock 1 is open, dock 2 needs six stars.
    EXPECT_EQ(carrier->currentLockedState, CarrierUI::LockedState::Unlocked);
    EXPECT_TRUE(carrier->pile->mainContainer->activeSelf());
    EXPECT_TRUE(carrier->lights->activeSelf());
    EXPECT_FALSE(fogShown(carrier));
    CarrierUI* closed = WorldObjects::instance->GetCarrierUI(2);
    EXPECT_EQ(closed->currentLockedState, CarrierUI::LockedState::Locked);
    EXPECT_TRUE(closed->mainBuildingPanel->activeSelf());
    EXPECT_EQ(closed->lockedPanel->currentState, LockedPanelUI::State::locked);
    EXPECT_FALSE(closed->pile->mainContainer->activeSelf());
    EXPECT_FALSE(closed->lights->activeSelf());
    EXPECT_TRUE(fogShown(closed));
    EXPECT_FALSE(closed->silhouette->container->activeSelf());

    // Invisible differs from Locked in that the building disappears too, and both the locked panel
    // and the fog are switched off with it.
    closed->SetLockedState(CarrierUI::LockedState::Invisible);
    EXPECT_FALSE(closed->mainBuildingPanel->activeSelf());
    EXPECT_EQ(closed->lockedPanel->currentState, LockedPanelUI::State::unlocked);
    EXPECT_FALSE(fogShown(closed));
    closed->SetLockedState(CarrierUI::LockedState::None); // changes nothing, stores nothing
    EXPECT_EQ(closed->currentLockedState, CarrierUI::LockedState::Invisible);

    // A tap on the locked building asks for its stars instead of opening the window.
    closed->SetLockedState(CarrierUI::LockedState::Locked);
    // The building was just put back to Locked, because the steps above left it Invisible. The
    // window must still be closed after this tap, so that finding it open later can only be due to
    // the tap on the open dock.
    closed->OnBuildingClick();
    EXPECT_TRUE(PopUpInfoBarManager::instance->starContent->activeInHierarchy());
    EXPECT_EQ(PopUpInfoBarManager::instance->starAmountText->text,
              std::to_string(StarLockCatalog::StarsNeededForStation(StationType::Carrier, 2, 2)));
    EXPECT_FALSE(CarrierWindow::instance->IsOpen());
    carrier->OnBuildingClick();
    EXPECT_TRUE(CarrierWindow::instance->IsOpen());
    EXPECT_EQ(CarrierWindow::instance->Handler.get(), carrier->Handler());
}

TEST_F(ProducerAndCarrierInGameTest, CarrierStatesReachTheirLegAndTapsOnCarriersStartOnlyWaitingLegs) {
    Boot({});
    // Set before the Unload call, so the pile has goods to show while it fills.
    GameData::Docks().at(1).StationCoins = 20.0; // goods in the dock pile
    carrier->SetState(CarrierHandlerState::Unload, 2.0f, Leg::Delivery, 1);
    // World 2 walks its delivery leg and sails the others.
    const auto delivery = [this] { return carrier->CarrierDeliveryShip()->DeliveryWalker(); };
    const auto factory = [this] { return carrier->CarrierFactory()->Boat(); };
    const auto exporter = [this] { return carrier->CarrierExport()->Boat(); };
    EXPECT_EQ(delivery()->currentState, CarrierHandlerState::Unload);
    EXPECT_EQ(carrier->CarrierDeliveryShip()->shipOrd, 1);
    EXPECT_TRUE(carrier->pile->filling()); // the pile fills over the Unload time
    EXPECT_EQ(factory()->currentState, CarrierHandlerState::Wait);
    // Passes 3 as the ship number, yet the factory leg's shipOrd stays 0, while the delivery leg
    // took over its 1. The export leg remains in Wait, showing that a state reaches only the leg
    // it names.
    carrier->SetState(CarrierHandlerState::WalkingTo, 2.0f, Leg::Factory, 3);
    EXPECT_EQ(factory()->currentState, CarrierHandlerState::WalkingTo);
    EXPECT_EQ(carrier->CarrierFactory()->shipOrd, 0);
    EXPECT_EQ(exporter()->currentState, CarrierHandlerState::Wait);
    // Outlasts the 2 second durations passed above, so the taps below start after those have run
    // out.
    RunFor(3.0);

    // Nothing on the ships: the delivery leg stays put and says so.
    CarrierHandler* legs = carrier->Handler();
    // The states above were set on the view, while the tap outcome is checked on the handler, so
    // the handler's own delivery leg must be waiting first.
    ASSERT_EQ(legs->DeliveryShipState, CarrierHandlerState::Wait);
    carrier->OnCharacterClick(Leg::Delivery);
    EXPECT_EQ(InfoBarText(), "Nothing to pick up");

    // Goods waiting: the tap starts the leg, without a message.
    PopUpInfoBarManager::instance->messageText->text = "";
    GameData::Docks().at(1).Deliveries.at(1).StationCoins = 50.0;
    carrier->OnCharacterClick(Leg::Delivery);
    EXPECT_NE(legs->DeliveryShipState, CarrierHandlerState::Wait);
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "");
}

TEST_F(ProducerAndCarrierInGameTest, CarrierChampionLooksAndArcs) {
    Boot({});
    // A reference into the live game data, so the assignments below change what the carrier view
    // works from.
    CarrierModel& record = GameData::Carriers().at(1);
    // A champion this play mode does not own leaves the place empty, glowing.
    record.AssignedChampionID = 99;
    carrier->SetChampion();
    EXPECT_FALSE(carrier->champion);
    EXPECT_TRUE(carrier->silhouette->container->activeSelf());

    // A level-up that keeps the look: the same look again, no particles.
    StopAll(carrier->newBuildingParticles);
    const int look = carrier->currentVisualLevel;
    CarrierHandler::OnLevelUp.Raise();
    EXPECT_EQ(carrier->currentVisualLevel, look);
    EXPECT_FALSE(Playing(carrier->newBuildingParticles));
    // Another dock's level-up makes this one look again: a higher level grows it.
    int level = record.Level;
    while (GameBalancing::GetCarrierLevelBoost(2, 1, level).VisualLevel == look) ++level;
    record.Level = level;
    CarrierHandler::OnLevelUp.Raise();
    EXPECT_GT(carrier->currentVisualLevel, look);
    EXPECT_TRUE(Playing(carrier->newBuildingParticles));

    // Beyond the decoration sets: the last set, the catalog's look of the level itself.
    carrier->SetVisualLevel(7, false);
    // The decoration index stops at the last set, size - 1, while the building sprite is still
    // looked up with the requested 7.
    EXPECT_EQ(carrier->currentVisualLevel, static_cast<int>(carrier->visualLevels.size()) - 1);
    EXPECT_TRUE(carrier->visualLevels.back()->objectsActive.front()->activeSelf());
    EXPECT_EQ(carrier->mainBuildings.front()->sprite,
              SpriteLoader::GetSpriteByName(CarrierCatalog::GetCarrierBuilding(2, 1, 7).first));

    // The factory leg's arc shows once the factory is open.
    GameData::Factories().at(1).Stage = 0;
    carrier->ReceiveUpdateEvent();
    EXPECT_FALSE(carrier->levelButton->radialFillObject2->activeSelf());
    GameData::Factories().at(1).Stage = 1;
    carrier->ReceiveUpdateEvent();
    EXPECT_TRUE(carrier->levelButton->radialFillObject2->activeSelf());
}

} // namespace
} // namespace vellora
