/*
 * Steps DeliveryHandler frame by frame through its cycle of Wait, Send, Arrive and Unload, and
 * checks state lengths, coins, quest progress, reports and prices. A typical test shapes the save,
 * builds a dock and slots with the fixture's helpers, then taps a slot or gives it a manager and
 * counts frames. Goods land when Unload begins, while the quests hear of the delivery when it
 * ends. The dock, views and handlers are entered in the WorldObjects registry that SetUp creates,
 * slots before their Init. Several tests preset DeliveriesCount to 1, because the first delivery
 * of a game runs on a shorter cycle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/world/WorldObjectPrefab.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "engine/LogLevel.h"
#include "engine/scene/Resources.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/world/DockCatalog.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestManager.h"
#include "services/AppsFlyerHelper.h"
#include "services/ReportingEventsManager.h"
#include "stations/delivery/DeliveryShipUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/parts/StateReporter.h"
#include "support/GameStateTest.h"
#include "support/ReportingShipView.h"
#include "support/RecordingAttribution.h"

namespace vellora {
namespace {

using State = DeliveryHandler::State;
using Call = DeliveryUI::Call;
using Mode = ViewReportMode;

// Frames a state of `seconds` lasts: it ends on the first frame its timer
// has passed the duration.
constexpr int Frames(double seconds) { return static_cast<int>(seconds * 64) + 1; }

class DeliveryHandlerTest : public test::GameStateTest {
protected:
    // The parts of one slot object. view and ship stay null when MakeSlot is told to leave the
    // view out, so such a slot can be asked for its handler and data but not for its calls or
    // reports.
    struct Slot {
        DeliveryHandler* handler = nullptr;
        DeliveryUI* view = nullptr;
        test::ReportingShipView* ship = nullptr;
        // Dereferences the handler's pointer, which is null for a slot the save does not hold.
        // Such a slot has to be examined through handler->Data() itself.
        DeliveryModel& data() const { return *handler->Data(); }
    };

    void SetUp() override {
        GameStateTest::SetUp();
        // Set before a view exists, because the tests compare view->calls, the list of states and
        // durations the view was told.
        StateReporter::defaults.recordCalls = true;
        WorldObjectPrefab::Register();
        // Registry() dereferences WorldObjects::instance, so the prefab has to be in the scene
        // before a helper registers anything.
        ASSERT_TRUE(engine::Resources::Instantiate(WorldObjectPrefab::Name));
        ProgressLockCatalog::OnProgressEvent.Add(&DeliveryHandlerTest::CountProgress);
        // The counter is static because the event takes a plain function. It outlives each test
        // object, so it starts from zero here.
        progressEvents = 0;
    }

    static WorldObjects& Registry() { return *WorldObjects::instance; }

    // Needs a live registry, unlike MakeSlot. Call it before MakeSlot when the test reads the
    // level badge; without a dock view the handler logs a warning and shows no progress.
    DockUI* MakeDock(int dockOrd, int slots, int world = 1) {
        auto* dock = Create("Dock" + std::to_string(dockOrd))->AddComponent<DockUI>();
        dock->Init(DockCatalog::GetDockSpritesForWorld(world, dockOrd), dockOrd, slots);
        Registry().SetDockUI(dockOrd, dock);
        return dock;
    }

    // A slot object as the world builder makes it: view and handler, both
    // registered, then Init.
    Slot MakeSlot(int dockOrd, int ord, Mode mode, int world = 1, bool withView = true) {
        engine::GameObject* go = Create("Delivery_" + std::to_string(dockOrd) + "_" + std::to_string(ord));
        Slot slot;
        if (withView) {
            slot.view = go->AddComponent<DeliveryUI>();
            slot.ship = go->AddComponent<test::ReportingShipView>();
            // The mode must be in place before Init, since Init already puts the view into Wait
            // and with ByHand leaves one report pending.
            slot.ship->reports.mode = mode;
            // The registry is checked first because one test destroys it and then still builds a
            // slot.
            if (WorldObjects::instance) Registry().SetDeliveryShipUI(dockOrd, ord, slot.view);
        }
        slot.handler = go->AddComponent<DeliveryHandler>();
        if (WorldObjects::instance) Registry().SetDeliveryShipHandler(dockOrd, ord, slot.handler);
        slot.handler->Init(world, dockOrd, ord);
        return slot;
    }

    // Steps until the handler leaves its current state; the frames it took.
    int FramesIn(const Slot& slot, int maxFrames = 64 * 60) {
        // Counts from wherever the state stands now, so frames already stepped have to be added by
        // the caller, as in FramesIn(slot) + 40. The frame on which the state changes is included,
        // which matches Frames(): 1.25 s gives 80 + 1 = 81. A state that never ends returns
        // maxFrames, 3840 by default or 60 s, and so fails the comparison instead of hanging the
        // test.
        const State state = slot.handler->CurrentState();
        int frames = 0;
        while (slot.handler->CurrentState() == state && frames < maxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }

    // Ownership and assignment are two separate entries in the save: the champion goes into the
    // inventory under id 3, and the dock refers to it by that id. A later call replaces the same
    // champion.
    void OwnChampionOnDock(int world, int dockOrd, int level) {
        data().Inventory.Champions.insert_or_assign(3, ChampionModel(3, level, 1, 0));
        data().Worlds.at(world).Docks.at(dockOrd).AssignedChampionID = 3;
    }

    // Returns a reference to the copy stored in the save, not to the local one, so a test can
    // watch ReachedValue change while the handler runs.
    QuestModel& DeliveryQuest() {
        QuestModel quest(1);
        quest.Type = QuestCatalog::Type::ReceiveAmountDeliveries;
        return data().Worlds.at(1).Quests.insert_or_assign(1, quest).first->second;
    }

    // Takes the value of the first parameter of each tutorial event, in the order the events were
    // recorded. An attribution must have been installed before the calls under test.
    static std::vector<std::string> TutorialSteps() {
        std::vector<std::string> steps;
        for (const auto& e : test::RecordingAttribution::Installed().events)
            if (e.name == "tutorial") steps.push_back(e.parameters.at(0).second);
        return steps;
    }

    static void CountProgress() { ++progressEvents; }
    static inline int progressEvents = 0;
};

// The save starts with no deliveries, so the first trip is 1.25 + 1.25 + 1.5 = 4 s. From the
// second trip on the cycle is 8 s: Unload keeps its 1.5 s and the two legs share the rest, (8 -
// 1.5) / 2 = 3.25 s each.
TEST_F(DeliveryHandlerTest, FirstDeliveryOfANewGameTakesFourSecondsThenShipATakesEight) {
    Create("Attribution")->AddComponent<AppsFlyerHelper>();
    test::RecordingAttribution::Install();
    QuestModel& quest = DeliveryQuest();
    MakeDock(1, 5);
    const Slot slot = MakeSlot(1, 1, Mode::AtOnce);
    const DockSectionUI* section = Registry().GetDockUI(1)->GetDockSection(1);

    Step(64);
    EXPECT_EQ(slot.handler->CurrentState(), State::Wait); // no manager: it waits for a tap
    EXPECT_EQ(slot.view->calls, (std::vector<Call>{{State::Wait, 0.0f}}));

    // The first trip's output is reckoned with the short cycle it ran.
    const double firstOutput = slot.data().OutputBoosted();
    // The output was read just before this tap on purpose: once the first delivery is counted,
    // OutputBoosted() reckons with the longer cycle and returns twice as much.
    slot.handler->TriggerManually();
    EXPECT_EQ(progressEvents, 1);
    EXPECT_EQ(slot.view->calls.back(), (Call{State::Send, 1.25f}));
    EXPECT_EQ(FramesIn(slot), Frames(1.25));
    EXPECT_EQ(slot.view->calls.back(), (Call{State::Arrive, 1.25f}));
    Step(40);
    // The badge runs over the whole cycle, not over one state: 81 frames of Send and 40 of Arrive
    // are 121 / 64 = 1.89 s, or about 0.47 of the 4 s.
    EXPECT_FLOAT_EQ(section->levelButton->fill1, (81 + 40) / 64.0f / 4.0f);
    EXPECT_EQ(slot.data().StationCoins, 0.0);
    EXPECT_EQ(FramesIn(slot) + 40, Frames(1.25));

    // Back at the dock: the goods land, the first delivery is counted.
    EXPECT_EQ(slot.view->calls.back(), (Call{State::Unload, 1.5f}));
    // The coins were still 0 in the middle of Arrive; they are booked on the frame that enters
    // Unload, in the same step as the statistics and the tutorial event.
    EXPECT_EQ(slot.data().StationCoins, firstOutput);
    EXPECT_EQ(data().Statistics.DeliveriesCount, 1);
    EXPECT_EQ(progressEvents, 2);
    EXPECT_EQ(TutorialSteps(), std::vector<std::string>{"2"});
    EXPECT_EQ(quest.ReachedValue, 0.0);

    // The quests hear of it one unload later, with the output of that frame.
    EXPECT_EQ(FramesIn(slot), Frames(1.5));
    EXPECT_EQ(slot.handler->CurrentState(), State::Wait);
    EXPECT_EQ(quest.ReachedValue, slot.data().OutputBoosted());
    EXPECT_DOUBLE_EQ(quest.ReachedValue, firstOutput * 2.0); // now an 8 s cycle
    // The badge is cleared by the handler's next frame in Wait, not by the change of state itself.
    Step();
    EXPECT_EQ(section->levelButton->fill1, 0.0f);
    Step(64 * 5);
    // Five idle seconds show that an unmanaged slot does not start another trip by itself.
    EXPECT_EQ(slot.handler->CurrentState(), State::Wait);

    slot.handler->TriggerManually();
    EXPECT_EQ(FramesIn(slot), Frames(3.25));
    EXPECT_EQ(FramesIn(slot), Frames(3.25));
    EXPECT_EQ(FramesIn(slot), Frames(1.5));
    EXPECT_EQ(data().Statistics.DeliveriesCount, 2);
    // One short trip at firstOutput plus one long trip at twice that makes three times
    // firstOutput.
    EXPECT_DOUBLE_EQ(slot.data().StationCoins, firstOutput * 3.0);
    EXPECT_EQ(TutorialSteps(), std::vector<std::string>{"2"}); // only for the very first delivery
}

// Night doubles each duration: the legs go from 3.25 to 6.5 s and Unload from 1.5 to 3 s. A
// duration is fixed when its state is entered, so a change of daylight shows from the next state
// on.
TEST_F(DeliveryHandlerTest, StatesTakeTwiceAsLongAtNightAndKeepTheDurationTheyStartedWith) {
    data().Statistics.DeliveriesCount = 1;
    MakeDock(1, 5);
    const Slot slot = MakeSlot(1, 1, Mode::AtOnce);
    DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::Night;
    EXPECT_FLOAT_EQ(slot.handler->UnloadTime(), 3.0f);

    slot.handler->TriggerManually();
    EXPECT_EQ(slot.view->calls.back(), (Call{State::Send, 6.5f}));
    EXPECT_EQ(FramesIn(slot), Frames(6.5));
    EXPECT_EQ(FramesIn(slot), Frames(6.5));
    EXPECT_EQ(slot.view->calls.back(), (Call{State::Unload, 3.0f}));
    EXPECT_EQ(FramesIn(slot), Frames(3.0));

    // Day breaks during Send: Send keeps its night length, Arrive takes the day's.
    slot.handler->TriggerManually();
    Step(100);
    DaylightManager::CurrentDaylight = DaylightManager::DaylightMode::Day;
    // 100 frames were stepped at night before the change, and the total still comes to the night
    // length of 417 frames.
    EXPECT_EQ(FramesIn(slot) + 100, Frames(6.5));
    EXPECT_EQ(slot.view->calls.back(), (Call{State::Arrive, 3.25f}));
    EXPECT_EQ(FramesIn(slot), Frames(3.25));
    EXPECT_EQ(FramesIn(slot), Frames(1.5));
}

// A state ends when its time has passed and the view has reported. With ByHand the test gives the
// reports itself, which separates the two conditions.
TEST_F(DeliveryHandlerTest, AStateLastsUntilALateViewReportsButATappedSendRunsOnItsTimeAlone) {
    QuestModel& quest = DeliveryQuest();
    data().Statistics.DeliveriesCount = 1;
    MakeDock(1, 5);
    const Slot slot = MakeSlot(1, 1, Mode::ByHand);
    // Answering Init's Wait sets the ready flag that the tapped Send then relies on.
    EXPECT_EQ(slot.ship->reports.ReportAll(), 1); // Init's Wait

    // The ready flag of Wait is still set: Send ends although the ship has not arrived.
    slot.handler->TriggerManually();
    EXPECT_EQ(FramesIn(slot), Frames(3.25));
    EXPECT_EQ(slot.handler->CurrentState(), State::Arrive);

    // The view catches up at once: Arrive still lasts its full time.
    EXPECT_EQ(slot.ship->reports.ReportAll(), 2);
    EXPECT_EQ(FramesIn(slot), Frames(3.25));

    // Unload waits for the view well past its 1.5 s.
    Step(Frames(1.5) + 128);
    EXPECT_EQ(slot.handler->CurrentState(), State::Unload);
    EXPECT_EQ(quest.ReachedValue, 0.0);
    EXPECT_TRUE(slot.ship->reports.ReportNext());
    EXPECT_EQ(slot.handler->CurrentState(), State::Unload); // the handler looks on its next frame
    Step();
    EXPECT_EQ(slot.handler->CurrentState(), State::Wait);
    EXPECT_GT(quest.ReachedValue, 0.0);
}

// The view starts its own timer for each state and reports when it is over, so the handler may
// notice a frame or two late. The checks therefore allow up to two frames above the exact length
// but none below it.
TEST_F(DeliveryHandlerTest, ManagedSlotCyclesByItselfWithAViewThatReportsAfterEachDuration) {
    data().Statistics.DeliveriesCount = 1;
    MakeDock(1, 5);
    const Slot slot = MakeSlot(1, 1, Mode::AfterDuration);
    // A manager alone is not enough: the slot counts as managed once a champion is assigned to its
    // dock as well.
    slot.data().AutoPurchased = true;
    OwnChampionOnDock(1, 1, 1);
    ASSERT_TRUE(slot.data().Managed());

    for (int cycle = 0; cycle < 3; ++cycle) {
        const int wait = FramesIn(slot);
        EXPECT_LE(wait, 2) << cycle; // Wait passes on its first frames
        for (double seconds : {3.25, 3.25, 1.5}) {
            const int frames = FramesIn(slot);
            EXPECT_GE(frames, Frames(seconds)) << cycle;
            EXPECT_LE(frames, Frames(seconds) + 2) << cycle;
        }
    }
    // One preset delivery plus three cycles. Nothing collects from the slot here, so its coins are
    // exactly three outputs.
    EXPECT_EQ(data().Statistics.DeliveriesCount, 4);
    EXPECT_DOUBLE_EQ(slot.data().StationCoins, slot.data().OutputBoosted() * 3.0);
}

// Separates the conditions for running unattended. Slot 2 is unlocked and has a manager but at
// first no champion; slot 3 has a manager and later the same champion, yet is not unlocked.
TEST_F(DeliveryHandlerTest, ABoughtManagerRunsTheSlotOnlyWithAChampionAndAWorldResetStopsIt) {
    data().Statistics.DeliveriesCount = 1;
    MakeDock(1, 5);
    data().Worlds.at(1).Docks.at(1).Deliveries.at(2).Unlocked = true;
    data().Worlds.at(1).Docks.at(1).Deliveries.at(2).AutoPurchased = true;
    const Slot slot = MakeSlot(1, 2, Mode::AtOnce);
    const Slot locked = MakeSlot(1, 3, Mode::AtOnce);
    locked.data().AutoPurchased = true;

    Step(64 * 3);
    EXPECT_EQ(slot.handler->CurrentState(), State::Wait); // no champion on the dock

    OwnChampionOnDock(1, 1, 1);
    Step();
    EXPECT_EQ(slot.handler->CurrentState(), State::Send);
    Step(64 * 30);
    // The count began at 1, so 3 means at least two deliveries, which fit into 30 s at 10 s a
    // cycle.
    EXPECT_GE(data().Statistics.DeliveriesCount, 3);
    EXPECT_EQ(locked.handler->CurrentState(), State::Wait); // a locked slot never runs
    EXPECT_EQ(locked.data().StationCoins, 0.0);

    InitGame::OnGlobalWorldResetEvent.Raise();
    // The reset may strike in the middle of a trip, so the state is noted rather than assumed, and
    // the following 30 s must leave it and the count as they are.
    const State stopped = slot.handler->CurrentState();
    const int deliveries = data().Statistics.DeliveriesCount;
    Step(64 * 30);
    EXPECT_FALSE(slot.handler->enabled());
    EXPECT_EQ(slot.handler->CurrentState(), stopped);
    EXPECT_EQ(data().Statistics.DeliveriesCount, deliveries);
}

TEST_F(DeliveryHandlerTest, ATapDuringATripOnlyClicksAndTheFirstSlotAlsoRaisesTheProgressEvent) {
    data().Statistics.DeliveriesCount = 1;
    data().Worlds.at(1).Docks.at(1).Deliveries.at(2).Unlocked = true;
    MakeDock(1, 5);
    const Slot first = MakeSlot(1, 1, Mode::AtOnce);
    const Slot second = MakeSlot(1, 2, Mode::AtOnce);

    first.handler->TriggerManually();
    second.handler->TriggerManually();
    // Both slots were tapped but the event came once: it is raised for slot 1 of the dock and not
    // for slot 2.
    EXPECT_EQ(progressEvents, 1);
    Step(100);
    first.handler->TriggerManually();
    second.handler->TriggerManually();
    EXPECT_EQ(progressEvents, 2);
    EXPECT_EQ(first.handler->CurrentState(), State::Send);
    EXPECT_EQ(first.view->calls.size(), 2u);                  // Wait, Send: the taps changed nothing
    EXPECT_EQ(FramesIn(first) + 100, Frames(3.25));           // nor the timer
    // By now both ships have run 209 frames. A 4.25 s leg lasts 273, so 64 remain for the second
    // one.
    EXPECT_EQ(FramesIn(second), Frames(4.25) - Frames(3.25)); // ShipB: (10 - 1.5) / 2
}

// Takes the links away step by step: first the dock view, then the registry and the slot's view,
// and last the save entry. The slot must keep working as long as it has data.
TEST_F(DeliveryHandlerTest, MissingViewLinksAreSkippedAndTheNumbersStillChange) {
    data().Statistics.DeliveriesCount = 1;
    GameData::SetCoins(1.0e9);

    // A registry without the dock's view: the badge is left alone, warned of once.
    const Slot noDock = MakeSlot(1, 1, Mode::AtOnce);
    noDock.handler->TriggerManually();
    // Two legs of 209 frames plus 8 more bring the slot into Unload, where the coins have landed.
    Step(Frames(3.25) * 2 + 8);
    EXPECT_GT(noDock.data().StationCoins, 0.0);
    EXPECT_EQ(logs().Count("DeliveryHandler 1 1: no dock view, progress not shown.", engine::LogLevel::Warning), 1);

    // No registry and no view at all: the cycle runs on its durations alone.
    engine::Object::Destroy(WorldObjects::instance->gameObject());
    // Gives the destruction a frame to take effect before the registry is expected to be gone.
    Step();
    ASSERT_FALSE(WorldObjects::instance);
    data().Worlds.at(1).Docks.at(1).Deliveries.at(2).Unlocked = true;
    const Slot bare = MakeSlot(1, 2, Mode::AtOnce, 1, false);
    bare.handler->TriggerManually();
    // Without a view there is no report to wait for, so each state lasts exactly its duration,
    // unlike the ByHand slot that is held up by a silent view.
    EXPECT_EQ(FramesIn(bare), Frames(4.25));
    EXPECT_EQ(FramesIn(bare), Frames(4.25));
    EXPECT_GT(bare.data().StationCoins, 0.0);
    EXPECT_EQ(FramesIn(bare), Frames(1.5));
    EXPECT_EQ(bare.handler->CurrentState(), State::Wait);

    bare.handler->LevelUp(3);
    EXPECT_EQ(bare.data().Level, 4);
    bare.handler->UnlockManager();
    EXPECT_TRUE(bare.data().AutoPurchased);

    // A slot the save does not hold stands still and sells nothing.
    const double coins = GameData::Coins();
    const Slot ghost = MakeSlot(1, 9, Mode::AtOnce);
    EXPECT_EQ(ghost.handler->Data(), nullptr);
    ghost.handler->TriggerManually();
    ghost.handler->UnlockShip();
    ghost.handler->UnlockManager();
    ghost.handler->LevelUp(1);
    Step(64 * 10);
    // The tap still moves it to Send, but 640 frames later it has not gone on.
    EXPECT_EQ(ghost.handler->CurrentState(), State::Send);
    EXPECT_EQ(GameData::Coins(), coins);
    EXPECT_FALSE(ghost.handler->CanBuyLevelUpSingle());
    EXPECT_EQ(logs().Count("DeliveryHandler 1 9: slot not in the save, standing still.", engine::LogLevel::Warning), 1);
}

TEST_F(DeliveryHandlerTest, PurchasesPayOnceReportTheirStepsAndRefuseWhatTheCoinsDoNotCover) {
    Create("Attribution")->AddComponent<AppsFlyerHelper>();
    const auto attribution = test::RecordingAttribution::Install();
    MakeDock(1, 5);
    const Slot first = MakeSlot(1, 1, Mode::AtOnce);
    const Slot second = MakeSlot(1, 2, Mode::AtOnce);

    GameData::SetCoins(29999.0);
    // One coin short of the 30000 price: the purchase is refused outright. With the exact price it
    // goes through and leaves 0.
    second.handler->UnlockShip();
    EXPECT_FALSE(second.data().Unlocked);
    GameData::SetCoins(30000.0);
    second.handler->UnlockShip();
    EXPECT_TRUE(second.data().Unlocked);
    EXPECT_EQ(GameData::Coins(), 0.0);
    EXPECT_EQ(attribution->Parameter("progress", "progress_type"), "delivery_1_2_unlock");
    GameData::SetCoins(1.0e6);
    second.handler->UnlockShip(); // already bought: not sold again
    EXPECT_EQ(GameData::Coins(), 1.0e6);

    first.handler->UnlockManager();
    EXPECT_TRUE(first.data().AutoPurchased);
    EXPECT_EQ(GameData::Coins(), 1.0e6 - 1000.0);
    first.handler->UnlockManager();
    EXPECT_EQ(GameData::Coins(), 1.0e6 - 1000.0);

    // The last two arguments are the slot and the level to be reached, so this is the price of
    // going from level 1 to 2.
    const double cost = GameBalancing::GetDeliveryCost(1, 1, 1, 2);
    first.handler->LevelUp(-3); // ignored, costs nothing
    EXPECT_EQ(first.data().Level, 1);
    first.handler->LevelUp(1);
    EXPECT_EQ(first.data().Level, 2);
    EXPECT_DOUBLE_EQ(GameData::Coins(), 1.0e6 - 1000.0 - cost);
    // The accepted purchases were a ship, a manager and a level, in that order, and three steps
    // were recorded. The repeated and the negative calls added none.
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"11", "8", "7"}));

    // Reaching the first step (60 for ShipA) raises the ship's look.
    auto* ship = first.view->GetComponent<DeliveryShipUI>();
    EXPECT_EQ(ship->currentVisualLevel, 0);
    GameData::SetCoins(1.0e300);
    // 2 + 58 = 60 lands exactly on the step, which shows that the step level itself already counts
    // as reached.
    first.handler->LevelUp(58);
    EXPECT_EQ(first.data().Level, 60);
    EXPECT_EQ(ship->currentVisualLevel, 1);
    first.handler->LevelUp(0); // as asked: nothing bought, nothing paid
    EXPECT_EQ(first.data().Level, 60);
    // At 1.0e300 a double cannot resolve the cost of the 58 levels, so the balance reads the same
    // after that purchase too.
    EXPECT_EQ(GameData::Coins(), 1.0e300);
}

// The price functions are static and go by world, dock and slot numbers, so no dock or handler is
// built. The tolerance belongs to the unlock price alone, for large values written with few
// digits; 0.0 demands an exact match.
TEST_F(DeliveryHandlerTest, SlotAndManagerPrices) {
    const struct {
        int world, dock, slot;
        double unlock, manager, tolerance;
    } prices[] = {
        {1, 1, 2, 30000.0, 56000.0, 0.0},  {1, 1, 3, 7.0e6, 1.3e7, 0.0}, {1, 1, 4, 2.4296e10, 3.9e10, 1.0e6},
        {1, 2, 1, 2.1800e9, 4.4e9, 1.0e6}, {2, 1, 2, 5.0e6, 9.4e6, 0.0}, {3, 1, 2, 1.0e8, 1.9e8, 0.0},
    };
    for (const auto& p : prices) {
        EXPECT_NEAR(DeliveryHandler::UnlockCost(p.world, p.dock, p.slot), p.unlock, p.tolerance)
            << p.world << "/" << p.dock << "/" << p.slot;
        EXPECT_EQ(DeliveryHandler::ManagerCost(p.world, p.dock, p.slot), p.manager)
            << p.world << "/" << p.dock << "/" << p.slot;
    }
    // The first slot's manager goes by the world alone.
    EXPECT_EQ(DeliveryHandler::ManagerCost(1, 1, 1), 1000.0);
    EXPECT_EQ(DeliveryHandler::ManagerCost(2, 1, 1), 2000.0);
    // Far down a row the factor reaches 0: priced at 0, not a crash.
    EXPECT_EQ(DeliveryHandler::ManagerCost(1, 1, 16), 0.0);
}

// The expected triples are the level reached, the number of levels bought and their total cost. A
// purchase is all or nothing, so what is offered must be a count that LevelUp accepts in full.
TEST_F(DeliveryHandlerTest, MaxAffordableLevelStopsAtTheCoinsOrTheNextStep) {
    MakeDock(1, 5);
    data().Worlds.at(1).Docks.at(1).Deliveries.at(2).Unlocked = true;
    const Slot slot = MakeSlot(1, 2, Mode::AtOnce); // ShipB: steps of 50
    DeliveryHandler& h = *slot.handler;

    GameData::SetCoins(0.0);
    EXPECT_EQ(h.MaxAffordableLevel(), (LevelPurchase::Affordable{1, 0, 0.0}));
    EXPECT_FALSE(h.CanBuyLevelUpSingle());

    GameData::SetCoins(h.NextXCost(1)); // exactly one level
    EXPECT_EQ(h.MaxAffordableLevel(), (LevelPurchase::Affordable{2, 1, h.NextXCost(1)}));
    EXPECT_TRUE(h.CanBuyLevelUpSingle());
    // One affordable level enables the single button but not the max button.
    EXPECT_FALSE(h.CanBuyLevelUpMax());

    // Coins for 9 levels: 10 are refused, 9 are offered.
    GameData::SetCoins(h.NextXCost(9));
    h.LevelUp(10);
    EXPECT_EQ(slot.data().Level, 1);
    EXPECT_EQ(h.MaxAffordableLevel().levels, 9);
    EXPECT_EQ(h.MaxAffordableLevel().level, 10);

    // Plenty of coins: up to the next step and no further.
    GameData::SetCoins(1.0e300);
    // From level 1 the next step is 50, so 49 levels are offered however many coins there are.
    EXPECT_EQ(h.MaxAffordableLevel(), (LevelPurchase::Affordable{50, 49, h.NextXCost(49)}));
    EXPECT_TRUE(h.CanBuyLevelUpMax());
    h.LevelUp(49);
    // Standing on step 50, the offer aims at 100 rather than stopping at 50 with nothing to buy.
    EXPECT_EQ(h.MaxAffordableLevel().level, 100);
    EXPECT_EQ(h.NextXCost(0), 0.0);
    EXPECT_EQ(h.NextXCost(-2), 0.0);
    // The slot is at level 50, so one more level is 51. No boost is active, and the result equals
    // the plain balancing value.
    EXPECT_DOUBLE_EQ(h.NextXBoostedOutput(1), GameBalancing::GetDeliveryOutput(1, 1, 2, 51.0f));
}

} // namespace
} // namespace vellora
