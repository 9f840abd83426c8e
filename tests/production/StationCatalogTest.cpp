/*
 * Pins the numbers the delivery, carrier and export catalogs answer: the cycle time per producer
 * type and the highest look level. The cycle time also depends on shared game state, the current
 * world and the count of deliveries, so the tests set those before they ask. The look levels are
 * checked from their arguments alone.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/export/ExportCatalog.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

using P = DeliveryProducerType;

class StationCatalog : public testing::GameDataFixture {};

TEST_F(StationCatalog, CycleTimePerTypeAfterTheFirstDelivery) {
    // One counted delivery ends the shortened trips of world 1; without it ShipA would answer 4 s
    // instead of 8.
    data().Statistics.DeliveriesCount = 1;
    // The last two rows, Undefined and the unlisted value 42, both get the fallback of 10 s.
    const struct {
        P type;
        float seconds;
    } rows[] = {{P::ShipA, 8},  {P::ShipB, 10}, {P::ShipC, 12},     {P::ShipD, 20},          {P::ShipE, 18},
                {P::ShipF, 22}, {P::ShipG, 14}, {P::ShipH, 24},     {P::ShipI, 16},          {P::MineA, 6},
                {P::MineC, 6},  {P::PumpB, 6},  {P::Undefined, 10}, {static_cast<P>(42), 10}};
    for (const auto& row : rows)
        EXPECT_EQ(DeliveryCatalog::GetTotalTimePerDeliveryType(row.type), row.seconds) << static_cast<int>(row.type);
}

TEST_F(StationCatalog, FirstTripsOfWorldOneTakeFourSecondsOnly) {
    EXPECT_EQ(DeliveryCatalog::GetTotalTimePerDeliveryType(P::ShipA), 4.0f);
    EXPECT_EQ(DeliveryCatalog::GetTotalTimePerDeliveryType(P::Undefined), 4.0f);
    // The delivery count is unchanged here, so the full 6 s show that the shortening is tied to
    // world 1.
    GameData::SetCurrentWorldID(2);
    EXPECT_EQ(DeliveryCatalog::GetTotalTimePerDeliveryType(P::MineA), 6.0f);
    GameData::SetCurrentWorldID(1);
    data().Statistics.DeliveriesCount = 1;
    EXPECT_EQ(DeliveryCatalog::GetTotalTimePerDeliveryType(P::ShipA), 8.0f);
}

TEST_F(StationCatalog, HighestLookLevels) {
    EXPECT_EQ(DeliveryCatalog::GetMaxVisualLevel(P::ShipA, 1), 14);
    EXPECT_EQ(DeliveryCatalog::GetMaxVisualLevel(P::ShipH, 2), 14);
    EXPECT_EQ(DeliveryCatalog::GetMaxVisualLevel(P::ShipI, 1), 0); // its look never changes
    EXPECT_EQ(DeliveryCatalog::GetMaxVisualLevel(P::PumpA, 1), 4);
    EXPECT_EQ(DeliveryCatalog::GetMaxVisualLevel(P::Undefined, 1), 0);

    // Both arguments decide: (1, 2) gives 4 but (1, 3) gives 0.
    EXPECT_EQ(CarrierCatalog::GetMaxVisualLevel(1, 2), 4);
    EXPECT_EQ(CarrierCatalog::GetMaxVisualLevel(3, 3), 4);
    EXPECT_EQ(CarrierCatalog::GetMaxVisualLevel(1, 3), 0);
    EXPECT_EQ(CarrierCatalog::GetMaxVisualLevel(4, 1), 0);

    EXPECT_EQ(ExportCatalog::GetMaxVisualLevel(3), 4);
    EXPECT_EQ(ExportCatalog::GetMaxVisualLevel(4), 0);
    EXPECT_EQ(ExportCatalog::GetMaxVisualLevel(0), 0);
}

} // namespace
} // namespace vellora
