#include <gtest/gtest.h>

#include "production/factory/FactoryCatalog.h"

namespace vellora {
namespace {

TEST(FactoryProductPrice, LadderRowsAndTheirFallbacks) {
    const struct {
        int world, dock, stage;
        float price;
    } cases[] = {
        {1, 1, 0, 1},    {1, 1, 3, 8},   {2, 2, 0, 10},
        {3, 3, 5, 250},  {4, 3, 4, 290}, {1, 1, 7, 8}, // beyond the ladder: the dock's highest product
        {1, 3, 0, 30},                                 // no such dock: the world's last product
        {5, 1, 1, 0},                                  // no such world
        {2, 3, -1, 110},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FactoryCatalog::GetProductPrice(c.world, c.dock, c.stage), c.price)
            << c.world << "/" << c.dock << "/" << c.stage;
}

} // namespace
} // namespace vellora
