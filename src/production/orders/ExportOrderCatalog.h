#pragma once
#include <string>

#include "engine/render/Color.h"
#include "production/orders/ExportOrderLookType.h"
#include "production/orders/ExportOrderModel.h"

namespace vellora::engine {
class Sprite;
}

namespace vellora {

// Static tables of the export orders: the offer generator, the buyers' looks,
// the platform's templates and the price of skipping the wait. Lookups never
// fail; a missing world falls back to the first templates with an error log.
class ExportOrderCatalog {
public:
    ExportOrderCatalog() = delete;

    using LookType = ExportOrderLookType;

    // Seconds between a finished, cancelled or rejected order and the next offers.
    static constexpr int orderWaitTimeS = 150;
    // Offers per batch, in slots 1 to incomingOrdersAmount.
    static constexpr int incomingOrdersAmount = 3;
    // Daily allowances of non-coin rewards (kept in the ad offer record).
    static constexpr int boxOffersPerDay = 3;
    static constexpr int gemsOffersPerDay = 1;
    static constexpr int tokensOffersPerDay = 7;

    // Reward keys of orders.
    static constexpr const char* RewardCoins = "Coins";
    static constexpr const char* RewardSmallBox = "SmallBox";
    static constexpr const char* RewardGems = "Gems";
    static constexpr const char* RewardTokens = "Tokens";
    static constexpr const char* RewardCredibility = "Credibility";

    // A new batch of offers for the current world, slots 1 to 3. Each offer
    // asks for the current product of every unlocked factory; a batch holds
    // at most one reward other than coins and no two offers share a buyer.
    // Draws from the shared random source, per slot: one integer per unlocked
    // factory, then the reward roll, then the coin factor (coin rewards
    // only), then the look.
    static ExportOrderModel::IncomingOrderMap GetIncomingOrders();

    // Gems to skip a wait of that many seconds; nothing to pay for no wait.
    static int GetFinishNowGemPrice(double remainingSeconds);

    static const engine::Sprite* GetAvatarIcon(LookType look);
    static engine::Color GetBackgroundColorForLookType(LookType look);
    // The buyer's sentence in double quotes; just the quotes for an unknown look.
    static std::string GetTextForLookType(LookType look);

    // Templates of the platform, its drones and its goods piles by world.
    static std::string GetExportOrderPrefabName(int worldID);
    static std::string GetExportOrderDronePrefabName(int worldID);
    static std::string GetExportOrderPilePrefabName(int worldID);
};

} // namespace vellora
