/*
 * Times the balancing formulas against a world whose stations all stand at one high level. Each
 * benchmark builds its own LateGameWorld before its loop, which fills the global GameData record,
 * and then calls GameBalancing with the world's number. BM_FullWorldPass walks the docks and asks
 * for output, price and level boost of each station, while the others repeat a single call. The
 * results go through DoNotOptimize, so the compiler can't drop the calls.
 */
#include <benchmark/benchmark.h>

#include "core/save/DataLoader.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"

namespace {

using vellora::GameBalancing;
using vellora::GameData;

constexpr int kWorld = 3;
constexpr int kLevel = 500;

// World 3 late in the game: every dock, every slot bought, every station at 500.
class LateGameWorld {
public:
    LateGameWorld() {
        // The world is chosen before the station maps are filled, since Docks, Carriers, Factories
        // and Export are called without a world number.
        GameData::SetCurrentWorldID(kWorld);
        GameData::Data().Statistics.DeliveriesCount = 1000;
        for (auto& [d, dock] : GameData::Docks())
            for (auto& [o, slot] : dock.Deliveries) {
                slot.Unlocked = true;
                slot.Level = kLevel;
            }
        for (auto& [d, carrier] : GameData::Carriers()) carrier.Level = kLevel;
        for (auto& [d, factory] : GameData::Factories()) {
            factory.Stage = 1;
            factory.Level = kLevel;
        }
        GameData::Export().Level = kLevel;
    }

private:
    // As a member it is constructed before the constructor body touches GameData, and it lives
    // until the benchmark returns.
    vellora::DataLoader loader;
};

// What the station windows and handlers of the world read in one frame.
void BM_FullWorldPass(benchmark::State& state) {
    LateGameWorld world;
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto& [d, dock] : GameData::Docks()) {
            for (const auto& [o, slot] : dock.Deliveries) {
                sum += GameBalancing::GetDeliveryOutput(kWorld, d, o, static_cast<float>(slot.Level));
                // Output and boost are asked at the current level, the price at the next one: 500
                // and 501 here.
                sum += GameBalancing::GetDeliveryCost(kWorld, d, o, slot.Level + 1);
                sum += GameBalancing::GetDeliveryLevelBoost(kWorld, d, o, slot.Level).Multiplier;
            }
            // Carriers and factories are looked up by the dock's key. at() throws if a dock has no
            // partner, so the three maps must share their keys.
            const int carrier = GameData::Carriers().at(d).Level;
            sum += GameBalancing::GetCarrierOutput(kWorld, d, static_cast<float>(carrier));
            sum += GameBalancing::GetCarrierCost(kWorld, d, static_cast<float>(carrier + 1));
            sum += GameBalancing::GetCarrierLevelBoost(kWorld, d, carrier).Multiplier;
            const int factory = GameData::Factories().at(d).Level;
            sum += GameBalancing::GetFactoryOutput(kWorld, d, factory);
            sum += GameBalancing::GetFactoryCost(kWorld, d, factory + 1);
            sum += GameBalancing::GetFactoryLevelBoost(kWorld, d, factory).Multiplier;
        }
        const int exportLevel = GameData::Export().Level;
        sum += GameBalancing::GetExportOutput(kWorld, exportLevel);
        sum += GameBalancing::GetExportCost(kWorld, exportLevel + 1);
        sum += GameBalancing::GetExportLevelBoost(kWorld, exportLevel).Multiplier;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FullWorldPass);

// The dearest single calls: every dock's carrier output, or every slot's price.
void BM_ExportOutput(benchmark::State& state) {
    LateGameWorld world;
    // No level is read from the record here; 500 is passed directly and must match what
    // LateGameWorld has set.
    for (auto _ : state) benchmark::DoNotOptimize(GameBalancing::GetExportOutput(kWorld, kLevel));
}
BENCHMARK(BM_ExportOutput);

void BM_ExportCost(benchmark::State& state) {
    LateGameWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(GameBalancing::GetExportCost(kWorld, kLevel + 1));
}
BENCHMARK(BM_ExportCost);

void BM_DeliveryOutput(benchmark::State& state) {
    LateGameWorld world;
    // Dock 2, slot 4, in the argument order of the full pass.
    for (auto _ : state) benchmark::DoNotOptimize(GameBalancing::GetDeliveryOutput(kWorld, 2, 4, kLevel));
}
BENCHMARK(BM_DeliveryOutput);

} // namespace
