#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/economy/CurrencyManager.h"
#include "core/GameData.h"
#include "production/boosts/BoostManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/carrier/CarrierModel.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/delivery/DeliveryModel.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "support/BootedGameTest.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

// The expected end of the run, and the switch that rewrites it.
const fs::path GoldenFile = fs::path(VELLORA_SOURCE_DIR) / "tests/production/data/World1Playthrough.txt";
constexpr const char* UpdateSwitch = "VELLORA_UPDATE_GOLDEN";

constexpr double PlaySeconds = 15.0 * 60.0;
// The player looks at the island four times a second.
constexpr int FramesPerLook = 16;
// Purchases of one look at most; enough to spend what a trip brings.
constexpr int PurchasesPerLook = 40;
// The next ship or factory stage is saved for once it costs at most this many cheapest levels.
constexpr double SavingFactor = 20.0;

std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// A new player of world 1 who taps what waits with goods to move, hires
// managers when they are affordable, buys the next ship of a dock and then
// the cheapest level, and keeps the books to check the chain.
class PlaythroughTest : public test::BootedGameTest {
protected:
    static WorldObjects& Registry() { return *WorldObjects::instance; }

    static bool StationOpen(StationType type, int dock, int slot) {
        return ProgressLockCatalog::CanShowStation(type, 1, dock, slot) &&
               GameData::TotalStars() >= StarLockCatalog::StarsNeededForStation(type, 1, dock);
    }

    void Tap() {
        for (const auto& [key, ref] : Registry().deliveryShipHandlers()) {
            DeliveryHandler* ship = ref.get();
            const DeliveryModel* data = ship ? ship->Data() : nullptr;
            if (data && data->Unlocked && !data->Managed() && ship->CurrentState() == DeliveryHandler::State::Wait) {
                ship->TriggerManually();
                ++taps;
            }
        }
        for (const auto& [dock, ref] : Registry().carrierHandler()) {
            CarrierHandler* carrier = ref.get();
            const FactoryModel& factory = GameData::Factories().at(dock);
            for (CarrierVariant leg : {CarrierVariant::Delivery, CarrierVariant::Factory, CarrierVariant::Export}) {
                // A locked factory takes nothing in: its carrier is not sent.
                if (leg == CarrierVariant::Factory && !factory.Unlocked()) continue;
                if (carrier->CurrentState(leg) == CarrierHandler::State::Wait && carrier->HasAnythingToPickUp(leg)) {
                    carrier->TriggerManually(leg);
                    ++taps;
                }
            }
        }
        ExportHandler* ship = Registry().GetExportHandler();
        if (ship->CurrentState() == ExportHandler::State::Wait && GameData::Export().StationCoins > 0.0) {
            ship->TriggerManually();
            ++taps;
        }
    }

    // One purchase: true when something was bought.
    bool Buy() {
        std::vector<std::function<void()>> managers;
        struct Offer {
            double price;
            std::function<void()> buy;
        };
        std::vector<Offer> levels;
        std::vector<Offer> slots;
        for (const auto& [key, ref] : Registry().deliveryShipHandlers()) {
            DeliveryHandler* ship = ref.get();
            const DeliveryModel* data = ship->Data();
            if (!StationOpen(StationType::Delivery, key.first, key.second)) continue;
            if (!data->Unlocked) {
                if (data->IsNextUnlockable()) slots.push_back({ship->UnlockCost(), [ship] { ship->UnlockShip(); }});
                continue;
            }
            if (!data->AutoPurchased) managers.push_back([ship] { ship->UnlockManager(); });
            levels.push_back({ship->NextCost(), [ship] { ship->LevelUp(1); }});
        }
        for (const auto& [dock, ref] : Registry().carrierHandler()) {
            CarrierHandler* carrier = ref.get();
            if (!carrier->Data()->Unlocked() || !StationOpen(StationType::Carrier, dock, 0)) continue;
            if (!carrier->Data()->AutoPurchased) managers.push_back([carrier] { carrier->UnlockManager(); });
            levels.push_back({carrier->NextCost(), [carrier] { carrier->LevelUp(1); }});
        }
        for (const auto& [dock, ref] : Registry().factoryHandlers()) {
            FactoryHandler* factory = ref.get();
            if (!StationOpen(StationType::Factory, dock, 0)) continue;
            if (factory->CanStageUp())
                slots.push_back({factory->UnlockCost(), [factory] { factory->UnlockNextStage(); }});
            if (factory->Data()->Unlocked())
                levels.push_back({factory->NextCost(), [factory] { factory->LevelUp(1); }});
        }
        ExportHandler* exporter = Registry().GetExportHandler();
        if (!GameData::Export().AutoPurchased) managers.push_back([exporter] { exporter->UnlockManager(); });
        levels.push_back({exporter->NextCost(), [exporter] { exporter->LevelUp(1); }});

        // Managers first, whichever the coins reach; each refuses what they do not pay.
        for (const auto& hire : managers)
            if (Spend(hire)) return true;
        auto cheapest = [](const std::vector<Offer>& offers) {
            const Offer* best = nullptr;
            for (const Offer& offer : offers)
                if (!best || offer.price < best->price) best = &offer;
            return best;
        };
        const Offer* slot = cheapest(slots);
        const Offer* level = cheapest(levels);
        if (slot && CurrencyManager::CanBuyWithCoins(slot->price)) return Spend(slot->buy);
        // A ship or stage within reach is saved for rather than spent on levels.
        if (slot && level && slot->price <= SavingFactor * level->price) return false;
        return level && CurrencyManager::CanBuyWithCoins(level->price) && Spend(level->buy);
    }

    bool Spend(const std::function<void()>& buy) {
        const double before = GameData::Coins();
        buy();
        if (GameData::Coins() == before) return false;
        spent += before - GameData::Coins();
        ++purchases;
        return true;
    }

    // One frame, with the books of what it delivered and shipped.
    void Frame() {
        // The output as the frame's step computes it: the first delivery of
        // the game lengthens the cycle, and with it the output, right after.
        struct Before {
            DeliveryHandler::State state;
            double output;
        };
        std::vector<std::pair<DeliveryHandler*, Before>> ships;
        for (const auto& [key, ref] : Registry().deliveryShipHandlers())
            ships.push_back({ref.get(), {ref->CurrentState(), ref->OutputBoosted()}});
        ExportHandler* exporter = Registry().GetExportHandler();
        const ExportHandler::State exportBefore = exporter->CurrentState();
        const double loadValue = GameData::Export().ShipMultCoins;
        const double loadGoods = GameData::Export().ShipCoins;
        const double boost = BoostManager::TotalCoinBoost();
        Step();
        // The goods land at the dock section as Arrive ends.
        for (const auto& [ship, before] : ships)
            if (before.state == DeliveryHandler::State::Arrive && ship->CurrentState() != before.state)
                delivered += before.output;
        // The load is paid once the ship has sailed out.
        if (exportBefore == ExportHandler::State::Send && exporter->CurrentState() != exportBefore) {
            shippedValue += loadValue;
            shippedGoods += loadGoods;
            owedCoins += loadValue * boost;
            ++trips;
        }
    }

    // Goods anywhere between the slots and the export ship.
    static double GoodsUnderWay() {
        double goods = GameData::Export().StationCoins + GameData::Export().ShipCoins;
        for (const auto& [ord, dock] : GameData::Docks()) {
            goods += dock.StationCoins;
            for (const auto& [slot, ship] : dock.Deliveries) goods += ship.StationCoins;
        }
        for (const auto& [ord, carrier] : GameData::Carriers())
            goods += carrier.DockCarrierCoins + carrier.FactoryCarrierCoins + carrier.ExportCarrierCoins +
                     carrier.ExportOrderCarrierAmount;
        for (const auto& [ord, factory] : GameData::Factories()) goods += factory.InputCoins + factory.OutputCoins;
        return goods;
    }

    std::string FinalState() const {
        std::ostringstream out;
        out << "# World 1, a new game played by taps for " << PlaySeconds << " s at dt 1/64\n";
        out << "coins=" << Number(GameData::Coins()) << "\n";
        out << "total_world_coins=" << Number(GameData::TotalWorldCoins()) << "\n";
        out << "spent=" << Number(spent) << "\n";
        out << "purchases=" << purchases << "\n";
        out << "taps=" << taps << "\n";
        out << "export_trips=" << trips << "\n";
        out << "delivered_goods=" << Number(delivered) << "\n";
        out << "shipped_goods=" << Number(shippedGoods) << "\n";
        out << "shipped_value=" << Number(shippedValue) << "\n";
        const ExportModel& exporter = GameData::Export();
        out << "export level=" << exporter.Level << " manager=" << exporter.AutoPurchased << "\n";
        for (const auto& [ord, dock] : GameData::Docks())
            for (const auto& [slot, ship] : dock.Deliveries)
                out << "slot " << ord << "." << slot << " unlocked=" << ship.Unlocked << " level=" << ship.Level
                    << " manager=" << ship.AutoPurchased << "\n";
        for (const auto& [ord, carrier] : GameData::Carriers())
            out << "carrier " << ord << " level=" << carrier.Level << " manager=" << carrier.AutoPurchased << "\n";
        for (const auto& [ord, factory] : GameData::Factories())
            out << "factory " << ord << " level=" << factory.Level << " stage=" << factory.Stage << "\n";
        const StatisticsModel& statistics = GameData::Data().Statistics;
        out << "deliveries=" << statistics.DeliveriesCount << "\n";
        out << "carrier_picks_dock=" << statistics.CarrierPicksCountDS << "\n";
        out << "carrier_picks_export=" << statistics.CarrierPicksCountE << "\n";
        return out.str();
    }

    double spent = 0.0;
    double delivered = 0.0;
    double shippedGoods = 0.0;
    double shippedValue = 0.0;
    double owedCoins = 0.0;
    int purchases = 0;
    int taps = 0;
    int trips = 0;
};

TEST_F(PlaythroughTest, WorldOneByTapsEndsAsRecorded) {
    ASSERT_TRUE(BootToWorld());
    ASSERT_EQ(GameData::CurrentWorldID(), 1);
    const double startCoins = GameData::Coins();

    const int frames = static_cast<int>(PlaySeconds / kDt);
    for (int frame = 1; frame <= frames; ++frame) {
        Frame();
        if (frame % FramesPerLook != 0) continue;
        Tap();
        for (int i = 0; i < PurchasesPerLook && Buy(); ++i) {
        }
    }

    // The chain worked: coins came in, levels and ships were bought.
    ASSERT_GT(trips, 10);
    ASSERT_GT(purchases, 10);
    // Every coin came from the export ship: its load's value times the coin boost.
    const double credited = GameData::Coins() - startCoins + spent;
    EXPECT_NEAR(credited, owedCoins, 1e-9 * owedCoins);
    // No good is lost or made on the way: what the slots delivered is under way or shipped.
    EXPECT_NEAR(delivered, GoodsUnderWay() + shippedGoods, 1e-9 * delivered);

    const std::string actual = FinalState();
    if (std::getenv(UpdateSwitch)) {
        std::ofstream(GoldenFile) << actual;
        GTEST_SKIP() << "Wrote " << GoldenFile.string();
    }
    std::ifstream in(GoldenFile);
    ASSERT_TRUE(in) << "Missing " << GoldenFile.string() << "; create it with " << UpdateSwitch << "=1";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str())
        << "The economy of world 1 changed: this playthrough no longer ends as recorded in " << GoldenFile.string()
        << ".\nIf the change is intended, rewrite the file with\n  " << UpdateSwitch
        << "=1 build/dev/tests/vellora_game_tests --gtest_filter=PlaythroughTest.*\nand commit it with the change.";
}

} // namespace
} // namespace vellora
