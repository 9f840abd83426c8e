/*
 * Prices runs of level purchases with a price function from the caller, either as a plain sum or
 * as a greedy run against the coin balance.
 */
#include "core/economy/LevelPurchase.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/economy/CurrencyManager.h"

namespace vellora {

double LevelPurchase::NextXCost(int level, int levelsToBuy, const CostOf& costOf) {
    if (levelsToBuy <= 0) return 0.0;
    double sum = 0.0;
    const long long last = std::min<long long>(static_cast<long long>(level) + levelsToBuy, INT_MAX);
    for (long long next = level + 1LL; next <= last && std::isfinite(sum); ++next)
        sum += costOf(static_cast<int>(next));
    return sum;
}

LevelPurchase::Affordable LevelPurchase::MaxAffordable(int level, int target, const CostOf& costOf) {
    // n is the count being tried: with 35 coins and prices 10, 20 and 30, the third try totals 60
    // and is refused, so n goes back to 2 and total stays 30.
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
    if (level + n > target) --n;
    return {level + n, n, total};
}

} // namespace vellora
