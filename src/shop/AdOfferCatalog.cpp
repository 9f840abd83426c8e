/*
 * Works out what an ad offer pays from the player's economy, picks the station kind that holds the
 * current world back, and supplies names, texts, icons and colours. GetCurrentBottleneck has
 * DockScores rate the station kinds of each dock, adds the ratings up per kind and compares the
 * lowest sum with the average of the others. When no kind stands out, Fallback decides. Nothing is
 * stored here, so each answer reflects the game data at the moment of the call.
 */
#include "shop/AdOfferCatalog.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/economy/IdleCashManager.h"
#include "engine/Random.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/export/ExportCatalog.h"
#include "services/GameAnalyticsLaunchHelper.h"

namespace vellora {
namespace {

using Type = AdOfferCatalog::Type;
using Scores = std::vector<std::pair<Type, double>>;

// The order matters for ties: sums are collected in this order and the search for the lowest keeps
// the first of equals.
constexpr Type kBottleneckOrder[] = {Type::AdBottleneckDeliveries, Type::AdBottleneckCarriers,
                                     Type::AdBottleneckFactories, Type::AdBottleneckExport};

// Goods per second; a station without a cycle time moves nothing.
double PerSecond(double output, double seconds) { return seconds > 0.0 ? output / seconds : 0.0; }

// Turns waiting goods into a penalty on a score: 500 coins cost 500 / 100 = 5 points, so a station
// with a pile in front of it rates lower.
double Stock(double coins) { return coins / static_cast<double>(AdOfferCatalog::bottleNeckBufferRelativFactor); }

// The scores of one dock's unlocked station kinds, divided by the largest.
Scores DockScores(int worldID, int dockOrd, const DockModel& dock, int dockCount) {
    Scores scores;
    bool anyDelivery = false;
    double delivered = 0.0, dockedGoods = 0.0;
    for (const auto& [ord, slot] : dock.Deliveries) {
        // Goods are counted before the unlock test, so stock lying at a locked slot still weighs
        // on the carriers' score.
        dockedGoods += slot.StationCoins + slot.StationCoinsBuffer;
        if (!slot.Unlocked) continue;
        anyDelivery = true;
        const float cycle = DeliveryCatalog::GetTotalTimePerDeliveryType(
            DeliveryCatalog::GetDeliveryProducerType(worldID, dockOrd, ord));
        delivered += PerSecond(slot.OutputBoosted(), cycle);
    }
    if (anyDelivery) scores.emplace_back(Type::AdBottleneckDeliveries, std::max(delivered, 0.0));

    const auto factory = GameData::Factories().find(dockOrd);
    const FactoryModel* f = factory != GameData::Factories().end() ? &factory->second : nullptr;
    if (const auto carrier = GameData::Carriers().find(dockOrd);
        carrier != GameData::Carriers().end() && carrier->second.Unlocked()) {
        // The largest of the three stocks counts, not their sum.
        const double waiting = std::max({dock.StationCoins, f ? f->OutputCoins : 0.0, dockedGoods});
        scores.emplace_back(Type::AdBottleneckCarriers,
                            PerSecond(carrier->second.OutputBoosted(), carrier->second.TotalDockTimeRaw()) -
                                Stock(waiting));
    }
    // Output is divided by a fixed 5 here instead of a looked-up cycle time. An output of 50 with
    // 1000 coins waiting scores 50 / 5 - 1000 / 100 = 0.
    if (f && f->Unlocked())
        scores.emplace_back(Type::AdBottleneckFactories, f->OutputBoosted() / 5.0 - Stock(f->OutputCoins));

    // The smaller divisor makes export stock weigh one and a half times as much: 1000 coins cost
    // 15 points instead of 10. The export serves the whole world, so each dock takes an equal
    // share of its score.
    const ExportModel& exp = GameData::Export();
    const double exportStock =
        exp.StationCoins / static_cast<double>(AdOfferCatalog::bottleNeckBufferRelativFactor / 1.5f);
    scores.emplace_back(Type::AdBottleneckExport,
                        (PerSecond(exp.OutputBoosted(), ExportCatalog::TotalTimeRaw()) - exportStock) / dockCount);

    // The export entry is added in every case, so the list is never empty and front() is valid.
    double top = scores.front().second;
    for (const auto& [type, score] : scores) top = std::max(top, score);
    // Dividing puts docks of very different size on one scale before they are summed: 20, 10 and 5
    // become 1, 0.5 and 0.25. A top of zero is left alone, as it cannot be a divisor.
    if (top != 0.0)
        for (auto& entry : scores) entry.second /= top;
    return scores;
}

std::optional<Type> Fallback() {
    // Without the launch helper the switch counts as off and deliveries are offered.
    if (GameAnalyticsLaunchHelper::instance && GameAnalyticsLaunchHelper::instance->NotExtraBottleNeckOffers)
        return std::nullopt;
    return Type::AdBottleneckDeliveries;
}

} // namespace

int AdOfferCatalog::GetTokenAmountForAdOffer() {
    // Two stars give 2 * 15 + 45 = 75, rounded up to 80; three give 90, which stays.
    const int sum = GameData::TotalStars() * 15 + 45;
    return static_cast<int>(std::ceil(static_cast<double>(sum) / 10.0)) * 10;
}

int AdOfferCatalog::GetGemAmountForAdOffer() { return 15; }

double AdOfferCatalog::GetCoinsAmountForAdOffer(int idleTimeEqS) {
    const int night = DaylightManager::CurrentDaylight == DaylightManager::DaylightMode::Night ? 2 : 1;
    const double perSecond = IdleCashManager::IdleCashPerSecond();
    if (perSecond > 0.0) {
        const int stars = GameData::ProgressStars();
        // At 10 coins per second, one star and daylight, 1250 seconds pay 10 * 0.49 * 1250 = 6125
        // coins, and twice that at night.
        const float factor = stars <= 0   ? static_cast<float>(night) * 0.18f
                             : stars == 1 ? static_cast<float>(night) * 0.49f
                                          : static_cast<float>(night);
        return perSecond * factor * idleTimeEqS;
    }
    // The slower of the two rates limits what could be earned, and half of it is paid. The floor
    // of 1000 applies before the night factor, so the least is 1000 by day and 2000 at night.
    const double dock = IdleCashManager::SidePerformanceTotal(GameData::CurrentWorldID(), 1, false);
    const double exported = GameData::Export().OutputBoosted() / ExportCatalog::TotalTimeRaw();
    return std::max(1000.0, std::min(dock, exported) * 0.5 * idleTimeEqS) * night;
}

std::optional<AdOfferCatalog::Type> AdOfferCatalog::GetCurrentBottleneck() {
    const int worldID = GameData::CurrentWorldID();
    const WorldModel::DockMap& docks = GameData::Docks();
    // Without a dock there is nothing to compare.
    if (docks.empty()) return Fallback();
    std::vector<Scores> perDock;
    for (const auto& [dockOrd, dock] : docks)
        perDock.push_back(DockScores(worldID, dockOrd, dock, static_cast<int>(docks.size())));

    const ExportModel& exp = GameData::Export();
    // A heap of twelve or more export outputs settles the matter whatever the scores say: with an
    // output of 100, that is 1200 coins.
    if (exp.StationCoins >= exportBufferMultiple * exp.OutputBoosted()) return Type::AdBottleneckExport;

    Scores total;
    for (Type type : kBottleneckOrder) {
        // A kind that no dock has unlocked is left out. Counting it as 0 would make it look like a
        // bottleneck.
        bool present = false;
        double sum = 0.0;
        for (const Scores& scores : perDock)
            for (const auto& [t, score] : scores)
                if (t == type) {
                    present = true;
                    sum += score;
                }
        if (present) total.emplace_back(type, sum);
    }

    // Each dock contributes an export score, so total has at least one entry and lowest can be
    // dereferenced.
    auto lowest = total.begin();
    for (auto it = total.begin(); it != total.end(); ++it)
        if (it->second < lowest->second) lowest = it;
    const double min = lowest->second;
    const Type minType = lowest->first;

    std::vector<Type> zeros;
    for (const auto& [type, score] : total)
        if (score == 0.0) zeros.push_back(type);
    // Several kinds at exactly zero are equally stuck, so chance picks one. The index relies on
    // Range leaving out its upper bound for integers.
    if (zeros.size() >= 2) return zeros[engine::Random::Shared().Range(0, static_cast<int>(zeros.size()))];

    // A single kind has no others to be compared with, and the average below would divide by zero.
    if (total.size() < 2) return Fallback();
    double others = 0.0;
    for (const auto& [type, score] : total)
        if (type != minType) others += score;
    const double b = others / static_cast<double>(total.size() - 1);
    const double threshold = bottleNeckToSecondMinFactor;
    // With both negative the quotient is turned round, so that a smaller value again means a
    // clearer bottleneck: an average of -2 and a lowest of -4 give 0.5, which is under 0.7.
    if (b < 0.0 && min < 0.0 && b / min < threshold) return minType;
    // With opposite signs, an average of 1 and a lowest of -1 give 1 / 3. The quotient stays below
    // one half, so this case passes the threshold.
    if (b > 0.0 && min < 0.0 && (min - 2.0 * b) != 0.0 && -b / (min - 2.0 * b) < threshold) return minType;
    // For positive values the lowest must be under 70% of the average: 0.5 against 1 is a
    // bottleneck, 0.8 against 1 goes to the fallback.
    if (b != 0.0 && min / b < threshold) return minType;
    return Fallback();
}

std::string AdOfferCatalog::GetNameByType(Type type) {
    // There is no default case, so a compiler can warn when a new type has no name here.
    switch (type) {
    case Type::FreeCoins: return "Coin Gift";
    case Type::AdCoins: return "Free Coins";
    case Type::AdTokens: return "Free Stars";
    case Type::AdGems: return "Free Gems";
    case Type::AdBottleneckDeliveries: return "Resource Boost";
    case Type::AdBottleneckCarriers: return "Carriers Boost";
    case Type::AdBottleneckFactories: return "Factories Boost";
    case Type::AdBottleneckExport: return "Export Boost";
    case Type::NightSkip: return "Skip Night";
    }
    return "";
}

std::string AdOfferCatalog::GetDescriptionByType(Type type) {
    // The duration in the text is formatted from the constant, so the two cannot drift apart.
    const auto boost = [](const char* lead) {
        return lead + NumberFormat::TimeStringFromSecondsAbb(static_cast<float>(BottleneckBoostLengthS)) +
               ". It's just one spot away!";
    };
    switch (type) {
    case Type::FreeCoins:
        return "Wow, people seem to be impressed by your shipments and they send a free gift to support you!";
    case Type::AdCoins: return "A huge shipmet of free coins just arrived. Watch a video and get it for free!";
    case Type::AdTokens: return "Stars are on the horizon. Watch a video and get them!";
    case Type::AdGems: return "Shiny and bright. Watch one spot and get them!";
    case Type::AdBottleneckDeliveries:
        // Worlds 1 and 2 have their own wording for where resources come from, and other worlds
        // get a neutral one.
        switch (GameData::CurrentWorldID()) {
        case 1: return boost("Get more resources from your ships for ");
        case 2: return boost("Your mines can produce more resources for ");
        default: return boost("Get more resources for ");
        }
    case Type::AdBottleneckCarriers: return boost("Your carriers can carry more for ");
    case Type::AdBottleneckFactories: return boost("Increase the production of your factories for ");
    case Type::AdBottleneckExport: return boost("Export more for ");
    case Type::NightSkip: return "It's cold and dark. Better watch a spot and get to a bright and sunny morning!";
    }
    return "";
}

std::optional<std::string> AdOfferCatalog::GetAdIconByType(Type type) {
    switch (type) {
    case Type::FreeCoins:
    case Type::AdCoins: return "Icon_GoldCoins_large";
    case Type::AdTokens: return "Icon_StarToken_large";
    case Type::AdGems: return "Icon_GemBlue_large";
    case Type::AdBottleneckDeliveries: return "icon_DockAd_1";
    case Type::AdBottleneckCarriers: return "IconBox2_iso";
    case Type::AdBottleneckFactories: return "Icon_FactoryAd_1";
    case Type::AdBottleneckExport: return "icon_ExportAd_1";
    case Type::NightSkip: return "Icon_Rocket";
    }
    return std::nullopt;
}

engine::Color AdOfferCatalog::GetBackgroundColorByType(Type type) {
    using engine::Color;
    switch (type) {
    case Type::FreeCoins:
    case Type::AdCoins: return Color::FromBytes(255, 182, 0);
    case Type::AdTokens: return Color::FromBytes(134, 0, 255);
    case Type::AdGems: return Color::FromBytes(14, 206, 252);
    case Type::AdBottleneckDeliveries: return Color::FromBytes(0, 99, 255);
    case Type::AdBottleneckCarriers: return Color::FromBytes(15, 81, 0);
    case Type::AdBottleneckFactories: return Color::FromBytes(255, 128, 7);
    case Type::AdBottleneckExport: return Color::FromBytes(13, 199, 204);
    case Type::NightSkip: return Color::FromBytes(12, 42, 135);
    }
    return Color::white();
}

} // namespace vellora
