#pragma once
#include <functional>
#include <tuple>

namespace vellora {

// The level purchases of the stations, over a station's price of reaching a
// level: the sum for the next levels, and the greedy purchase up to a target
// level that buys one level after the other while the coins suffice.
class LevelPurchase {
public:
    LevelPurchase() = delete;

    // The price of reaching `level`.
    using CostOf = std::function<double(int level)>;

    // Sum of the prices of level + 1 .. level + levelsToBuy; 0 for none.
    static double NextXCost(int level, int levelsToBuy, const CostOf& costOf);
    // (new level, levels bought, total price) of the levels from `level` up to
    // `target` that can be paid; (level, 0, 0) at or above the target.
    static std::tuple<int, int, double> MaxAffordable(int level, int target, const CostOf& costOf);
};

} // namespace vellora
