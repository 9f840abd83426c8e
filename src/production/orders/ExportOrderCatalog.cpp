/*
 * Generates the batch of export orders offered to the player and supplies their looks, prefab
 * names and skip price. GetIncomingOrders sets a target for each unlocked factory, sums the goods'
 * value, then has DrawReward and DrawLook complete the offer. Two things carry over from slot to
 * slot: the flag that a special reward was given and the list of buyers already used. Looks and
 * prefab names come from fixed data, with fallbacks for unknown keys.
 */
#include "production/orders/ExportOrderCatalog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "champions/boxes/BoxCatalog.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/Random.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/world/WorldCatalog.h"

namespace vellora {
namespace {

using LookType = ExportOrderCatalog::LookType;

// Both pointers refer to string literals, so a Look can be returned and copied without owning
// anything.
struct Look {
    const char* avatar;
    engine::Color background;
    const char* sentence;
};

Look LookOf(LookType look) {
    switch (look) {
    case LookType::A:
        return {"buyer_1", engine::Color::FromBytes(204, 63, 0),
                "My online shop is waiting for high quality products."};
    case LookType::B:
        return {"buyer_2", engine::Color::FromBytes(42, 165, 255),
                "I got a few large customers waiting for your products."};
    case LookType::C:
        return {"buyer_3", engine::Color::FromBytes(44, 170, 79), "I'd like to use your products in my factory asap."};
    case LookType::D:
        return {"buyer_4", engine::Color::FromBytes(77, 4, 160),
                "I want to have the newest trendy products, can you deliver?"};
    }
    return {"buyer_1", engine::Color::FromBytes(77, 4, 160), ""};
}

struct Templates {
    std::map<int, std::string> exportOrderPrefabs;
    std::map<int, std::string> exportOrderDronePrefabs;
    std::map<int, std::string> exportOrderPilePrefabs;

    Templates() {
        // Worlds 0 to 2 share one set. Entry 0 must exist because Lookup falls back to it.
        for (int world = 0; world <= 2; ++world) {
            exportOrderPrefabs[world] = "ExportOrderBuilding_w2";
            exportOrderDronePrefabs[world] = "ExportOrderDrone_1";
            exportOrderPilePrefabs[world] = "ExportOrderPilePrefab_1";
        }
        exportOrderPrefabs[3] = "ExportOrderBuilding_w3";
        exportOrderDronePrefabs[3] = "ExportOrderDrone_2";
        exportOrderPilePrefabs[3] = "ExportOrderPilePrefab_2";
    }
};

const Templates& Get() {
    // Built on the first call and then shared, so the maps are filled once.
    static const Templates templates;
    return templates;
}

std::string Lookup(const std::map<int, std::string>& names, int worldID, const char* error) {
    if (const auto it = names.find(worldID); it != names.end()) return it->second;
    LogHelper::LogError(error);
    // A world without an entry, such as 4, logs the error and gets the name of entry 0; at would
    // throw if that were missing too.
    return names.at(0);
}

ExportOrderModel::RewardPair DrawReward(bool& special, int mSum, int unlockedFactories, double value, bool night) {
    auto& random = engine::Random::Shared();
    // One draw serves all the bands below, so they overlap instead of adding up. If credibility is
    // already sufficient, the box takes the whole range below 0.5, provided one is available.
    const double v = random.Value();
    const int credibility = GameData::Credibility();
    // The target is what the next world asks for, not the current one.
    const int needed = WorldCatalog::GetWorldConfig(GameData::CurrentWorldID() + 1).CredibilityNeeded;
    const StorePersistModel::AdOfferModel& allowances = GameData::AdOffer();
    // Once any offer of the batch has a special reward, the remaining ones pay coins. The
    // allowances are only read here, not used up.
    if (!special) {
        if (v < 0.4 && credibility < needed) {
            special = true;
            // With 2 factories and mSum 16 this is 2 + 4 + 2 = 8. The return below caps it at what
            // is still lacking, so a gap of 5 pays 5.
            const int earned = unlockedFactories + static_cast<int>(std::ceil(static_cast<float>(mSum) * 0.25f)) + 2;
            return {ExportOrderCatalog::RewardCredibility,
                    static_cast<double>(std::min(earned, std::max(0, needed - credibility)))};
        }
        if (v < 0.5 && allowances.OrderBoxRewardsAvailable >= 1) {
            special = true;
            return {ExportOrderCatalog::RewardSmallBox, 1.0};
        }
        if (v < 0.65 && allowances.OrderGemsRewardsAvailable >= 1) {
            special = true;
            return {ExportOrderCatalog::RewardGems, 10.0};
        }
        // Same bound as for gems, so tokens come up only when no gem reward is available.
        if (v < 0.65 && allowances.OrderTokensRewardsAvailable >= 1) {
            special = true;
            const float stars = static_cast<float>(3 * mSum + 7 * GameData::TotalStars());
            // Rounded up to full tens: mSum 16 and 5 stars give 48 + 35 = 83, hence 90 tokens.
            return {ExportOrderCatalog::RewardTokens, 10.0 * static_cast<double>(std::ceil(stars / 10.0f))};
        }
    }
    const double f = random.Range(1.9f, 2.3f);
    // Coins pay 1.9 to 2.3 times the goods' value. The doubling at night goes with the smaller
    // targets set then.
    return {ExportOrderCatalog::RewardCoins, value * f * (night ? 2.0 : 1.0)};
}

// A buyer that no earlier offer of the batch has, in value order.
LookType DrawLook(const std::vector<LookType>& taken) {
    std::vector<LookType> free;
    for (LookType look : {LookType::A, LookType::B, LookType::C, LookType::D})
        if (std::find(taken.begin(), taken.end(), look) == taken.end()) free.push_back(look);
    // Reached from the fifth offer on, when all four buyers are taken; drawing from an empty list
    // would index out of bounds.
    if (free.empty()) return LookType::A;
    return free[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(free.size())))];
}

} // namespace

ExportOrderModel::IncomingOrderMap ExportOrderCatalog::GetIncomingOrders() {
    auto& random = engine::Random::Shared();
    const bool night = DaylightManager::CurrentDaylight == DaylightManager::DaylightMode::Night;
    // Progress stars raise the value paid but not the amounts asked: 5 stars give a factor of 2.
    const double starFactor = 0.2 * GameData::ProgressStars() + 1.0;
    ExportOrderModel::IncomingOrderMap result;
    std::vector<LookType> looks;
    // Declared outside the loop so that it holds for the whole batch, which limits it to one
    // special reward.
    bool special = false;
    for (int slot = 1; slot <= incomingOrdersAmount; ++slot) {
        ExportOrderModel::IncomingOrderModel offer;
        int mSum = 0;
        int unlocked = 0;
        double value = 0.0;
        for (const auto& [dockOrd, factory] : GameData::Factories()) {
            // Locked factories get no target, so an order never asks for goods that cannot be made
            // yet.
            if (!factory.Unlocked()) continue;
            const int r = random.Range(7, 10);
            const int m = night ? r - 3 : r;
            const double t = IdleCashManager::SidePerformanceTotal(GameData::CurrentWorldID(), dockOrd, true);
            // With t = 10 and m = 8 the target is 960 goods. At a price of 3 and a star factor of
            // 2, they add 5760 to the value.
            offer.OrderTarget[dockOrd] = t * m * 12.0;
            mSum += m;
            value += t * m * factory.ProductPrice() * 12.0 * starFactor;
            ++unlocked;
        }
        offer.Reward = DrawReward(special, mSum, unlocked, value, night);
        const bool box = BoxCatalog::Boxes::IsBox(*offer.Reward.first);
        // Box rewards are tied to an ad, and only coin rewards can be doubled.
        offer.RequiresAd = box;
        offer.CanDouble = !box && *offer.Reward.first == RewardCoins;
        offer.Look = DrawLook(looks);
        // Noted before the offer is moved into the map, so that later slots draw a different
        // buyer.
        looks.push_back(offer.Look);
        result.emplace(slot, std::move(offer));
    }
    return result;
}

int ExportOrderCatalog::GetFinishNowGemPrice(double remainingSeconds) {
    // A wait that is over (or a broken span) costs nothing.
    if (!(remainingSeconds > 0.0)) return 0;
    // Grows more slowly than the time: 1 second costs 1 gem, an hour 146. Rounding up means any
    // remaining wait costs at least 1.
    const float price = std::ceil(std::pow(static_cast<float>(remainingSeconds), 0.72f) / 2.5f);
    // Converting a float beyond the int range is undefined, so the limit is tested before the
    // cast.
    return price < static_cast<float>(INT_MAX) ? static_cast<int>(price) : INT_MAX;
}

const engine::Sprite* ExportOrderCatalog::GetAvatarIcon(LookType look) {
    return SpriteLoader::GetSpriteByName(LookOf(look).avatar, false);
}

engine::Color ExportOrderCatalog::GetBackgroundColorForLookType(LookType look) { return LookOf(look).background; }

std::string ExportOrderCatalog::GetTextForLookType(LookType look) {
    // The quotation marks are added here, so the stored sentences must stay without them.
    return std::string("\"") + LookOf(look).sentence + "\"";
}

std::string ExportOrderCatalog::GetExportOrderPrefabName(int worldID) {
    return Lookup(Get().exportOrderPrefabs, worldID,
                  "ExportOrder building prefab name not configured. Returning Fallback.");
}

std::string ExportOrderCatalog::GetExportOrderDronePrefabName(int worldID) {
    return Lookup(Get().exportOrderDronePrefabs, worldID,
                  "ExportOrder drone prefab name not configured. Returning Fallback.");
}

std::string ExportOrderCatalog::GetExportOrderPilePrefabName(int worldID) {
    return Lookup(Get().exportOrderPilePrefabs, worldID,
                  "ExportOrder pile prefab name not configured. Returning Fallback.");
}

} // namespace vellora
