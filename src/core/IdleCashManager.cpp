/*
 * Estimates how much a world earns per second from its managed stations. Each dock's flow is
 * limited by its slowest stage, priced by its factory, and the total is then cut to what the
 * export can carry. IdleCashInProgress switches the station times used throughout, so it must be
 * set before a calculation and not changed halfway. The last results are kept in file-level state.
 */
#include "core/IdleCashManager.h"

#include <algorithm>
#include <map>

#include "core/GameData.h"
#include "engine/StaticReset.h"
#include "production/DeliveryCatalog.h"

namespace vellora {

bool IdleCashManager::IdleCashInProgress = false;

namespace {
// The current world's rate, and the last rate of every world computed.
double idleCashPerSecond = 0.0;
std::map<int, double> ratesPerWorld;

// The variable exists only for its initializer, which registers the reset while statics are being
// set up.
[[maybe_unused]] const bool reset = engine::StaticReset::Register([] {
    idleCashPerSecond = 0.0;
    ratesPerWorld.clear();
    IdleCashManager::IdleCashInProgress = false;
});

const WorldModel* World(int worldID) {
    const auto& worlds = GameData::Data().Worlds;
    const auto it = worlds.find(worldID);
    return it != worlds.end() ? &it->second : nullptr;
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, int key) {
    const auto it = map.find(key);
    return it != map.end() ? &it->second : nullptr;
}

// A time of zero or less counts as no output, which avoids a division by zero.
double PerSecond(double amount, float seconds) { return seconds > 0.0f ? amount / seconds : 0.0; }

} // namespace

double IdleCashManager::DeliveriesPerformancePerSecond(int worldID, int dockOrd, bool ignoreManaged) {
    const WorldModel* world = World(worldID);
    const DockModel* dock = world ? Find(world->Docks, dockOrd) : nullptr;
    if (!dock) return 0.0;
    double perSecond = 0.0;
    for (const auto& [ord, slot] : dock->Deliveries) {
        // Without ignoreManaged, a slot counts only if it is both unlocked and managed; with it,
        // locked slots count too.
        if (!ignoreManaged && !(slot.Unlocked && slot.Managed())) continue;
        // Income waiting to be collected is counted without the night.
        const float time =
            IdleCashInProgress ? DeliveryCatalog::GetTotalTimePerDeliveryType(slot.Type()) : slot.TotalTime();
        perSecond += PerSecond(slot.OutputBoosted(), time);
    }
    return perSecond;
}

double IdleCashManager::CarrierPerformancePerSecond(int worldID, int dockOrd, bool ignoreManaged) {
    const WorldModel* world = World(worldID);
    const CarrierModel* carrier = world ? Find(world->Carriers, dockOrd) : nullptr;
    if (!carrier || !(ignoreManaged || carrier->Managed())) return 0.0;
    return PerSecond(carrier->OutputBoosted(),
                     IdleCashInProgress ? carrier->TotalDockTimeRaw() : carrier->TotalDockTime());
}

double IdleCashManager::FactoryPerformancePerSecond(int worldID, int dockOrd) {
    const WorldModel* world = World(worldID);
    const FactoryModel* factory = world ? Find(world->Factories, dockOrd) : nullptr;
    if (!factory) return 0.0;
    return PerSecond(factory->OutputBoosted(), IdleCashInProgress ? factory->TotalTimeRaw() : factory->TotalTime());
}

double IdleCashManager::ExportPerformancePerSecond(int worldID, bool ignoreManaged) {
    const WorldModel* world = World(worldID);
    if (!world) return 0.0;
    const ExportModel& station = world->Export;
    if (!(ignoreManaged || station.Managed())) return 0.0;
    return PerSecond(station.OutputBoosted(), IdleCashInProgress ? station.TotalTimeRaw() : station.TotalTime());
}

double IdleCashManager::SidePerformanceTotal(int worldID, int dockOrd, bool ignoreManaged) {
    // Goods pass through the stages in turn, so the slowest sets the pace: deliveries at 10, a
    // carrier at 6 and a factory at 8 give 6.
    double total = std::min(DeliveriesPerformancePerSecond(worldID, dockOrd, ignoreManaged),
                            CarrierPerformancePerSecond(worldID, dockOrd, ignoreManaged));
    const WorldModel* world = World(worldID);
    const FactoryModel* factory = world ? Find(world->Factories, dockOrd) : nullptr;
    // A locked factory is left out of the minimum and so does not hold the dock back.
    if (factory && factory->Unlocked()) total = std::min(total, FactoryPerformancePerSecond(worldID, dockOrd));
    return total;
}

// Only here does 0 stand for the current world; the functions above look the id up as given. A
// world the save lacks gives 0 and leaves the stored rates untouched.
double IdleCashManager::CalculateIdleCashPerSecond(int worldID) {
    const int current = GameData::CurrentWorldID();
    const int w = worldID == 0 ? current : worldID;
    const WorldModel* world = World(w);
    if (!world) return 0.0;
    double value = 0.0;
    double goods = 0.0;
    for (const auto& [dockOrd, dock] : world->Docks) {
        const double throughput = SidePerformanceTotal(w, dockOrd, false);
        const FactoryModel* factory = Find(world->Factories, dockOrd);
        // A dock without a factory record has no price: it adds no value, yet its goods still take
        // up export capacity below.
        value += throughput * (factory ? factory->ProductPrice() : 0.0);
        goods += throughput;
    }
    // The export ship takes only its share of what the docks send.
    const double exported = ExportPerformancePerSecond(w, false);
    // Every dock is cut in the same proportion: goods of 30 worth 300 with an export of 10 leave
    // 100. An unmanaged export carries 0, so the whole rate drops to 0.
    if (goods > exported) value = value * exported / goods;
    if (w == current) idleCashPerSecond = value;
    ratesPerWorld[w] = value;
    return value;
}

double IdleCashManager::IdleCashPerSecond() {
    // A positive rate is returned as last computed; CalculateIdleCashPerSecond has to run again
    // for later changes to show. The negated test also recomputes a NaN.
    if (!(idleCashPerSecond > 0.0)) CalculateIdleCashPerSecond(0);
    return idleCashPerSecond;
}

void IdleCashManager::CalculatePerSecForAllWorlds() {
    for (int world = 1; world <= 3; ++world) CalculateIdleCashPerSecond(world);
}

// The welcome-back process comes next; until then nothing is granted.
void IdleCashManager::StartIdleProcess(bool) {}
void IdleCashManager::ProcessWelcomeBackAd() {}

} // namespace vellora
