#include "core/economy/IdleCashManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/economy/CurrencyManager.h"
#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/time/ServerTimeManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "engine/Static.h"
#include "engine/time/WallClock.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/boosts/BoostManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/world/WorldCatalog.h"
#include "progression/quests/QuestManager.h"
#include "services/NotificationManager.h"
#include "services/ReportingEventsManager.h"
#include "shop/AppLovinManager.h"

namespace vellora {

engine::Static<engine::TimeSpan> IdleCashManager::IdleTime{};
engine::Static<double> IdleCashManager::CurrentIdleCash = 0.0;
engine::Static<bool> IdleCashManager::IdleHadDiscountedBoost = false;
engine::Static<bool> IdleCashManager::IdleHasBeenDoubled = false;
engine::Static<bool> IdleCashManager::IdleHasBeenGemed = false;
engine::Static<bool> IdleCashManager::IdleCashInProgress = false;
engine::Static<bool> IdleCashManager::IdleCashReported = false;

namespace {
// The current world's rate, and the last rate of every world computed.
engine::Static<double> idleCashPerSecond = 0.0;
// The world whose rate that is: after a world switch it is another's.
engine::Static<int> idleCashWorld = 0;
engine::Static<std::map<int, double>> ratesPerWorld;

using WindowType = WelcomeBackWindow::WindowType;
using TimeBarType = WelcomeBackWindow::TimeBarType;

template <class Map>
const typename Map::mapped_type* Find(const Map& map, int key) {
    const auto it = map.find(key);
    return it != map.end() ? &it->second : nullptr;
}

double PerSecond(double amount, float seconds) { return seconds > 0.0f ? amount / seconds : 0.0; }

// From a save time to now; a save time in the future (the device clock was
// set back) counts as no time away.
engine::TimeSpan TimeSince(engine::DateTime saved) {
    const engine::TimeSpan away = engine::WallClock::Current().UtcNow() - saved;
    return away.ticks > 0 ? away : engine::TimeSpan{};
}

engine::TimeSpan Capped(engine::TimeSpan span) {
    return std::min(span, engine::TimeSpan::FromSeconds(IdleCashManager::MaxIdleTimeS));
}

void SaveSoon() {
    // A save owner outside a scene (tests, tools) has no object to wait on.
    DataLoader* owner = DataLoader::instance.get();
    if (owner && owner->gameObject()) owner->TriggerSaveExternallyAsync(1.0f);
}

bool IsInitial(WindowType type) { return type == WindowType::InitialNewUser || type == WindowType::InitialNewWorld; }

// The welcome-back window, or, while it does not exist, the end its close
// would bring, so the process never stays open with nothing to close it.
void OpenWindow(bool loadingWorld, WelcomeBackWindow::Layout layout) {
    if (WelcomeBackWindow::instance) {
        WelcomeBackWindow::instance->Open(loadingWorld, layout);
        return;
    }
    LogHelper::LogWarning("Welcome back window not available. Idle income handed out without it.");
    if (IsInitial(layout.first)) IdleCashManager::ReportInitWorldClose();
    else IdleCashManager::AddIdleCash(false);
}

// The first matching layout: the two initial ones at a world load only, then
// the more choices the more stars and time away.
WelcomeBackWindow::Layout ChooseLayout(bool loadingWorld) {
    const int world = GameData::CurrentWorldID();
    if (loadingWorld) {
        const bool newPlayer = DataLoader::instance && DataLoader::instance->NewPlayer;
        if (newPlayer ||
            (world == 1 && GameData::Data().Statistics.DeliveriesCount <= 1 && WorldCatalog::WorldIsNew(1)))
            return {WindowType::InitialNewUser, TimeBarType::None};
        if (WorldCatalog::WorldIsNew(world)) return {WindowType::InitialNewWorld, TimeBarType::None};
    }
    const int stars = GameData::TotalStars();
    const double awayS = IdleCashManager::IdleTime.TotalSeconds();
    const bool earned = IdleCashManager::CurrentIdleCash > 0.0;
    if (stars > 2 && awayS > 720.0 && earned)
        return {loadingWorld ? WindowType::FullScreenThreeButton : WindowType::HalfScreenThreeButton, TimeBarType::Bar};
    if (stars > 0 && awayS > 240.0 && earned)
        return {loadingWorld ? WindowType::FullScreenTwoButton : WindowType::HalfScreenTwoButton, TimeBarType::Bar};
    return {loadingWorld ? WindowType::FullScreenOneButton : WindowType::HalfScreenOneButton, TimeBarType::Bar};
}

} // namespace

engine::TimeSpan IdleCashManager::IdleTimeClamped() { return Capped(IdleTime); }

double IdleCashManager::DeliveriesPerformancePerSecond(int worldID, int dockOrd, bool ignoreManaged) {
    const WorldModel* world = GameData::World(worldID);
    const DockModel* dock = world ? Find(world->Docks, dockOrd) : nullptr;
    if (!dock) return 0.0;
    double perSecond = 0.0;
    for (const auto& [ord, slot] : dock->Deliveries) {
        if (!ignoreManaged && !(slot.Unlocked && slot.Managed())) continue;
        // Income waiting to be collected is counted without the night.
        const float time =
            IdleCashInProgress ? DeliveryCatalog::GetTotalTimePerDeliveryType(slot.Type()) : slot.TotalTime();
        perSecond += PerSecond(slot.OutputBoosted(), time);
    }
    return perSecond;
}

double IdleCashManager::CarrierPerformancePerSecond(int worldID, int dockOrd, bool ignoreManaged) {
    const WorldModel* world = GameData::World(worldID);
    const CarrierModel* carrier = world ? Find(world->Carriers, dockOrd) : nullptr;
    if (!carrier || !(ignoreManaged || carrier->Managed())) return 0.0;
    return PerSecond(carrier->OutputBoosted(),
                     IdleCashInProgress ? carrier->TotalDockTimeRaw() : carrier->TotalDockTime());
}

double IdleCashManager::FactoryPerformancePerSecond(int worldID, int dockOrd) {
    const WorldModel* world = GameData::World(worldID);
    const FactoryModel* factory = world ? Find(world->Factories, dockOrd) : nullptr;
    if (!factory) return 0.0;
    return PerSecond(factory->OutputBoosted(), IdleCashInProgress ? factory->TotalTimeRaw() : factory->TotalTime());
}

double IdleCashManager::ExportPerformancePerSecond(int worldID, bool ignoreManaged) {
    const WorldModel* world = GameData::World(worldID);
    if (!world) return 0.0;
    const ExportModel& station = world->Export;
    if (!(ignoreManaged || station.Managed())) return 0.0;
    return PerSecond(station.OutputBoosted(), IdleCashInProgress ? station.TotalTimeRaw() : station.TotalTime());
}

double IdleCashManager::SidePerformanceTotal(int worldID, int dockOrd, bool ignoreManaged) {
    double total = std::min(DeliveriesPerformancePerSecond(worldID, dockOrd, ignoreManaged),
                            CarrierPerformancePerSecond(worldID, dockOrd, ignoreManaged));
    const WorldModel* world = GameData::World(worldID);
    const FactoryModel* factory = world ? Find(world->Factories, dockOrd) : nullptr;
    if (factory && factory->Unlocked()) total = std::min(total, FactoryPerformancePerSecond(worldID, dockOrd));
    return total;
}

double IdleCashManager::CalculateIdleCashPerSecond(int worldID) {
    const int current = GameData::CurrentWorldID();
    const int w = worldID == 0 ? current : worldID;
    const WorldModel* world = GameData::World(w);
    if (!world) return 0.0;
    double value = 0.0;
    double goods = 0.0;
    for (const auto& [dockOrd, dock] : world->Docks) {
        const double throughput = SidePerformanceTotal(w, dockOrd, false);
        const FactoryModel* factory = Find(world->Factories, dockOrd);
        value += throughput * (factory ? factory->ProductPrice() : 0.0);
        goods += throughput;
    }
    // The export ship takes only its share of what the docks send.
    const double exported = ExportPerformancePerSecond(w, false);
    if (goods > exported) value = value * exported / goods;
    if (w == current) {
        idleCashPerSecond = value;
        idleCashWorld = w;
    }
    ratesPerWorld[w] = value;
    return value;
}

double IdleCashManager::IdleCashPerSecond() {
    if (!(idleCashPerSecond > 0.0) || idleCashWorld != GameData::CurrentWorldID()) CalculateIdleCashPerSecond(0);
    return idleCashPerSecond;
}

void IdleCashManager::CalculatePerSecForAllWorlds() {
    for (int world = 1; world <= 3; ++world) CalculateIdleCashPerSecond(world);
}

void IdleCashManager::StartIdleProcess(bool loadingWorld) {
    // A resume while income waits keeps the waiting process.
    if (!loadingWorld && IdleCashInProgress) return;
    IdleCashInProgress = true;
    IdleCashReported = false;
    // Now on the daylight cycle times.
    CalculateIdleCashPerSecond(0);
    IdleTime = TimeSince(GameData::SaveTimeStamp());
    const double idleS = IdleTime.TotalSeconds();
    const double cappedS = IdleTimeClamped().TotalSeconds();

    // Boosts are weighed before they run down by the time away; one that ran
    // out recomputes the rate as it is removed.
    const float boost = BoostManager::DiscountedIdleCoinBoost(static_cast<float>(cappedS), GameData::CurrentWorldID());
    BoostManager::ProcessBoostTime(static_cast<float>(idleS));
    const float daylight = DaylightManager::DiscountedIdleDaylightFactor(static_cast<float>(idleS));
    DaylightManager::ProcessIdleTime(static_cast<float>(idleS));

    CurrentIdleCash = IdleCashPerSecond() * cappedS * boost * daylight;
    IdleHadDiscountedBoost = boost > 1.01f;
    QuestManager::ProcessIdleTimeForQuests();

    if (loadingWorld) {
        OpenWindow(true, ChooseLayout(true));
        return;
    }
    if (idleS > 60.0 && !AppLovinManager::AdPlaying) OpenWindow(false, ChooseLayout(false));
    else AddIdleCash(AppLovinManager::AdPlaying);
    if (idleS > 5.0) NotificationManager::ClearNotificationsExternal();
    ServerTimeManager::ProcessSoftIdle(static_cast<float>(idleS));
}

void IdleCashManager::AddIdleCash(bool silent) {
    // Granted already: a late or repeated close or reward must not pay again.
    if (!IdleCashInProgress) return;
    double amount = CurrentIdleCash;
    bool animate = IdleTime >= engine::TimeSpan::FromSeconds(10) && !silent;
    if (IdleHasBeenDoubled) {
        amount = 2.0 * CurrentIdleCash;
        animate = true;
    } else if (IdleHasBeenGemed) {
        amount = 4.0 * CurrentIdleCash;
        animate = true;
    }
    CurrentIdleCash = 0.0;
    // Collecting nothing (a world that earned nothing away) is no wrong sign;
    // any other non-positive amount is refused there. The process still ends.
    if (amount != 0.0) CurrencyManager::AddIdleCoins(amount, animate);
    IdleHasBeenDoubled = false;
    IdleHasBeenGemed = false;
    IdleCashInProgress = false;
    // Back on the cycle times with night.
    CalculateIdleCashPerSecond(0);
    // This save writes the new save time.
    SaveSoon();
    IdleCashReported = true;
    OnIdleCashAddedEvent.Raise();
}

void IdleCashManager::ProcessWelcomeBackAd() {
    // A reward arriving after the grant must not double the next one.
    if (!IdleCashInProgress) {
        LogHelper::Log("Welcome back reward without idle income waiting. Ignored.");
        return;
    }
    IdleHasBeenDoubled = true;
    if (WelcomeBackWindow::instance) WelcomeBackWindow::instance->UpdateAfterIdleCashAdded();
}

void IdleCashManager::PurchaseIdleWithGems() {
    // Nothing to multiply: the gems stay with the player.
    if (!IdleCashInProgress) return;
    WelcomeBackWindow* window = WelcomeBackWindow::instance.get();
    if (CurrencyManager::CanBuyWithGems(IdleCashGemPrice)) {
        CurrencyManager::ReduceGems(IdleCashGemPrice);
        IdleHasBeenGemed = true;
        if (window && window->IsOpen()) {
            const WindowType type = window->currentType.first;
            const char* sink = ReportingEventsManager::Resource::GemsSinkTypes::IdleWithGems;
            if (type == WindowType::HalfScreenThreeButton || type == WindowType::FullScreenThreeButton)
                ReportingEventsManager::Resource::ReportPurchaseWithGems(
                    static_cast<float>(IdleCashGemPrice), sink,
                    std::string(sink) + (type == WindowType::HalfScreenThreeButton ? "Half" : "Full"));
        }
    }
    if (window) window->UpdateAfterIdleCashAdded();
}

void IdleCashManager::ReportInitWorldClose() {
    IdleCashInProgress = false;
    // Nothing of this process may reach a later grant.
    CurrentIdleCash = 0.0;
    IdleHasBeenDoubled = false;
    IdleHasBeenGemed = false;
    SaveSoon();
    IdleCashReported = true;
    OnIdleCashAddedEvent.Raise();
}

double IdleCashManager::GetProjectedIdleCashOtherWorld(int worldID) {
    const auto rate = ratesPerWorld.find(worldID);
    const WorldModel* world = GameData::World(worldID);
    if (rate == ratesPerWorld.end() || !world) return 0.0;
    const float t = static_cast<float>(Capped(TimeSince(world->SaveTimeStamp)).TotalSeconds());
    return rate->second * t * DaylightManager::DiscountedIdleDaylightFactor(t) *
           BoostManager::DiscountedIdleCoinBoost(t, worldID);
}

} // namespace vellora
