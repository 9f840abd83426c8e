/*
 * Both functions walk the levels one at a time and ask the caller's price function for each;
 * neither spends any coins.
 */
#include "core/LevelPurchase.h"

#include "core/CurrencyManager.h"

namespace vellora {

double LevelPurchase::NextXCost(int level, int levelsToBuy, const CostOf& costOf) {
    double sum = 0.0;
    for (int next = level + 1; next <= level + levelsToBuy; ++next) sum += costOf(next);
    return sum;
}

std::tuple<int, int, double> LevelPurchase::MaxAffordable(int level, int target, const CostOf& costOf) {
    int n = 1;
    double total = 0.0;
    while (level + n <= target) {
        const double price = total + costOf(level + n);
        if (!CurrencyManager::CanBuyWithCoins(price)) {
            --n;
            break;
        }
        total = price;
        ++n;
    }
    // Steps back when the loop ran past the target: level 3, target 5, all affordable ends with n
    // = 3 and returns 2 levels.
    if (level + n > target) --n;
    return {level + n, n, total};
}

} // namespace vellora
