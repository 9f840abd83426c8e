/*
 * Follows the carriers of dock 1 on their three legs: from ship to carrier building, on to the
 * factory, and to the harbour. Most tests give a leg a state and a duration through SetState, let
 * frames pass and check where the carrier stands and how often it has reported being done. The
 * reports run through a counter to the real handler. One test leaves a fully managed dock to
 * itself for two minutes, and the last group repeats the checks with the boats of world 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "engine/Action.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "presentation/characters/CharacterCarrierDeliveryShip.h"
#include "presentation/characters/CharacterCarrierExport.h"
#include "presentation/characters/CharacterCarrierFactory.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterRig.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "presentation/world/WorldBackgroundPathUI.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/world/WorldObjects.h"
#include "stations/parts/BoxUI.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierRouteHelper.h"
#include "stations/carrier/CarrierShipUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DeliveryShipPileUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryUI.h"
#include "stations/parts/PileUI.h"
#include "stations/delivery/ShipUI.h"
#include "stations/carrier/StationWalkingPathHelper.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using State = CarrierHandlerState;
using V = CarrierVariant;
using engine::Vec3;

// The text must name a valid station, as the parser's result is used without a check.
test::PreparedSave::Station At(const char* text) { return *test::PreparedSave::ParseStation(text, nullptr); }

// Dock 1 of a world as the player left it, with every report of its carriers
// counted on the way to the handler.
class CarriersInGameTest : public test::BootedGameTest {
protected:
    void Boot(const test::PreparedSave& save) {
        std::string error;
        ASSERT_TRUE(save.Write(dataDir(), &error)) << error;
        Launch();
        ASSERT_TRUE(StepToWorld());
        // These objects belong to the launched world and exist only after it is up, so the
        // pointers are fetched here and not in SetUp.
        registry = WorldObjects::instance;
        handler = registry->GetCarrierHandler(1);
        building = registry->GetCarrierUI(1);
        ASSERT_TRUE(handler && building);
        // Takes the place of the building's own callback, so it has to pass each report on;
        // otherwise the handler would never learn that a leg is done. Reports made during the
        // boot, before this line, are not counted.
        building->reportUIStateDone = engine::Bind<CarrierVariant>(building, [this](CarrierVariant leg) {
            ++reports[leg];
            handler->ReportUIStateDone(leg);
        });
    }

    // World 1 with slots 1 to 3 bought and nothing managed.
    void BootWorld1() {
        test::PreparedSave save;
        save.awaySeconds = 30.0;
        save.stars = 3;
        // Bought but not managed stations leave the carriers waiting for the player, so no trip of
        // their own mixes with the states a test sets.
        save.bought = {At("delivery:1:1"), At("delivery:1:2"), At("delivery:1:3"), At("factory:1")};
        save.values = {{"Worlds.1.MaxQuestID", "1024"}}; // far enough for the factory to show
        Boot(save);
    }

    // Reports of the leg since the last call.
    int Reported(V leg) {
        // Reading clears the count of this leg only. A call that ignores the result is used to
        // drop reports from earlier steps.
        const int n = reports[leg];
        reports[leg] = 0;
        return n;
    }

    // The flag on the button is negative, so a character can be tapped when it is not set.
    static bool Tappable(const CharacterHandler& c) { return !c.button->notActive; }
    static bool ActionShown(const ActionButtonHelper& b) { return b.container->activeSelf(); }
    static float Off(const engine::Component& c, Vec3 p) { return Vec3::Distance(c.transform()->position(), p); }

    WorldObjects* registry = nullptr;
    CarrierHandler* handler = nullptr;
    CarrierUI* building = nullptr;
    std::map<V, int> reports;
};

TEST_F(CarriersInGameTest, DeliveryWalkerGoesOneSectionFurtherEachTripAndHomePastTheSections) {
    BootWorld1();
    CarrierCarrierUI* bridge = registry->GetCarrierDelivery(1);
    auto* walker = bridge->GetComponent<CharacterCarrierDeliveryShip>();
    CharacterHandler* character = walker->Character();
    const DockUI* dock = registry->GetDockUI(1);
    const Vec3 home = building->pathDeliveryShips->GetSpawnPoint();
    EXPECT_LT(Off(*walker, home), 0.01f);
    Reported(V::Delivery);

    // Wait reports inside SetState and offers the walker to the player.
    bridge->SetState(State::Wait, 0.0f, 0);
    EXPECT_EQ(Reported(V::Delivery), 1);
    EXPECT_TRUE(Tappable(*character));
    EXPECT_TRUE(ActionShown(*character->actionButton));

    for (int ship = 1; ship <= 3; ++ship) {
        SCOPED_TRACE("ship " + std::to_string(ship));
        // The walk is given 1.5 seconds: after 1.4 there must be no report, after 1.6 exactly one.
        // Arriving early must not shorten the leg.
        bridge->SetState(State::WalkingTo, 1.5f, ship);
        EXPECT_FALSE(Tappable(*character));
        EXPECT_FALSE(ActionShown(*character->actionButton));
        RunFor(1.4);
        EXPECT_EQ(Reported(V::Delivery), 0); // walks on until its time is up
        RunFor(0.2);
        EXPECT_EQ(Reported(V::Delivery), 1);
        EXPECT_LT(Off(*walker, dock->GetDockSection(ship)->path->GetSpawnPoint()), 0.05f);
        // Loading: the served berth's pile and a report after the time.
        bridge->SetState(State::Load, 1.0f, ship);
        EXPECT_EQ(Reported(V::Delivery), 0);
        RunFor(1.05);
        EXPECT_EQ(Reported(V::Delivery), 1);
    }

    // Home with ship 0: the walker keeps ship 3 and passes sections 2 and 1.
    bridge->SetState(State::WalkingBack, 3.0f, 0);
    // Ship 0 on the way home means no new target. If the walker took it over, it would lose the
    // berth its route home starts from.
    EXPECT_EQ(walker->shipOrd, 3);
    const float fromPier = dock->GetDockSection(1)->path->GetWalkingPastPathUp().back().y;
    bool passedSections = false;
    // The limit is the three seconds of the walk plus four frames. The condition also consumes the
    // report, so the loop ends on arrival and the count is zero again afterwards.
    for (int frame = 0; frame < 64 * 3 + 4 && Reported(V::Delivery) == 0; ++frame) {
        Step();
        // Only the height is compared, within 0.1, and one frame near the end of section 1's path
        // is enough.
        passedSections = passedSections || std::abs(walker->transform()->position().y - fromPier) < 0.1f;
    }
    EXPECT_TRUE(passedSections);
    EXPECT_LT(Off(*walker, home), 0.05f);
    bridge->SetState(State::Unload, 2.0f, 0);
    RunFor(1.9);
    EXPECT_EQ(Reported(V::Delivery), 0);
    RunFor(0.2);
    EXPECT_EQ(Reported(V::Delivery), 1);
    // Reporting does not change the state by itself; the walker stays in Unload until it is given
    // another.
    EXPECT_EQ(walker->currentState, State::Unload);
}

TEST_F(CarriersInGameTest, ADockLaidOutByHandWalksHomeAlongTheProducerPathsInsteadOfPastTheSections) {
    BootWorld1();
    DockUI* dock = registry->GetDockUI(1);
    const WorldBackgroundPathUI* paths = registry->GetWorldBackgroundUI()->GetWalkingPaths(1);
    const auto contains = [](const std::vector<Vec3>& route, const std::vector<Vec3>& run) {
        // Looks for the run as an unbroken piece of the route. An empty run would be found in
        // every route, so it counts as not contained.
        return !run.empty() && std::search(route.begin(), route.end(), run.begin(), run.end()) != route.end();
    };
    std::vector<Vec3> producers, sections;
    // Counts down because the walker comes from ship 3 and meets the stations in the order 3, 2,
    // 1.
    for (int k = 3; k >= 1; --k) {
        const auto back = paths->GetPathProducerStation(k, true);
        producers.insert(producers.end(), back.begin(), back.end());
    }
    // Starts at 2: section 3 is where the walk begins, so only 2 and 1 are passed.
    for (int k = 2; k >= 1; --k) {
        const auto past = dock->GetDockSection(k)->path->GetWalkingPastPathUp();
        sections.insert(sections.end(), past.begin(), past.end());
    }
    // With no section points the later check that they are absent would pass without proving
    // anything.
    ASSERT_FALSE(sections.empty());

    const auto laidOut = CarrierRouteHelper::PathBack(1, V::Delivery, 3, false);
    EXPECT_TRUE(contains(laidOut, sections));
    EXPECT_FALSE(contains(laidOut, producers));
    // The same call is made again after only this flag has changed, so the different route comes
    // from the flag alone.
    dock->manuallyDefinedPositions = true;
    const auto byHand = CarrierRouteHelper::PathBack(1, V::Delivery, 3, false);
    EXPECT_TRUE(contains(byHand, producers));
    EXPECT_FALSE(contains(byHand, sections));
    // Whatever way is taken, both routes end at the same point.
    EXPECT_EQ(byHand.back(), laidOut.back());
}

TEST_F(CarriersInGameTest, ABridgeWithoutItsDeliveryWalkerSaysSoAndPlaysNothing) {
    // A bare object that has the bridge but not the walker component it needs for the delivery
    // leg.
    auto* bridge = engine::GameObject::Create("Carrier 7")->AddComponent<CarrierCarrierUI>();
    bridge->Init(1, CarrierType::Character, V::Delivery, Orientation::L);
    bridge->SetState(State::WalkingTo, 2.0f, 3);
    bridge->SetActive(false);
    // One message from SetState and one from SetActive. The ship number is stored all the same,
    // while the request to hide has no effect and the object stays active.
    EXPECT_EQ(logs().Count("character delivery not found Carrier 7"), 2);
    EXPECT_EQ(bridge->shipOrd, 3);
    EXPECT_TRUE(bridge->gameObject()->activeSelf());
}

TEST_F(CarriersInGameTest, WalkersReportAtOnceWhileHiddenAndNeverAfterAReset) {
    BootWorld1();
    CarrierCarrierUI* bridge = registry->GetCarrierFactory(1);
    auto* walker = bridge->GetComponent<CharacterCarrierFactory>();
    Reported(V::Factory);

    // A hidden walker never arrives: its walks and waits are over at once.
    bridge->SetActive(false);
    bridge->SetState(State::WalkingTo, 4.0f, 0);
    bridge->SetState(State::Load, 2.0f, 0);
    // Both reports come inside the two calls, as no frame has passed. Waiting for an arrival that
    // a hidden walker cannot reach would hold up the leg for good.
    EXPECT_EQ(Reported(V::Factory), 2);
    bridge->SetActive(true);

    // A state value of no leg plays nothing.
    bridge->SetState(static_cast<State>(25), 1.0f, 0);
    // The unknown value leaves the earlier Load in place and causes no report.
    EXPECT_EQ(walker->currentState, State::Load);
    EXPECT_EQ(Reported(V::Factory), 0);

    // A reset during Load (a world switch) cancels the pending report.
    bridge->SetState(State::Load, 1.0f, 0);
    walker->Character()->ResetCharacter();
    // Twice the loading time, so a report that was still pending would have come by now.
    RunFor(2.0);
    EXPECT_EQ(Reported(V::Factory), 0);
}

TEST_F(CarriersInGameTest, TapsStartAWaitingLegOrSayThereIsNothingToPickUp) {
    BootWorld1();
    CarrierCarrierUI* bridge = registry->GetCarrierFactory(1);
    CharacterHandler* character = bridge->GetComponent<CharacterHandler>();
    // Neither the carrier nor the dock holds any coins, so a tap has nothing to start a trip for.
    // Setting the dock to 50 later is the only change that makes the next tap succeed.
    handler->Data()->FactoryCarrierCoins = 0.0;
    GameData::Docks().at(1).StationCoins = 0.0;
    ASSERT_EQ(handler->FactoryState, State::Wait);
    ASSERT_TRUE(Tappable(*character));

    character->button->OnClick();
    EXPECT_EQ(handler->FactoryState, State::Wait);
    ASSERT_TRUE(PopUpInfoBarManager::instance);
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Nothing to pick up");

    GameData::Docks().at(1).StationCoins = 50.0;
    // The first tap used the character's own button, this one the action button above it; both
    // lead to the same handler.
    character->actionButton->OnClick();
    EXPECT_EQ(handler->FactoryState, State::WalkingTo);
    Step();
    EXPECT_FALSE(Tappable(*character));
    EXPECT_FALSE(ActionShown(*character->actionButton));
}

TEST_F(CarriersInGameTest, ExportWalkerFetchesFromTheCarrierBuildingUntilTheFactoryOpens) {
    test::PreparedSave save;
    save.awaySeconds = 30.0;
    save.stars = 3;
    save.bought = {At("delivery:1:1")};
    Boot(save);
    CarrierCarrierUI* bridge = registry->GetCarrierExport(1);
    auto* walker = bridge->GetComponent<CharacterCarrierExport>();
    CharacterHandler* character = walker->Character();
    // A reference into the game data, so the stage and output set on it below are what the views
    // and handlers read.
    FactoryModel& factory = GameData::Factories().at(1);
    ASSERT_FALSE(factory.Unlocked());
    const FactoryUI* factoryView = registry->GetFactoryUI(1);

    // The label counts the larger of the harbour's and the export order's load.
    handler->Data()->ExportCarrierCoins = 5.0;
    handler->Data()->ExportOrderCarrierAmount = 9.0;
    bridge->SetState(State::Wait, 0.0f, 0);
    RunFor(0.8);
    // The larger of 5 and 9. The target of the counting label is read, not the number it is
    // passing through.
    EXPECT_EQ(character->amountDisplay->targetAmount(), 9.0);
    EXPECT_EQ(character->actionButton->iconSprite->sprite->name(), FactoryCatalog::GetBoxSpriteIso(1, 1, 0));

    // Locked: to the carrier building's loading point, the dock pile refreshed there.
    const auto shows = [](const PileUI& pile) {
        // Reads the figure the pile is counting towards, so a refresh can be seen at once without
        // waiting for the animation.
        return pile.storageText->GetComponent<RisingNumbers>()->targetAmount();
    };
    bridge->SetState(State::WalkingTo, 2.0f, 0);
    RunFor(2.1);
    EXPECT_LT(Off(*walker, building->pathFactory->GetWalkingToPath(false).back()), 0.05f);
    // Changed only after the walk, so the pile can show 40 only if Load refreshes it. The
    // factory's output is set as well, to show that the locked leg leaves that pile alone.
    GameData::Docks().at(1).StationCoins = 40.0;
    factory.OutputCoins = 30.0;
    bridge->SetState(State::Load, 1.0f, 0);
    EXPECT_EQ(shows(*building->pile), 40.0);
    EXPECT_NE(shows(*factoryView->pileOutput), 30.0);
    bridge->SetState(State::WalkingBack, 2.0f, 0);
    RunFor(2.1);
    EXPECT_LT(Off(*walker, registry->GetExportUI()->Path(1)->GetSpawnPoint()), 0.05f);
    // Unloading fills the harbour's pile.
    registry->GetExportHandler()->Data().StationCoins = 25.0;
    bridge->SetState(State::Unload, 1.0f, 0);
    EXPECT_EQ(shows(*registry->GetExportUI()->pile), 25.0);

    // Stage 2: to the factory, its output refreshed, the product's box offered.
    factory.Stage = 2;
    bridge->SetState(State::Wait, 0.0f, 0);
    // The offered box follows the factory's stage: 0 while it was locked, 2 now.
    EXPECT_EQ(character->actionButton->iconSprite->sprite->name(), FactoryCatalog::GetBoxSpriteIso(1, 1, 2));
    bridge->SetState(State::WalkingTo, 2.0f, 0);
    RunFor(2.1);
    EXPECT_LT(Off(*walker, factoryView->pathExport->GetWalkingToPath(false).back()), 0.05f);
    bridge->SetState(State::Load, 1.0f, 0);
    // The 30 set earlier appears only now, when the walker loads at the factory.
    EXPECT_EQ(shows(*factoryView->pileOutput), 30.0);
}

TEST_F(CarriersInGameTest, WalkersWalkAtNightAndRunOtherwise) {
    using D = DaylightManager::DaylightMode;
    using A = CharacterMovementHandler::MovementAnimation;
    const std::pair<D, A> rows[] = {{D::Day, A::running},
                                    {D::Dawn, A::running},
                                    {D::Dusk, A::running},
                                    {D::Night, A::walking}};
    for (const auto& [daylight, animation] : rows) {
        DaylightManager::CurrentDaylight = daylight;
        EXPECT_EQ(CharacterCarrierWalker::CurrentMovementAnimation(), animation) << static_cast<int>(daylight);
    }

    BootWorld1();
    CarrierCarrierUI* bridge = registry->GetCarrierFactory(1);
    CharacterHandler* character = bridge->GetComponent<CharacterHandler>();
    // Night comes first and day second on the same walker, so the second round also proves that
    // the walking flag is cleared when running begins.
    for (bool night : {true, false}) {
        DaylightManager::CurrentDaylight = night ? D::Night : D::Day;
        bridge->SetState(State::WalkingTo, 4.0f, 0);
        Step(3);
        const engine::Animator* animator = character->movement->character->animator.get();
        EXPECT_EQ(animator->GetBool(CharacterRig::Walk), night);
        EXPECT_EQ(animator->GetBool(CharacterRig::Run), !night);
    }
}

TEST_F(CarriersInGameTest, AManagedDockMovesItsGoodsWithEveryLegStateLastingItsHandlerTime) {
    test::PreparedSave save;
    save.awaySeconds = 30.0;
    save.stars = 3;
    // Every station on the way is managed, so goods move from ship to harbour without a tap.
    save.managed = {At("carrier:1"), At("delivery:1:1"), At("delivery:1:2"), At("factory:1"), At("export")};
    save.values = {{"Worlds.1.MaxQuestID", "1024"}};
    Boot(save);
    // A copy, since the game goes on changing its own statistics while the test runs.
    const StatisticsModel before = GameData::Data().Statistics;

    // A managed leg's walker is never offered to the player.
    CharacterHandler* walker = registry->GetCarrierExport(1)->GetComponent<CharacterHandler>();
    registry->GetCarrierExport(1)->SetState(State::Wait, 0.0f, 0);
    EXPECT_FALSE(Tappable(*walker));
    EXPECT_FALSE(ActionShown(*walker->actionButton));

    // Each state the handler tells a leg ends within a frame or two of the
    // time it gave with it (to the next state it tells): no view holds a leg up.
    struct Leg {
        // Zero means that no state has been told yet; the frame loop counts from 1, so a real
        // entry is never zero.
        int frame = 0;
        CarrierUI::Call call{};
        int cycles = 0;
    };
    std::map<V, Leg> legs;
    building->recordCalls = true;
    building->calls.clear();
    for (int frame = 1; frame <= 64 * 120; ++frame) {
        Step();
        for (const CarrierUI::Call& call : building->calls) {
            Leg& leg = legs[call.carrierType];
            // Wait is left out because it may last until there is something to pick up, whatever
            // time it was given.
            if (leg.frame > 0 && leg.call.state != State::Wait) {
                // A state of 1.5 seconds told at frame 100 may last 96 frames plus 3, so the next
                // one must come by frame 199.
                EXPECT_LE(frame - leg.frame, static_cast<int>(leg.call.timeToComplete * 64.0f) + 3)
                    << static_cast<int>(call.carrierType) << " " << static_cast<int>(leg.call.state);
            }
            // A trip counts once its Unload has been followed by another state, so one still
            // unloading at the end is not included.
            if (leg.call.state == State::Unload) ++leg.cycles;
            leg.frame = frame;
            leg.call = call;
        }
        // Emptied after each frame, or the same calls would be measured again with a later frame
        // number.
        building->calls.clear();
    }
    for (V leg : {V::Delivery, V::Factory, V::Export}) EXPECT_GE(legs[leg].cycles, 2) << static_cast<int>(leg);
    // Berth to carrier building to factory to harbour.
    const StatisticsModel& after = GameData::Data().Statistics;
    EXPECT_GT(after.CarrierPicksCountDS, before.CarrierPicksCountDS);
    EXPECT_GT(after.CarrierPicksCountE, before.CarrierPicksCountE);
}

// World 2 sails its factory and export legs.
class CarrierBoatsInGameTest : public CarriersInGameTest {
protected:
    // The world is launched here, so each boat test starts with the registry, handler and building
    // already set.
    void SetUp() override {
        CarriersInGameTest::SetUp();
        test::PreparedSave save;
        save.world = 2;
        save.awaySeconds = 30.0;
        save.stars = 3;
        save.bought = {At("delivery:1:1"), At("factory:1")}; // the factory leg shows with its factory
        Boot(save);
    }

    static std::string BoxName(const CarrierCarrierUI& boat) {
        // Takes the first large box as a sample for the whole pile, which must have at least one.
        // A box without a sprite gives an empty name.
        const auto* pile = boat.GetComponent<ShipOrientationHandler>()->pileMain.get();
        const engine::Sprite* sprite = pile->boxes_large.front()->GetComponent<engine::SpriteRenderer>()->sprite;
        return sprite ? std::string(sprite->name()) : std::string();
    }
};

TEST_F(CarrierBoatsInGameTest, BoatsReportAfterTheirTimeAndAtOnceWhileHidden) {
    CarrierCarrierUI* boat = registry->GetCarrierFactory(1);
    ASSERT_TRUE(boat->GetComponent<CarrierShipUI>());
    Reported(V::Factory);

    boat->SetState(State::Wait, 0.0f, 0); // one frame for no time
    // Unlike a walker, whose Wait reports inside the call, a visible boat needs a frame even for a
    // time of zero.
    EXPECT_EQ(Reported(V::Factory), 0);
    Step(2);
    EXPECT_EQ(Reported(V::Factory), 1);
    boat->SetState(State::Wait, 0.5f, 0);
    RunFor(0.45);
    EXPECT_EQ(Reported(V::Factory), 0);
    RunFor(0.1);
    EXPECT_EQ(Reported(V::Factory), 1);

    // Hidden: Wait and the sails are over at once.
    boat->SetActive(false);
    boat->SetState(State::Wait, 0.5f, 0);
    boat->SetState(State::WalkingTo, 4.0f, 0);
    EXPECT_EQ(Reported(V::Factory), 2);
    boat->SetActive(true);

    // Out along the factory path to the carrier building, loaded, and back again.
    boat->SetState(State::WalkingTo, 3.0f, 0);
    RunFor(3.1);
    // One report here and two on the way back: the return leg reports when the boat arrives and
    // once more when its time is up.
    EXPECT_EQ(Reported(V::Factory), 1);
    EXPECT_LT(Off(*boat, building->pathFactory->GetWalkingToPath(false).back()), 0.05f);
    boat->SetState(State::WalkingBack, 3.0f, 0);
    RunFor(3.1);
    EXPECT_EQ(Reported(V::Factory), 2); // on arrival and after its time
    EXPECT_LT(Off(*boat, registry->GetFactoryUI(1)->pathCarrier->GetSpawnPoint()), 0.05f);
}

TEST_F(CarrierBoatsInGameTest, ABoatCanBeTappedOnlyInWaitAndShowsItsLegsLoad) {
    CarrierCarrierUI* boat = registry->GetCarrierExport(1);
    const ShipUI* parts = boat->GetComponent<ShipUI>();
    handler->Data()->ExportCarrierCoins = 12.0;
    handler->Data()->ExportOrderCarrierAmount = 3.0;
    GameData::Docks().at(1).StationCoins = 0.0;

    boat->SetState(State::Wait, 0.0f, 0);
    EXPECT_FALSE(parts->button()->notActive);
    EXPECT_TRUE(parts->actionButton->container->activeSelf());
    RunFor(0.8);
    // As with the walkers, the label takes the larger load, here 12 over 3.
    EXPECT_EQ(parts->character()->amountDisplay->targetAmount(), 12.0);
    parts->button()->OnClick();
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Nothing to pick up");

    boat->SetState(State::WalkingTo, 3.0f, 0);
    // Under way, the button and the action sign go off together within the call.
    EXPECT_TRUE(parts->button()->notActive);
    EXPECT_FALSE(parts->actionButton->container->activeSelf());
}

TEST_F(CarrierBoatsInGameTest, AStageUpChangesTheExportBoatsBoxesASecondLater) {
    const CarrierCarrierUI* exportBoat = registry->GetCarrierExport(1);
    const CarrierCarrierUI* factoryBoat = registry->GetCarrierFactory(1);
    // Stage 0 is the box of the goods going into the factory and stage 1 that of its first
    // product, so the two boats start with different boxes.
    const std::string raw = FactoryCatalog::GetBoxSpriteMain(2, 1, 0);
    const std::string first = FactoryCatalog::GetBoxSpriteMain(2, 1, 1);
    ASSERT_EQ(BoxName(*exportBoat), first);
    ASSERT_EQ(BoxName(*factoryBoat), raw);
    // The stage is written before the event is raised, so whoever listens already finds the new
    // value.
    GameData::Factories().at(1).Stage = 2;
    FactoryHandler::OnStageUp.Raise();
    RunFor(0.9);
    EXPECT_EQ(BoxName(*exportBoat), first);
    RunFor(0.2);
    // 1.1 seconds after the event the new box is there, while at 0.9 it was still the old one. The
    // factory boat brings the goods in, so its box does not depend on the stage.
    EXPECT_EQ(BoxName(*exportBoat), FactoryCatalog::GetBoxSpriteMain(2, 1, 2));
    EXPECT_EQ(BoxName(*factoryBoat), raw);
}

} // namespace
} // namespace vellora
