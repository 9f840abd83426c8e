/*
 * Runs the three carrier legs of one dock: goods go from the ships to the dock, from the dock to
 * the factory, and from the factory, or the dock while that is locked, to the export station.
 * Update advances a timer per leg; once it passes its threshold and the view has finished the
 * current state, EndState moves the goods and NextState chooses the next state and its duration.
 * Goods and levels live in the GameData records, while states and timers live in this object. Init
 * must name the world and dock before any leg is stepped. The remaining methods feed the display
 * and sell levels and the manager.
 */
#include "production/carrier/CarrierHandler.h"

#include <algorithm>
#include <cmath>

#include "champions/rewards/LevelUpRewardManager.h"
#include "core/media/AudioManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/economy/LevelPurchase.h"
#include "core/boot/InitGameObjectManager.h"
#include "engine/Mathf.h"
#include "engine/time/Time.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/locks/ProgressLockCatalog.h"
#include "services/AppsFlyerHelper.h"
#include "stations/carrier/CarrierUI.h"

namespace vellora {

// Every record lookup uses DockOrd, so both ids are stored before the initialized flag lets Update
// step the legs. The final View call ties the view's callback to this handler.
void CarrierHandler::Init(int worldID, int dockOrd) {
    WorldID = worldID;
    DockOrd = dockOrd;
    DeliveryShipState = State::Wait;
    FactoryState = State::Wait;
    ExportState = State::Wait;
    initialized = true;
    View();
}

// Each Add here has its Remove in OnDisable. The two lists must stay matched, or the events would
// keep calling a disabled handler.
void CarrierHandler::OnEnable() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &CarrierHandler::ReportInitialized);
    InitGame::OnGlobalWorldResetEvent.Add(this, &CarrierHandler::Disable);
}

void CarrierHandler::OnDisable() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &CarrierHandler::ReportInitialized);
    InitGame::OnGlobalWorldResetEvent.Remove(this, &CarrierHandler::Disable);
}

// Gives ProgressDock its divisor before the first delivery state has finished; ReportUIStateDone
// keeps it current afterwards.
void CarrierHandler::Start() {
    if (const CarrierModel* data = Data()) realDockTime = data->CurrentRealDockTime();
}

namespace {
// Returns a pointer into the map, or null. Indexing with [] instead would create an empty record
// for a dock that has none.
template <class Map>
typename Map::mapped_type* Find(Map& map, int dockOrd) {
    const auto it = map.find(dockOrd);
    return it != map.end() ? &it->second : nullptr;
}
} // namespace

CarrierModel* CarrierHandler::Data() const {
    return carrierRecord_.Get([this] { return Find(GameData::Carriers(), DockOrd); });
}

DockModel* CarrierHandler::Dock() const {
    return dockRecord_.Get([this] { return Find(GameData::Docks(), DockOrd); });
}

FactoryModel* CarrierHandler::Factory() const {
    return factoryRecord_.Get([this] { return Find(GameData::Factories(), DockOrd); });
}

bool CarrierHandler::FactoryUnlocked() const {
    const FactoryModel* factory = Factory();
    return factory && factory->Unlocked();
}

// currentShipOrd counts from 1 during a round and is set back to 0 when the carrier turns home, so
// it names a ship only on the way out and while loading.
DeliveryModel* CarrierHandler::CurrentShip() const {
    DockModel* dock = Dock();
    if (!dock) return nullptr;
    const auto it = dock->Deliveries.find(currentShipOrd);
    return it != dock->Deliveries.end() ? &it->second : nullptr;
}

// This count sets the length of the walk back and also marks the last ship of a round in
// ReachedDockEnd.
int CarrierHandler::UnlockedShips() const {
    const DockModel* dock = Dock();
    if (!dock) return 0;
    return static_cast<int>(std::count_if(dock->Deliveries.begin(), dock->Deliveries.end(),
                                          [](const auto& slot) { return slot.second.Unlocked; }));
}

CarrierUI* CarrierHandler::carrierUI() const { return GetComponent<CarrierUI>(); }

// Binds the callback whenever the view found is not yet bound to this handler, so a view that
// appears later is caught on the next call. The ownership test avoids binding it again each time.
CarrierUI* CarrierHandler::View() {
    CarrierUI* view = carrierUI();
    if (view && !view->reportUIStateDone.IsOwnedBy(this))
        view->reportUIStateDone = engine::Bind(this, &CarrierHandler::ReportUIStateDone);
    return view;
}

// Gathers pointers to one leg's members so that Step and NextState are written once for all three.
// They point into this handler and must not outlive it. An unknown variant returns false and
// leaves the leg unfilled.
bool CarrierHandler::LegOf(CarrierVariant carrierType, Leg& leg) {
    switch (carrierType) {
    case CarrierVariant::Delivery:
        leg = {&DeliveryShipState, &runTimerShips, &runTimerAccShips, &nextTimerThresholdShips, &uiReadyShips};
        return true;
    case CarrierVariant::Factory:
        leg = {&FactoryState, &runTimerFactory, &runTimerAccFactory, &nextTimerThresholdFactory, &uiReadyFactory};
        return true;
    case CarrierVariant::Export:
        leg = {&ExportState, &runTimerExport, &runTimerAccExport, &nextTimerThresholdExport, &uiReadyExport};
        return true;
    }
    return false;
}

// Step holds a leg in its state until the ready flag is set, so this is what lets the first
// transitions happen once the game objects exist.
void CarrierHandler::ReportInitialized() {
    if (CarrierUI* view = View()) {
        view->SetState(State::Wait, 0.0f, CarrierVariant::Delivery, 0);
        view->SetState(State::Wait, 0.0f, CarrierVariant::Export, 0);
        view->SetState(State::Wait, 0.0f, CarrierVariant::Factory, 0);
    }
    uiReadyShips = true;
    uiReadyExport = true;
    uiReadyFactory = true;
}

// Called by the view when it has finished showing a state. The delivery leg also reads its round
// time again, so a change during a round reaches the progress display.
void CarrierHandler::ReportUIStateDone(CarrierVariant carrierType) {
    switch (carrierType) {
    case CarrierVariant::Delivery:
        if (const CarrierModel* data = Data()) realDockTime = data->CurrentRealDockTime();
        uiReadyShips = true;
        return;
    case CarrierVariant::Factory: uiReadyFactory = true; return;
    case CarrierVariant::Export: uiReadyExport = true; return;
    }
}

// A tap starts a waiting leg at once, without the manager that Step asks for. A leg already under
// way is left alone, and one with nothing to fetch stays in Wait.
void CarrierHandler::TriggerManually(CarrierVariant carrierType) {
    AudioManager::Play(AudioManager::Type::Click);
    if (CurrentState(carrierType) == State::Wait) NextState(carrierType);
    ProgressEvent();
}

void CarrierHandler::ProgressEvent() const {
    if (DockOrd == 1) ProgressLockCatalog::InvokeProgressEvent();
}

// Delivery is stepped first, so goods it drops on the dock can be seen by the later legs in the
// same frame. The Dock test here also covers the end-of-state methods, which use the dock without
// testing it again.
void CarrierHandler::Update() {
    CarrierModel* data = Data();
    if (data && Dock() && initialized) {
        const float dt = engine::Time::deltaTime();
        const bool managed = data->Managed();
        Step(CarrierVariant::Delivery, *data, managed, dt);
        Step(CarrierVariant::Factory, *data, managed, dt);
        Step(CarrierVariant::Export, *data, managed, dt);
    }
    CarrierUI* view = carrierUI();
    if (view && view->levelButton) {
        // The fillers run against the flow of goods: 1 is export, 2 factory and 3 delivery. A
        // waiting leg shows 0, whatever its accumulated time.
        view->levelButton->SetRadialFiller1(ExportState == State::Wait ? 0.0f : ProgressExport());
        view->levelButton->SetRadialFiller2(FactoryState == State::Wait ? 0.0f : ProgressFactory());
        view->levelButton->SetRadialFiller3(DeliveryShipState == State::Wait ? 0.0f : ProgressDock());
    }
}

void CarrierHandler::Step(CarrierVariant carrierType, CarrierModel& data, bool managed, float dt) {
    Leg leg{};
    if (!LegOf(carrierType, leg)) return;
    // The manager is needed only to start a trip. A leg that has left Wait runs to its end without
    // one.
    bool active = *leg.state != State::Wait || (managed && HasAnythingToPickUp(carrierType));
    // The factory leg has nowhere to go while its factory is locked.
    if (carrierType == CarrierVariant::Factory && !FactoryUnlocked()) active = false;
    if (!active) return;
    *leg.runTimer += dt;
    *leg.runTimerAcc += dt;
    // Both conditions must hold, so a slow view stretches the state. The timer then restarts at 0
    // and the excess is dropped: 2.03 seconds against a threshold of 2 carries nothing over.
    if (*leg.runTimer > *leg.nextTimerThreshold && *leg.uiReady) {
        // EndState works on the state being left and fills the buffers NextState decides by, so it
        // goes first. The ready flag is cleared before NextState as well, because clearing it
        // afterwards would erase a report made while the view takes the new state.
        EndState(carrierType, data);
        *leg.uiReady = false;
        *leg.runTimer = 0.0f;
        NextState(carrierType);
    }
}

void CarrierHandler::EndState(CarrierVariant carrierType, CarrierModel& data) {
    switch (carrierType) {
    case CarrierVariant::Delivery: EndDeliveryState(data); return;
    case CarrierVariant::Factory: EndFactoryState(data); return;
    case CarrierVariant::Export: EndExportState(data); return;
    }
}

// Goods change hands when a walk ends. The Load and Unload states only take time and tidy the
// buffers and the progress timer.
void CarrierHandler::EndDeliveryState(CarrierModel& data) {
    StatisticsModel& statistics = GameData::Data().Statistics;
    switch (DeliveryShipState) {
    case State::WalkingTo:
        // The buffer keeps what the ship held before the pickup. NextDeliveryState needs it, since
        // a ship emptied here would otherwise look as if it had nothing to load.
        if (DeliveryModel* ship = CurrentShip()) {
            ship->StationCoinsBuffer = ship->StationCoins;
            // Negative when the capacity fell below the load (a boost ended
            // mid-trip): the difference goes back onto the ship.
            const double take = std::min(data.OutputBoosted() - data.DockCarrierCoins, ship->StationCoins);
            // With capacity 100, 70 already carried and 50 on the ship, 30 move and 20 stay
            // behind. If the capacity drops to 50, take is -20 and the carrier ends at 50.
            data.DockCarrierCoins += take;
            ship->StationCoins -= take;
        }
        return;
    case State::Load:
        if (DeliveryModel* ship = CurrentShip()) ship->StationCoinsBuffer = ship->StationCoins;
        return;
    case State::WalkingBack:
        // Remembers the delivered amount after the carrier itself is emptied, so the next state
        // can tell a real drop from an empty return.
        data.DockCarrierCoinsBuffer = data.DockCarrierCoins;
        Dock()->StationCoins += data.DockCarrierCoins;
        data.DockCarrierCoins = 0.0;
        statistics.CarrierPicksCountDS += 1;
        ProgressEvent();
        if (statistics.CarrierPicksCountDS == 1 && AppsFlyerHelper::instance)
            AppsFlyerHelper::instance->ReportTutorialStep(3);
        // An empty return skips Unload, where the progress timer is normally reset, so the reset
        // has to happen here.
        if (data.DockCarrierCoinsBuffer <= 0.0) {
            data.DockCarrierCoinsBuffer = 0.0;
            runTimerAccShips = 0.0f;
        }
        return;
    case State::Unload:
        data.DockCarrierCoinsBuffer = 0.0;
        runTimerAccShips = 0.0f;
        return;
    default: return;
    }
}

void CarrierHandler::EndFactoryState(CarrierModel& data) {
    switch (FactoryState) {
    case State::WalkingTo: {
        DockModel* dock = Dock();
        // Takes what the dock holds, up to the boosted capacity. An empty dock gives 0 and the
        // trip simply carries nothing.
        const double take = std::min(data.OutputBoosted(), dock->StationCoins);
        data.FactoryCarrierCoins += take;
        dock->StationCoins -= take;
        return;
    }
    case State::WalkingBack:
        // Without a factory record the load stays on the carrier instead of being lost.
        if (FactoryModel* factory = Factory()) {
            factory->InputCoins += data.FactoryCarrierCoins;
            data.FactoryCarrierCoins = 0.0;
        }
        return;
    case State::Unload: runTimerAccFactory = 0.0f; return;
    default: return;
    }
}

void CarrierHandler::EndExportState(CarrierModel& data) {
    switch (ExportState) {
    case State::WalkingTo: {
        FactoryModel* factory = Factory();
        if (factory && factory->Unlocked()) {
            // Read once, so the cap on the load and the choice of where it is booked cannot
            // disagree within one pickup.
            const bool serveOrder = data.ServeOrder();
            double take = std::min(data.OutputBoosted(), factory->OutputCoins);
            // Caps the load at what the order still needs from this dock, leaving the surplus in
            // the factory for ordinary sale.
            if (serveOrder) take = std::min(take, GameData::ExportOrder().AmountLeft(DockOrd));
            // The load takes its proportional share of the value. With 200 units worth 600, taking
            // 50 gives 50 * 600 / 200 = 150, and the 150 units left are worth 450, still 3 each.
            // The test for zero prevents a division of 0 by 0.
            const double value =
                factory->OutputCoins > 0.0 ? take * factory->OutputMultCoins / factory->OutputCoins : 0.0;
            if (serveOrder) {
                // The order pays by its reward: the goods go without their value.
                data.ExportOrderCarrierAmount += take;
            } else {
                data.ExportCarrierCoins += take;
                data.ExportCarrierMultCoins += value;
            }
            // Both totals shrink for order goods too, so the value per unit of the remaining stock
            // does not change.
            factory->OutputCoins -= take;
            factory->OutputMultCoins -= value;
        } else {
            // Raw goods past a locked factory sell at 1 coin a unit.
            DockModel* dock = Dock();
            const double take = std::min(data.OutputBoosted(), dock->StationCoins);
            data.ExportCarrierCoins += take;
            data.ExportCarrierMultCoins += take;
            dock->StationCoins -= take;
        }
        return;
    }
    case State::WalkingBack: {
        // Units and their value are booked together and cleared together, so a later trip cannot
        // deliver the same load twice.
        ExportModel& exportStation = GameData::Export();
        exportStation.StationCoins += data.ExportCarrierCoins;
        exportStation.StationMultCoins += data.ExportCarrierMultCoins;
        data.ExportCarrierCoins = 0.0;
        data.ExportCarrierMultCoins = 0.0;
        StatisticsModel& statistics = GameData::Data().Statistics;
        statistics.CarrierPicksCountE += 1;
        ProgressEvent();
        if (statistics.CarrierPicksCountE == 1 && AppsFlyerHelper::instance)
            AppsFlyerHelper::instance->ReportTutorialStep(4);
        // Without the platform the load stays on the carrier for its next trip.
        if (ExportOrderHandler* order = ExportOrderHandler::Instance()) {
            // Runs on each drop, with 0 when the trip carried no order goods. The amount must be
            // handed over before it is cleared.
            order->AddAmount(data.ExportOrderCarrierAmount, DockOrd);
            data.ExportOrderCarrierAmount = 0.0;
        }
        return;
    }
    case State::Unload: runTimerAccExport = 0.0f; return;
    default: return;
    }
}

// Also moves currentShipOrd, so it may run only once per transition. Two loaded ships and spare
// capacity give WalkingTo 1, Load, WalkingTo 2, Load, WalkingBack, Unload, Wait.
CarrierHandler::State CarrierHandler::NextDeliveryState(const CarrierModel& data) {
    // After a ship: back when the round is over or the carrier is full, else on to the next ship.
    auto onward = [&] {
        // The comparison is >= because a boost that ends can leave the carrier above its capacity,
        // and it must turn back then as well.
        if (ReachedDockEnd() || data.DockCarrierCoins >= data.OutputBoosted()) {
            currentShipOrd = 0;
            return State::WalkingBack;
        }
        currentShipOrd += 1;
        return State::WalkingTo;
    };
    switch (DeliveryShipState) {
    case State::Wait:
        if (!HasAnythingToPickUp(CarrierVariant::Delivery)) return State::Wait;
        currentShipOrd += 1;
        return State::WalkingTo;
    case State::WalkingTo: {
        const DeliveryModel* ship = CurrentShip();
        // An empty ship is still walked to but skips Load. With ship 1 empty and ship 2 loaded,
        // the first walk is followed directly by a second.
        return ship && ship->StationCoinsBuffer > 0.0 ? State::Load : onward();
    }
    case State::Load: return onward();
    case State::WalkingBack: return data.DockCarrierCoinsBuffer > 0.0 ? State::Unload : State::Wait;
    default: return State::Wait;
    }
}

// Factory and export follow a fixed cycle; delivery has its own rules because it visits several
// ships. The duration is fixed on entering a state, so a ship unlocked during the walk back does
// not lengthen that walk.
void CarrierHandler::NextState(CarrierVariant carrierType) {
    Leg leg{};
    const CarrierModel* data = Data();
    if (!LegOf(carrierType, leg) || !data) return;
    State next = State::Wait;
    if (carrierType == CarrierVariant::Delivery) {
        next = NextDeliveryState(*data);
    } else {
        switch (*leg.state) {
        case State::Wait: next = HasAnythingToPickUp(carrierType) ? State::WalkingTo : State::Wait; break;
        case State::WalkingTo: next = State::Load; break;
        case State::Load: next = State::WalkingBack; break;
        case State::WalkingBack: next = State::Unload; break;
        default: next = State::Wait; break;
        }
    }
    *leg.state = next;
    *leg.nextTimerThreshold = TimePerStateAndType(next, carrierType);
    if (CarrierUI* view = View())
        view->SetState(next, *leg.nextTimerThreshold, carrierType,
                       carrierType == CarrierVariant::Delivery ? currentShipOrd : 0);
}

bool CarrierHandler::HasAnythingToPickUp(CarrierVariant carrierType) const {
    const DockModel* dock = Dock();
    if (!dock) return false;
    switch (carrierType) {
    case CarrierVariant::Delivery:
        return std::any_of(dock->Deliveries.begin(), dock->Deliveries.end(),
                           [](const auto& slot) { return slot.second.StationCoins > 0.0; });
    case CarrierVariant::Factory: return dock->StationCoins > 0.0;
    // The source must be chosen by the same factory test as in EndExportState, or a trip could
    // start for goods that the pickup does not look at.
    case CarrierVariant::Export: {
        const FactoryModel* factory = Factory();
        return factory && factory->Unlocked() ? factory->OutputCoins > 0.0 : dock->StationCoins > 0.0;
    }
    }
    return false;
}

// Compares a ship's number with a count, which relies on ships being unlocked in order from 1. The
// round also ends early when no later ship holds goods: at ship 2 of 4, with 3 and 4 empty, the
// carrier turns back. A missing dock ends it too.
bool CarrierHandler::ReachedDockEnd() const {
    if (currentShipOrd == UnlockedShips()) return true;
    const DockModel* dock = Dock();
    if (!dock) return true;
    return std::none_of(dock->Deliveries.begin(), dock->Deliveries.end(), [this](const auto& slot) {
        return slot.first > currentShipOrd && slot.second.StationCoins > 0.0;
    });
}

float CarrierHandler::TimePerStateAndType(State state, CarrierVariant carrierType) const {
    float seconds = 0.0f;
    switch (carrierType) {
    case CarrierVariant::Delivery:
        switch (state) {
        case State::WalkingTo: seconds = CarrierCatalog::ShipWalkingToEachTime; break;
        case State::Load: seconds = CarrierCatalog::ShipLoadingEachTime; break;
        case State::WalkingBack:
            // Counts all unlocked ships, however far the round went: with 3 unlocked, the walk
            // takes 3 seconds before the adjustments below, even from ship 1.
            seconds = CarrierCatalog::ShipBackTimePerElement * static_cast<float>(UnlockedShips());
            break;
        case State::Unload: seconds = CarrierCatalog::ShipUnloadTime; break;
        default: break;
        }
        break;
    case CarrierVariant::Factory:
        switch (state) {
        case State::WalkingTo: seconds = CarrierCatalog::FactoryWalkingTime; break;
        case State::Load: seconds = CarrierCatalog::FactoryLoadingTime; break;
        case State::WalkingBack: seconds = CarrierCatalog::FactoryWalkingBackTime; break;
        case State::Unload: seconds = CarrierCatalog::FactoryUnloadTime; break;
        default: break;
        }
        break;
    case CarrierVariant::Export:
        switch (state) {
        case State::WalkingTo: seconds = CarrierCatalog::ExportWalkingTime; break;
        case State::Load: seconds = CarrierCatalog::ExportLoadingTime; break;
        case State::WalkingBack: seconds = CarrierCatalog::ExportWalkingBackTime; break;
        case State::Unload: seconds = CarrierCatalog::ExportUnloadTime; break;
        default: break;
        }
        break;
    }
    // The night adjustment comes first and the first-trip factor applies to its result. By day a 4
    // second walk becomes 2.8 seconds for a new player.
    seconds = DaylightManager::DoubledAtNight(seconds);
    // A new player's first trips are quicker, until the first export-leg drop.
    if (GameData::Data().Statistics.CarrierPicksCountE < 1) seconds *= 0.7f;
    return seconds;
}

// Changes only the threshold and keeps the elapsed time, so a value below it ends the state at the
// next step, if the view is ready. The next transition overwrites it.
void CarrierHandler::SetNewTimer(CarrierVariant carrierType, float timeToSet) {
    Leg leg{};
    if (LegOf(carrierType, leg)) *leg.nextTimerThreshold = timeToSet;
}

double CarrierHandler::CarrierLoad(CarrierVariant carrierType) const {
    const CarrierModel* data = Data();
    if (!data) return 0.0;
    switch (carrierType) {
    case CarrierVariant::Delivery: return data->DockCarrierCoins;
    case CarrierVariant::Factory: return data->FactoryCarrierCoins;
    // Shows the larger of the sale load and the order load, not their sum.
    case CarrierVariant::Export: return std::max(data->ExportCarrierCoins, data->ExportOrderCarrierAmount);
    }
    return 0.0;
}

// A capacity of 0 would give infinity or NaN, which becomes 0 here. The result is not clamped: 70
// carried against a capacity of 50 gives 1.4.
float CarrierHandler::CarrierFill(CarrierVariant carrierType) const {
    if (!Data()) return 0.0f;
    const double fill = CarrierLoad(carrierType) / OutputBoosted();
    return std::isfinite(fill) ? static_cast<float>(fill) : 0.0f;
}

CarrierHandler::State CarrierHandler::CurrentState(CarrierVariant carrierType) const {
    switch (carrierType) {
    case CarrierVariant::Delivery: return DeliveryShipState;
    case CarrierVariant::Factory: return FactoryState;
    case CarrierVariant::Export: return ExportState;
    }
    return State::Wait;
}

// Uses the timer that runs through the whole round, not the one restarted at each state. Waiting
// for the view can push it past the expected time, hence the clamp.
float CarrierHandler::ProgressDock() const { return engine::Mathf::Clamp01(runTimerAccShips / realDockTime); }

float CarrierHandler::ProgressFactory() const {
    const CarrierModel* data = Data();
    return data ? engine::Mathf::Clamp01(runTimerAccFactory / data->TotalFactoryTime()) : 0.0f;
}

float CarrierHandler::ProgressExport() const {
    const CarrierModel* data = Data();
    return data ? engine::Mathf::Clamp01(runTimerAccExport / data->TotalExportTime()) : 0.0f;
}

double CarrierHandler::OutputRaw() const { return Data() ? Data()->OutputRaw() : 0.0; }
double CarrierHandler::OutputBoosted() const { return Data() ? Data()->OutputBoosted() : 0.0; }
float CarrierHandler::TotalDockTime() const { return Data() ? Data()->TotalDockTime() : 0.0f; }

// Divides by the model's total dock time, not by realDockTime, which serves the progress display.
double CarrierHandler::OutputBoostedPerSecond() const {
    const CarrierModel* data = Data();
    return data ? data->OutputBoosted() / data->TotalDockTime() : 0.0;
}

// Applies today's ratio of boosted to raw output to the raw output of the later level. With 100
// raw, 300 boosted and 120 raw after the purchase, the answer is 360.
double CarrierHandler::NextXBoostedOutput(int levelsToBuy) const {
    const CarrierModel* data = Data();
    if (!data) return 0.0;
    return GameBalancing::GetCarrierOutput(WorldID, DockOrd, static_cast<float>(data->Level + levelsToBuy)) *
           data->OutputBoosted() / data->OutputRaw();
}

// Reads the goods lying on the dock, not those still on the ships or on the carrier.
double CarrierHandler::CoinsFromShips() const {
    const DockModel* dock = Dock();
    return dock ? dock->StationCoins : 0.0;
}

// The price of a single level is passed as a callback, so the purchase helper needs to know
// nothing about worlds, docks or carriers.
double CarrierHandler::NextXCost(int levelsToBuy) const {
    const CarrierModel* data = Data();
    if (!data) return 0.0;
    return LevelPurchase::NextXCost(data->Level, levelsToBuy, [this](int level) {
        return GameBalancing::GetCarrierCost(WorldID, DockOrd, static_cast<float>(level));
    });
}

// The target is the next level at which the carrier's boost steps up, the same one
// CanBuyLevelUpMax uses.
LevelPurchase::Affordable CarrierHandler::MaxAffordableLevel() const {
    const CarrierModel* data = Data();
    if (!data) return {};
    const int target = GameBalancing::GetCarrierLevelBoost(WorldID, DockOrd, data->Level).NextStepLevel;
    return LevelPurchase::MaxAffordable(data->Level, target, [this](int level) {
        return GameBalancing::GetCarrierCost(WorldID, DockOrd, static_cast<float>(level));
    });
}

// True only if the whole way to the next boost step can be paid. At level 20 with a step at 25,
// that is the price of five levels together.
bool CarrierHandler::CanBuyLevelUpMax() const {
    const CarrierModel* data = Data();
    if (!data) return false;
    const int target = GameBalancing::GetCarrierLevelBoost(WorldID, DockOrd, data->Level).NextStepLevel;
    return CurrencyManager::CanBuyWithCoins(NextXCost(target - data->Level));
}

bool CarrierHandler::CanBuyLevelUpSingle() const { return CurrencyManager::CanBuyWithCoins(NextXCost(1)); }

double CarrierHandler::ManagerCost() const {
    const int currentWorld = GameData::CurrentWorldID();
    // The first dock's price depends on the world being played: 1000 in worlds 1 and 2, then the
    // cube of the world number times 1000, so 27000 in world 3.
    if (DockOrd == 1) return currentWorld <= 2 ? 1000.0 : std::pow(currentWorld, 3.0) * 1000.0;
    const double d = DockOrd;
    const double w = WorldID;
    // The quotient of logarithms is a logarithm to base 1.0015. The last factor falls as docks go
    // up, from about 1.87 at dock 2 to 1.73 at dock 3, but the 13th power far outweighs it.
    double cost = std::pow(d * (w + 1.0), 13.0) * (std::log(std::pow(2.5 * d, 50.0)) / std::log(1.0015)) *
                  (2.1333333333333333 - 0.13333333333333333 * d);
    // Up to two significant digits.
    const double magnitude = std::floor(std::log10(cost));
    if (magnitude >= 2.0) {
        // Rounds upwards: 12345 has magnitude 4 and unit 1000, so it becomes 13000. Costs below
        // 100 skip this step.
        const double unit = std::pow(10.0, magnitude - 1.0);
        cost = unit * std::ceil(cost / unit);
    }
    return cost;
}

void CarrierHandler::LevelUp(int levelsToBuy) {
    CarrierModel* data = Data();
    if (!data || levelsToBuy < 0) return;
    // The price is taken before the level changes, because NextXCost counts from the current level
    // and would otherwise charge for the levels after these.
    const double price = NextXCost(levelsToBuy);
    if (!CurrencyManager::CanBuyWithCoins(price)) return;
    const int oldLevel = data->Level;
    LevelUpRewardManager::ReportLevelUp(StationType::Carrier, oldLevel, oldLevel + levelsToBuy, DockOrd, 0);
    data->Level += levelsToBuy;
    CurrencyManager::ReduceCoins(price);
    // Raised last, so listeners find the new level and the reduced coins already in place.
    OnLevelUp.Raise();
}

void CarrierHandler::UnlockManager() {
    CarrierModel* data = Data();
    // The price check alone would let a second purchase pay again.
    if (!data || data->AutoPurchased) return;
    // Without enough coins nothing changes and nothing is reported, so the caller has to look at
    // the record to learn the outcome.
    const double cost = ManagerCost();
    if (!CurrencyManager::CanBuyWithCoins(cost)) return;
    data->AutoPurchased = true;
    CurrencyManager::ReduceCoins(cost);
}

} // namespace vellora
