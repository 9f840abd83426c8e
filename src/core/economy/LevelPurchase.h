#pragma once
#include <functional>

namespace vellora {

// The level purchases of the stations, over a station's price of reaching a
// level: the sum for the next levels, and the greedy purchase up to a target
// level that buys one level after the other while the coins suffice.
class LevelPurchase {
public:
    LevelPurchase() = delete;

    // The price of reaching `level`.
    using CostOf = std::function<double(int level)>;

    // What the coins buy up to a target level.
    struct Affordable {
        int level = 0;      // the level reached
        int levels = 0;     // levels bought
        double price = 0.0; // their total price
        bool operator==(const Affordable&) const = default;
    };

    // Sum of the prices of level + 1 .. level + levelsToBuy; 0 for none. The
    // sum stops once it is no longer finite, so a huge count cannot run for ever.
    static double NextXCost(int level, int levelsToBuy, const CostOf& costOf);
    // The levels from `level` up to `target` that can be paid; (level, 0, 0)
    // at or above the target.
    static Affordable MaxAffordable(int level, int target, const CostOf& costOf);
};

} // namespace vellora
