/*
 * Expands compact row arrays into a quest table keyed by world, star level and id, and answers
 * lookups on it and on a second table of how many quests each cycle needs. The icon, text and tap
 * lookups first go through CurrentRow, which accepts only ids of the running cycle, and then
 * switch on the quest kind; AddPropertyToModel searches by id alone. The tap lookup also scores or
 * inspects stations and returns an action with the chosen station already fixed. The two tables
 * are the only state kept here and stay constant after their first use; world, star level and
 * stations are read from GameData and the world registry on each call.
 */
#include "progression/quests/QuestCatalog.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "battle/BattleCatalog.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/media/SpriteLoader.h"
#include "presentation/camera/ViewManager.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestModel.h"
#include "shop/AdOfferCatalog.h"
#include "ui/FooterUI.h"

namespace vellora {

// The reward name is taken by value and moved in, so the literal of a row is turned into a string
// once and the property owns its text from then on.
QuestCatalog::Property::Property(QuestCatalog::Type type, double targetValue, int affectsID, std::string boxReward)
    : Type(type), TargetValue(targetValue), AffectsID(affectsID), BoxReward(std::move(boxReward)) {}

namespace {

using T = QuestCatalog::Type;

// Flat literal form of a quest, kept free of strings and world numbers so the arrays below stay
// constant data; catalog() turns each row into a Key and a Property.
struct Row {
    // World times 1000, plus 20 for each star level, plus a running number from 1 to 20. Id 2041
    // is thus world 2, star level 2, first quest. StarOf depends on this layout, so an id outside
    // its block of 20 lands in another cycle.
    int id;
    T type;
    // A double because amounts in these arrays go up to 1.2e23, far beyond a 64-bit integer.
    // Counts, product stages and battle ids share the field and are cast back where an integer is
    // needed.
    double target;
    // Meaning depends on the kind: a dock, carrier, factory or monument number, or a world id for
    // OwnStarsWorldX. Kinds that name nothing in particular have 0.
    int affects;
    const char* box;
};

constexpr const char* Small = "SmallBox";
constexpr const char* NewChamp = "NewChampBox";

// One line per cycle of cycles 0 to 4; a battle row's station is its target
// and is filled in when the rows are added.
const Row world1[] = {
    {1001, T::EarnCoins, 30, 0, "TutorialBox"},
    {1002, T::OwnLevelDeliveriesDock, 5, 0, "NewChampBoxV2"},
    {1003, T::AutomateDeliveriesDock, 1, 0, "NewChampBoxV1"},
    {1004, T::OwnTotalLevel, 15, 0, NewChamp},
    {1005, T::AutomateTotal, 3, 0, Small},
    {1021, T::CompleteBattleX, 1, 0, Small},
    {1022, T::UnlockDeliveriesDockX, 2, 1, Small},
    {1023, T::UpgradeCard, 1, 0, Small},
    {1024, T::EarnCoins, 2e6, 0, Small},
    {1025, T::CompleteBattleX, 3, 0, Small},
    {1041, T::UnlockFactoryX, 1, 1, NewChamp},
    {1042, T::OwnTotalLevel, 600, 0, Small},
    {1043, T::ProduceAmountFactories, 1e9, 0, Small},
    {1044, T::ReceiveAmountDeliveries, 5e9, 0, Small},
    {1045, T::CompleteBattleX, 10, 0, NewChamp},
    {1046, T::StageFactoryX, 2, 1, Small},
    {1047, T::EarnCoins, 1.2e13, 0, Small},
    {1048, T::OwnLevelFactories, 20, 0, Small},
    {1061, T::UnlockDeliveriesDockX, 2, 2, NewChamp},
    {1062, T::ReceiveAmountDeliveriesDockX, 1e13, 2, Small},
    {1063, T::AutomateCarrierX, 1, 2, Small},
    {1064, T::OwnLevelDeliveriesDockX, 500, 2, Small},
    {1065, T::MonumentStage, 1, 1, Small},
    {1066, T::CompleteBattleX, 15, 0, Small},
    {1067, T::EvolveCard, 1, 0, Small},
    {1068, T::AutomateDeliveriesDockX, 3, 2, Small},
    {1069, T::CollectAmountCards, 100, 0, Small},
    {1070, T::EarnCoins, 2e16, 0, Small},
    {1081, T::UnlockFactoryX, 1, 2, Small},
    {1082, T::CompleteBattleX, 20, 0, NewChamp},
    {1083, T::OwnTotalLevel, 3300, 0, Small},
    {1084, T::EvolveCard, 2, 0, Small},
    {1085, T::EarnCoins, 3e17, 0, Small},
    {1086, T::StageFactoryX, 3, 1, Small},
    {1087, T::UnlockDeliveriesDockX, 5, 2, Small},
    {1088, T::CollectAmountCards, 200, 0, Small},
    {1089, T::ReceiveAmountDeliveries, 3e16, 0, Small},
    {1090, T::EarnCoins, 5e18, 0, Small},
    {1091, T::AutomateTotal, 15, 0, Small},
    {1092, T::OwnTotalLevel, 4000, 0, Small},
};

// Row 2041 asks for stars in world 1 although it is a quest of world 2: its affects value is a
// world id, while the other non-zero values in this array number a dock, factory or monument of
// world 2 itself.
const Row world2[] = {
    {2001, T::UnlockDeliveriesDockX, 2, 1, Small},
    {2002, T::ReceiveAmountDeliveries, 5e8, 0, Small},
    {2003, T::OwnTotalLevel, 100, 0, Small},
    {2004, T::AutomateTotal, 5, 0, Small},
    {2005, T::UnlockDeliveriesDockX, 4, 1, Small},
    {2006, T::UnlockFactoryX, 1, 1, Small},
    {2007, T::EarnCoins, 3e13, 0, Small},
    {2008, T::CompleteOrder, 1, 0, Small},
    {2021, T::UpgradeCard, 5, 0, Small},
    {2022, T::CompleteBattleX, 25, 0, Small},
    {2023, T::StageFactoryX, 2, 1, Small},
    {2024, T::AutomateDeliveriesDock, 5, 0, Small},
    {2025, T::EarnCoins, 5e15, 0, Small},
    {2026, T::OwnTotalLevel, 1500, 0, Small},
    {2027, T::CompleteOrder, 5, 0, Small},
    {2028, T::ReceiveAmountDeliveries, 1e15, 0, Small},
    {2029, T::OwnLevelFactoryX, 250, 1, Small},
    {2030, T::CompleteBattleX, 35, 0, Small},
    {2041, T::OwnStarsWorldX, 5, 1, NewChamp},
    {2042, T::OwnLevelDeliveriesDockX, 550, 1, Small},
    {2043, T::UnlockDeliveriesDockX, 2, 2, Small},
    {2044, T::EvolveCard, 2, 0, Small},
    {2045, T::EarnCoins, 1.5e19, 0, Small},
    {2046, T::CompleteBattleX, 40, 0, Small},
    {2047, T::UnlockFactoryX, 1, 2, Small},
    {2048, T::ReceiveAmountDeliveries, 2.5e16, 0, Small},
    {2049, T::UpgradeCard, 5, 0, Small},
    {2050, T::MonumentStage, 2, 1, Small},
    {2051, T::EarnCoins, 7e19, 0, Small},
    {2052, T::CompleteBattleX, 50, 0, Small},
    {2061, T::CompleteOrder, 7, 0, Small},
    {2062, T::AutomateTotal, 20, 0, Small},
    {2063, T::UnlockFactoryX, 1, 3, Small},
    {2064, T::MonumentStage, 4, 1, Small},
    {2065, T::EarnCoins, 1.5e20, 0, Small},
    {2066, T::CompleteBattleX, 55, 0, Small},
    {2067, T::StageFactoryX, 3, 2, Small},
    {2068, T::CollectAmountCards, 500, 0, Small},
    {2069, T::OwnTotalLevel, 6300, 0, Small},
    {2070, T::StageFactoryX, 3, 3, Small},
    {2071, T::CompleteBattleX, 65, 0, Small},
    {2072, T::EarnCoins, 6e20, 0, Small},
    {2081, T::MonumentStage, 1, 2, Small},
    {2082, T::EarnCoins, 1e21, 0, Small},
    {2083, T::CompleteOrder, 10, 0, Small},
    {2084, T::CompleteBattleX, 70, 0, Small},
    {2085, T::UpgradeCard, 5, 0, Small},
    {2086, T::UnlockDeliveriesDockX, 5, 3, Small},
    {2087, T::ReceiveAmountDeliveries, 5e18, 0, Small},
    {2088, T::OwnLevelFactories, 1200, 0, Small},
    {2089, T::OwnLevelDeliveriesDockX, 950, 3, Small},
    {2090, T::OwnTotalLevel, 7250, 0, Small},
    {2091, T::AutomateTotal, 22, 0, Small},
    {2092, T::EarnCoins, 5e21, 0, Small},
    {2093, T::CompleteBattleX, 75, 0, Small},
    {2094, T::MonumentStage, 3, 2, Small},
};

// Read twice by catalog(), once for world 3 and once as the base of world 4. An edit here
// therefore changes world 4 as well, unless world4Changes has a row for the same id plus 1000.
const Row world3[] = {
    {3001, T::AutomateTotal, 3, 0, Small},
    {3002, T::CompleteBattleX, 80, 0, Small},
    {3003, T::OwnTotalLevel, 700, 0, Small},
    {3004, T::EarnCoins, 1e11, 0, Small},
    {3005, T::UnlockDeliveriesDockX, 3, 1, Small},
    {3006, T::CollectAmountCards, 450, 0, Small},
    {3007, T::UnlockFactoryX, 1, 1, Small},
    {3008, T::ReceiveAmountDeliveries, 2e15, 0, Small},
    {3009, T::AutomateTotal, 8, 0, Small},
    {3010, T::CompleteBattleX, 85, 0, Small},
    {3021, T::UnlockFactoryX, 1, 2, Small},
    {3022, T::OwnTotalLevel, 2350, 0, Small},
    {3023, T::EvolveCard, 2, 0, Small},
    {3024, T::CompleteBattleX, 90, 0, Small},
    {3025, T::CompleteOrder, 5, 0, Small},
    {3026, T::StageFactoryX, 3, 1, Small},
    {3027, T::UnlockDeliveriesDockX, 4, 2, Small},
    {3028, T::ProduceAmountFactories, 3e18, 0, Small},
    {3029, T::AutomateTotal, 14, 0, Small},
    {3030, T::OwnTotalLevel, 3400, 0, Small},
    {3031, T::EarnCoins, 1e21, 0, Small},
    {3032, T::CompleteBattleX, 95, 0, Small},
    {3041, T::MonumentStage, 1, 1, Small},
    {3042, T::CompleteBattleX, 100, 0, Small},
    {3043, T::EarnCoins, 4e21, 0, Small},
    {3044, T::CollectAmountCards, 600, 0, Small},
    {3045, T::OwnTotalLevel, 3700, 0, Small},
    {3046, T::AutomateTotal, 16, 0, Small},
    {3047, T::CompleteOrder, 8, 0, Small},
    {3048, T::ReceiveAmountDeliveries, 4e18, 0, Small},
    {3049, T::ProduceAmountFactories, 1.8e19, 0, Small},
    {3050, T::OwnTotalLevel, 4050, 0, Small},
    {3051, T::EarnCoins, 1e22, 0, Small},
    {3052, T::MonumentStage, 3, 1, Small},
    {3053, T::CompleteBattleX, 105, 0, Small},
    {3054, T::StageFactoryX, 3, 2, Small},
    {3061, T::UnlockFactoryX, 1, 3, Small},
    {3062, T::UnlockDeliveriesDockX, 3, 3, Small},
    {3063, T::ReceiveAmountDeliveriesDockX, 5e18, 3, Small},
    {3064, T::UpgradeCard, 10, 0, Small},
    {3065, T::CompleteBattleX, 110, 0, Small},
    {3066, T::OwnLevelFactories, 650, 0, Small},
    {3067, T::StageFactoryX, 3, 3, Small},
    {3068, T::UnlockDeliveriesDockX, 4, 3, Small},
    {3069, T::EarnCoins, 4e22, 0, Small},
    {3070, T::AutomateTotal, 22, 0, Small},
    {3071, T::OwnTotalLevel, 5100, 0, Small},
    {3072, T::MonumentStage, 5, 1, Small},
    {3073, T::CompleteBattleX, 115, 0, Small},
    {3074, T::ReceiveAmountDeliveries, 8e19, 0, Small},
    {3081, T::CompleteBattleX, 120, 0, Small},
    {3082, T::MonumentStage, 1, 2, Small},
    {3083, T::EarnCoins, 6.5e22, 0, Small},
    {3084, T::CollectAmountCards, 750, 0, Small},
    {3085, T::CompleteOrder, 10, 0, Small},
    {3086, T::AutomateDeliveriesDockX, 6, 2, Small},
    {3087, T::ReceiveAmountDeliveries, 2.5e20, 0, Small},
    {3088, T::StageFactoryX, 4, 3, Small},
    {3089, T::UnlockDeliveriesDockX, 5, 3, Small},
    {3090, T::MonumentStage, 3, 2, Small},
    {3091, T::EarnCoins, 1.2e23, 0, Small},
    {3092, T::CompleteBattleX, 130, 0, Small},
    {3093, T::OwnTotalLevel, 5400, 0, Small},
    {3094, T::MonumentStage, 4, 2, Small},
};

// World 4 repeats world 3 a thousand ids higher, but for these rows.
const Row world4Changes[] = {
    {4002, T::CompleteBattleX, 135, 0, Small}, {4010, T::CompleteBattleX, 140, 0, Small},
    {4024, T::CompleteBattleX, 145, 0, Small}, {4032, T::CompleteBattleX, 150, 0, Small},
    {4042, T::CompleteBattleX, 155, 0, Small}, {4053, T::CompleteBattleX, 160, 0, Small},
    {4065, T::CompleteBattleX, 165, 0, Small}, {4073, T::CompleteBattleX, 170, 0, Small},
    {4092, T::CompleteBattleX, 185, 0, Small}, {4081, T::ProduceAmountFactories, 3e20, 0, Small},
};

// Star level of an id of cycles 0 to 4 (n from 1 to 20).
int StarOf(int id) { return (id % 1000 - 1) / 20; }

// The row of a quest of the current world's running cycle.
const QuestCatalog::Property* CurrentRow(int simpleID) {
    // All three key parts must match, so a quest from another cycle is not found even though its
    // id is unique. While world 1 stands at 0 stars, asking for 1021 searches {1, 0, 1021}, but
    // the row is stored under {1, 1, 1021}, and the result is null.
    const auto& rows = QuestCatalog::catalog();
    const auto it = rows.find({GameData::CurrentWorldID(), GameData::ProgressStars(), simpleID});
    // The pointer goes into the static table, whose nodes do not move and which is not altered
    // after it is built, so callers can hold it without copying the row.
    return it != rows.end() ? &it->second : nullptr;
}

// Formats a count without decimals: 2.9 gives "2". Values outside the range of long long, such as
// 1e19, give "0", because casting them would be undefined behaviour.
std::string Whole(double value) {
    // Truncated like a cast, without overflowing on a value beyond the range.
    if (!(value > static_cast<double>(std::numeric_limits<long long>::min()) &&
          value < static_cast<double>(std::numeric_limits<long long>::max())))
        return "0";
    // Both bounds above are strict and the test is negated. The largest long long rounds up to
    // 2^63 as a double, which no longer fits and must be refused, and NaN fails both comparisons
    // and so also ends in "0".
    return std::to_string(static_cast<long long>(value));
}

const engine::Sprite* Named(const char* name) { return SpriteLoader::GetSpriteByName(name, false); }
// Borrows the icon name from the ad offers, so a quest about a kind of station shows the same
// picture as the offer for it. A type without a name is looked up under an empty one.
const engine::Sprite* Bottleneck(AdOfferCatalog::Type type) {
    return SpriteLoader::GetSpriteByName(AdOfferCatalog::GetAdIconByType(type).value_or(""), false);
}

// Dock location word and delivery-type name of the current world's dock, lower case.
std::string Place(int dockOrd) {
    return DeliveryCatalog::GetDeliveryTypeLocationWording(GameData::CurrentWorldID(), dockOrd, false, true, false,
                                                           true);
}
// Callers pass singular as true when the target is exactly 1, so that the noun agrees with the
// number printed before it.
std::string Kinds(int dockOrd, bool singular) {
    return DeliveryCatalog::GetDeliveryTypeName(GameData::CurrentWorldID(), dockOrd, 0, false, singular, false, true);
}

// Scores of the current world's stations through their handlers, in record
// order; a station without a handler (or a world without a registry) is left
// out.
enum class Score { NextCost, Output };

// A missing handler must give no score rather than 0. A zero would win every search for the least
// cost and send the camera to a station that cannot be scored.
std::optional<double> FactoryScore(const WorldObjects& objects, int dockOrd, Score score) {
    const auto* ref = objects.factoryHandlers().Find(dockOrd);
    // Covers two cases at once: no entry for this number, and an entry whose reference is empty.
    const FactoryHandler* handler = ref ? ref->get() : nullptr;
    if (!handler) return std::nullopt;
    return score == Score::NextCost ? handler->NextCost() : handler->OutputBoostedPerSecond();
}
std::optional<double> CarrierScore(const WorldObjects& objects, int dockOrd, Score score) {
    CarrierHandler* handler = objects.GetCarrierHandler(dockOrd, false);
    if (!handler) return std::nullopt;
    return score == Score::NextCost ? handler->NextCost() : handler->OutputBoostedPerSecond();
}
// Adds up the ships of one dock, so docks compete on their totals and not on their best ship.
// Handlers with next costs of 10 and 30 give 40, and a third ship without a handler leaves it at
// 40. Locked ships are not filtered out here.
std::optional<double> DockScore(const WorldObjects& objects, int dockOrd, const DockModel& dock, Score score) {
    // Stays empty until the first handler is found, which keeps a dock with no handlers apart from
    // one whose handlers really sum to 0.
    std::optional<double> sum;
    for (const auto& [shipOrd, ship] : dock.Deliveries) {
        DeliveryHandler* handler = objects.GetDeliveryShipHandler(dockOrd, shipOrd, false);
        if (!handler) continue;
        sum = sum.value_or(0.0) + (score == Score::NextCost ? handler->NextCost() : handler->OutputBoostedPerSecond());
    }
    return sum;
}

// The first record whose score is the least (or, with highest, the greatest).
template <class Map, class ScoreOf>
std::optional<int> Choose(const Map& records, bool highest, ScoreOf scoreOf) {
    // Empty at the end if the map is empty or no record had a score; FocusAction then turns that
    // into an empty action.
    std::optional<int> chosen;
    double best = 0.0;
    for (const auto& [ord, record] : records) {
        const std::optional<double> value = scoreOf(ord, record);
        if (!value) continue;
        // The first scored record is taken without a comparison, so the starting value of best has
        // no influence. Later ones must be strictly better, which leaves ties with the earlier
        // record: for the least of 40, 25 and 25 the second one is chosen.
        if (!chosen || (highest ? *value > best : *value < best)) {
            chosen = ord;
            best = *value;
        }
    }
    return chosen;
}

// The first dock with an unlocked ship not run by itself, else the first
// with any ship not run by itself.
std::optional<int> DockToAutomate() {
    // The pass over unlocked ships must finish over all docks before locked ships count. If dock 1
    // has only a locked ship waiting for automation and dock 2 an unlocked one, the first pass
    // skips dock 1 and returns 2. The second pass is reached only when no unlocked ship is left to
    // automate.
    for (bool unlockedOnly : {true, false})
        for (const auto& [ord, dock] : GameData::Docks())
            for (const auto& [shipOrd, ship] : dock.Deliveries)
                if ((!unlockedOnly || ship.Unlocked) && !ship.Managed()) return ord;
    return std::nullopt;
}

// Serves docks, carriers and factories alike, despite the parameter's name: the member pointer
// decides what kind of station the number refers to.
engine::Action<> FocusAction(std::optional<int> dockOrd, void (ViewManager::*focus)(int, int), int zoom) {
    // An empty action rather than one that does nothing, so a caller can tell that there is no
    // station to go to.
    if (!dockOrd) return {};
    const int ord = *dockOrd;
    // Number, method and zoom are captured by value, because the action runs after this function
    // has returned. The view manager is looked up again on the tap, since it may be gone by then.
    return [ord, focus, zoom] {
        if (ViewManager::instance) (ViewManager::instance.get()->*focus)(ord, zoom);
    };
}

// The footer is checked only when the action runs. The action itself is therefore non-empty even
// if no footer exists yet.
engine::Action<> Highlight(FooterUI::ButtonType button) {
    return [button] {
        if (FooterUI::instance) FooterUI::instance->HighlightIcon(button);
    };
}

} // namespace

const std::map<QuestCatalog::Key, QuestCatalog::Property>& QuestCatalog::catalog() {
    // The static is initialised by calling the lambda, so the rows are put together on the first
    // call and later calls only return the reference. The language guarantees a single
    // initialisation even if threads race for the first call.
    static const std::map<Key, Property> rows = [] {
        std::map<Key, Property> r;
        auto add = [&r](int world, const Row& row) {
            // A battle row is written with affects 0 and gets its battle id from the target: row
            // 1025 with target 3 ends up with AffectsID 3. Other kinds keep the value from the
            // array.
            const int affects = row.type == T::CompleteBattleX ? static_cast<int>(row.target) : row.affects;
            // The star level is worked out from the id: 1048 gives (48 - 1) / 20 = 2 in integer
            // division. On a repeated key emplace keeps the row that came first and drops the
            // later one without a sign.
            r.emplace(Key{world, StarOf(row.id), row.id}, Property(row.type, row.target, affects, row.box));
        };
        // The last cycle: earn-coins chains rising tenfold from their first target.
        auto chain = [&r](int world, int count, int firstExponent) {
            // For world 1, with count 20 and first exponent 19, this makes ids 1101 to 1120 with
            // targets 1e19 to 1e38. The star level is the fixed 5 and not StarOf, which would put
            // the twenty-first quest of worlds 3 and 4 into level 6: (121 - 1) / 20 = 6.
            for (int n = 1; n <= count; ++n)
                // From text, so each target is exactly the nearest double to its power of ten.
                r.emplace(Key{world, 5, world * 1000 + 100 + n},
                          Property(T::EarnCoins,
                                   std::strtod(("1e" + std::to_string(firstExponent + n - 1)).c_str(), nullptr), 0,
                                   Small));
        };
        for (const Row& row : world1) add(1, row);
        chain(1, 20, 19);
        for (const Row& row : world2) add(2, row);
        chain(2, 20, 22);
        for (const Row& row : world3) add(3, row);
        chain(3, 21, 24);
        // Derives world 4 from the rows of world 3. Row 3002 becomes 4002, finds its entry in
        // world4Changes and is added with target 135; 3003 becomes 4003, finds none and keeps its
        // target of 700. The closing chain is added separately below because the array ends with
        // cycle 4.
        for (const Row& row : world3) {
            Row copy = row;
            copy.id += 1000;
            // A match replaces the whole row, kind and reward included: 4081 turns from a battle
            // quest into a production quest. A change whose id has no counterpart in world 3 would
            // never be reached and so would add nothing.
            for (const Row& change : world4Changes)
                if (change.id == copy.id) copy = change;
            add(4, copy);
        }
        chain(4, 21, 24);
        return r;
    }();
    // Returned by reference to an object that lives until the program ends, so references and
    // pointers to its rows may be kept.
    return rows;
}

const std::map<QuestCatalog::StarKey, int>& QuestCatalog::questsToStarUp() {
    static const std::map<StarKey, int> rows = [] {
        std::map<StarKey, int> r;
        // One line per world, one column per star level from 0 to 5. In columns 0 to 4 each number
        // equals the count of quest rows in that cycle: world 1 at star 2 has the eight rows 1041
        // to 1048, hence 8. Adding or removing a quest row breaks this match unless the number
        // here is changed too.
        const int counts[][6] = {{5, 5, 8, 10, 12, 0},
                                 {8, 10, 12, 12, 14, 0},
                                 {10, 12, 14, 14, 14, 0},
                                 {10, 12, 14, 14, 14, 0}};
        for (int world = 1; world <= 4; ++world)
            for (int star = 0; star <= 5; ++star) r.emplace(StarKey{world, star}, counts[world - 1][star]);
        return r;
    }();
    return rows;
}

int QuestCatalog::MaxStarsPerWorld(int worldID) {
    // Stays 0 for a world that has no entries. The entries for star 5 count as well although their
    // number of quests is 0, and they are what makes the result 5 for worlds 1 to 4.
    int highest = 0;
    for (const auto& [key, count] : questsToStarUp())
        if (key.first == worldID) highest = std::max(highest, key.second);
    return highest;
}

void QuestCatalog::AddPropertyToModel(QuestModel& model) {
    // The id is the last part of the key, so the map cannot be searched by it alone and the rows
    // are walked one by one. Stopping at the first hit is enough because ids do not repeat between
    // worlds.
    for (const auto& [key, row] : catalog()) {
        if (std::get<2>(key) != model.ID) continue;
        model.Type = row.Type;
        model.TargetValue = row.TargetValue;
        model.AffectsID = row.AffectsID;
        model.BoxReward = row.BoxReward;
        return;
    }
}

// Kinds about one station share their main icon with the general kind, and the overlay tells
// levels, automation, unlocking and amounts apart. OwnLevelFactories and UnlockFactoryX, for
// example, differ only in the overlay.
std::pair<const engine::Sprite*, const engine::Sprite*> QuestCatalog::GetQuestIcon(int simpleID) {
    const Property* row = CurrentRow(simpleID);
    if (!row) return {nullptr, nullptr};
    using Ad = AdOfferCatalog::Type;
    switch (row->Type) {
    case T::OwnTotalLevel: return {Named("Icon_UpgradeArrow_2"), nullptr};
    case T::OwnLevelExport: return {Bottleneck(Ad::AdBottleneckExport), Named("Icon_UpgradeArrow_1")};
    case T::OwnLevelFactories:
    case T::OwnLevelFactoryX: return {Bottleneck(Ad::AdBottleneckFactories), Named("Icon_UpgradeArrow_1")};
    case T::OwnLevelCarriers:
    case T::OwnLevelCarrierX: return {Bottleneck(Ad::AdBottleneckCarriers), Named("Icon_UpgradeArrow_1")};
    case T::OwnLevelDeliveriesDock:
    case T::OwnLevelDeliveriesDockX: return {Bottleneck(Ad::AdBottleneckDeliveries), Named("Icon_UpgradeArrow_1")};
    // Shows the world named by the row, which need not be the current one: quest 2041 is played in
    // world 2 but shows the icon of world 1.
    case T::OwnStarsWorldX: return {WorldCatalog::WorldIcon(row->AffectsID), Named("Icon_Star")};
    case T::AutomateTotal: return {Named("Icon_AmountPerSecond"), Named("Icon_Automate_Outline")};
    case T::AutomateExport: return {Bottleneck(Ad::AdBottleneckExport), Named("Icon_Automate_Outline")};
    case T::AutomateCarriers:
    case T::AutomateCarrierX: return {Bottleneck(Ad::AdBottleneckCarriers), Named("Icon_Automate_Outline")};
    case T::AutomateDeliveriesDock:
    case T::AutomateDeliveriesDockX: return {Bottleneck(Ad::AdBottleneckDeliveries), Named("Icon_Automate_Outline")};
    case T::UnlockDeliveriesDockX: return {Bottleneck(Ad::AdBottleneckDeliveries), Named("lock_openend")};
    case T::UnlockFactoryX: return {Bottleneck(Ad::AdBottleneckFactories), Named("lock_openend")};
    case T::StageFactoryX: return {Bottleneck(Ad::AdBottleneckFactories), Named("Icon_ExpandFactory")};
    case T::CompleteBattleX: return {Named("Icon_Battle"), nullptr};
    case T::CompleteOrder: return {Named("Icon_ExportOrder"), nullptr};
    case T::EarnCoins: return {Named("Icon_Gold"), nullptr};
    case T::ProduceAmountFactories:
    case T::ProduceAmountFactoryX: return {Bottleneck(Ad::AdBottleneckFactories), Named("Icon_AmountPerDelivery")};
    case T::ReceiveAmountDeliveries:
    case T::ReceiveAmountDeliveriesDockX:
        return {Bottleneck(Ad::AdBottleneckDeliveries), Named("Icon_AmountPerDelivery")};
    case T::CollectAmountCards: return {Named("Icon_Collectibles"), Named("Icon_AmountPerDelivery")};
    case T::SpendAmountTokens: return {Named("Icon_StarToken"), Named("Icon_UpgradeArrow_1")};
    case T::EarnAmountTokens: return {Named("Icon_StarToken"), Named("Icon_AmountPerDelivery")};
    case T::UpgradeCard: return {Named("Icon_Collectibles"), Named("Icon_UpgradeArrow_1")};
    case T::EvolveCard: return {Named("Icon_Collectibles"), Named("Icon_Assign")};
    case T::MonumentStage: return {Named("Icon_Hammer"), nullptr};
    }
    // The switch handles every kind and has no default, so a compiler can warn when a new kind is
    // left out. This line is reached only by a value that is not a named kind.
    return {nullptr, nullptr};
}

std::string QuestCatalog::GetQuestDescription(int simpleID) {
    const Property* row = CurrentRow(simpleID);
    if (!row) return "";
    const int world = GameData::CurrentWorldID();
    // Worked out before the kind is known, so even a coin target of 1e44 passes through Whole and
    // comes back as "0". Kinds with such large targets must print big() instead of n.
    const std::string n = Whole(row->TargetValue);
    const std::string id = std::to_string(row->AffectsID);
    // Comparing a double for equality works here because the targets of 1 are written as whole
    // numbers and not calculated.
    const bool one = row->TargetValue == 1.0;
    // A lambda, so that the number is formatted only for the kinds that print it.
    auto big = [row] { return NumberFormat::NoDecimals(row->TargetValue); };
    switch (row->Type) {
    case T::OwnTotalLevel: return "Own " + n + " total levels";
    case T::OwnLevelExport: return "Own " + n + " levels at the export";
    case T::OwnLevelFactories: return "Own " + n + " levels at factories";
    case T::OwnLevelFactoryX: return "Own " + n + " levels at factory " + id;
    case T::OwnLevelCarriers: return "Own " + n + (world == 2 ? " levels at carrier ships" : " levels at carriers");
    case T::OwnLevelCarrierX: return "Own " + n + " levels at carrier " + id;
    // The noun follows the current world, since worlds differ in what brings in resources; worlds
    // other than 1 to 3 get the neutral "resource stations".
    case T::OwnLevelDeliveriesDock:
        switch (world) {
        case 1: return "Own " + n + " levels at resource ships";
        case 2: return "Own " + n + " levels at resource mines";
        case 3: return "Own " + n + " levels at resource ships and pumps";
        default: return "Own " + n + " levels at resource stations";
        }
    case T::OwnLevelDeliveriesDockX:
        // The number after the place is the dock, not the target: quest 1064, with target 500 and
        // dock 2, reads "Own 500 levels of", the delivery name, "at", the place and then "2".
        return "Own " + n + " levels of " + Kinds(row->AffectsID, false) + " at " + Place(row->AffectsID) + " " + id;
    case T::OwnStarsWorldX: return "Own " + n + " stars at " + WorldCatalog::WorldName(row->AffectsID);
    case T::AutomateTotal: return "Automate " + n + " stations";
    case T::AutomateExport: return "Automate the export";
    case T::AutomateCarriers: return "Automate " + n + " carriers";
    case T::AutomateCarrierX: return "Automate carriers at " + Place(row->AffectsID) + " " + id;
    case T::AutomateDeliveriesDock:
        if (world == 1 && one) return "Automate 1 resource ship";
        if (world == 1) return "Automate " + n + " resource ships";
        if (world == 2 && one) return "Automate 1 resource mine";
        if (world == 2) return "Automate " + n + " resource mines";
        if (!one) return "Automate " + n + " resource stations";
        return "Automate 1 resource station";
    case T::AutomateDeliveriesDockX:
        return "Automate " + n + " " + Kinds(row->AffectsID, one) + " at " + Place(row->AffectsID) + " " + id;
    case T::UnlockDeliveriesDockX:
        return "Unlock " + n + " " + Kinds(row->AffectsID, one) + " at " + Place(row->AffectsID) + " " + id;
    case T::UnlockFactoryX: return "Unlock factory " + id;
    // The target is not printed but picks the product: quest 1046 has target 2 and factory 1, so
    // the text names product 2 of that factory in the current world.
    case T::StageFactoryX:
        return "Unlock product " +
               FactoryCatalog::GetProductName(world, row->AffectsID, static_cast<int>(row->TargetValue)) +
               " at factory " + id;
    case T::CompleteBattleX:
        // The target is the battle id itself and is shown through its name, so the n made above is
        // not used.
        return "Complete battle " + BattleCatalog::BattleIDToNameString(static_cast<int>(row->TargetValue));
    case T::CompleteOrder: return one ? "Complete one order" : "Complete " + n + " orders";
    case T::EarnCoins: return "Earn " + big() + " coins";
    case T::ProduceAmountFactories: return "Produce " + big() + " at factories";
    case T::ProduceAmountFactoryX: return "Produce " + big() + " at factory " + id;
    case T::ReceiveAmountDeliveries: return "Get " + big() + " resources";
    case T::ReceiveAmountDeliveriesDockX: return "Get " + big() + " resources at " + Place(row->AffectsID) + " " + id;
    case T::CollectAmountCards: return "Collect " + n + " cards";
    case T::SpendAmountTokens: return "Spend " + big() + " tokens";
    case T::EarnAmountTokens: return "Earn " + big() + " tokens";
    case T::UpgradeCard: return one ? "Upgrade 1 card level" : "Upgrade " + n + " card levels";
    case T::EvolveCard: return one ? "Evolve 1 card in rarity" : "Evolve " + n + " cards in rarity";
    case T::MonumentStage: return "Reach stage " + n + " at monument " + id;
    }
    return "";
}

engine::Action<> QuestCatalog::GetClickFunction(int simpleID) {
    const Property* row = CurrentRow(simpleID);
    // Without a view manager no kind gets an action, not even those that only highlight a footer
    // button. AutomateTotal uses the instance directly further down and relies on this check.
    if (!row || !ViewManager::instance) return {};
    const int affects = row->AffectsID;
    // The zoom is the only difference between the export quests: 12 for levels, automation and
    // orders, 20 for coins.
    auto exportAt = [](int zoom) -> engine::Action<> {
        return [zoom] {
            if (ViewManager::instance) ViewManager::instance->FocusExport(zoom);
        };
    };
    // Scoring needs the station handlers of the world registry.
    const WorldObjects* objects = WorldObjects::instance.get();
    // The registry is used only while the lookup runs. The returned action holds just the chosen
    // number, so a tap goes to the factory that was cheapest at lookup time, even if costs have
    // changed since. Without a registry there is no choice and the action is empty.
    auto leastCostFactory = [objects] {
        if (!objects) return std::optional<int>{};
        return Choose(GameData::Factories(), false,
                      [objects](int ord, const FactoryModel&) { return FactoryScore(*objects, ord, Score::NextCost); });
    };
    switch (row->Type) {
    case T::OwnLevelExport:
    case T::AutomateExport:
    case T::CompleteOrder: return exportAt(12);
    case T::EarnCoins: return exportAt(20);
    case T::OwnLevelFactories: return FocusAction(leastCostFactory(), &ViewManager::FocusFactory, 15);
    // The quest names its factory, so no scoring is needed and this works without the world
    // registry as well.
    case T::OwnLevelFactoryX:
    case T::UnlockFactoryX:
    case T::StageFactoryX: return FocusAction(affects, &ViewManager::FocusFactory, 15);
    case T::OwnLevelCarriers: {
        if (!objects) return {};
        // Looks for the carrier with the lowest next cost, as the quest only counts levels and
        // does not care where they are bought.
        const auto ord = Choose(GameData::Carriers(), false, [objects](int o, const CarrierModel&) {
            return CarrierScore(*objects, o, Score::NextCost);
        });
        return FocusAction(ord, &ViewManager::FocusCarrier, 12);
    }
    case T::OwnLevelCarrierX:
    case T::AutomateCarrierX: return FocusAction(affects, &ViewManager::FocusCarrier, 12);
    // Takes the first carrier that is not managed, in record order and without comparing costs.
    // When all are managed the result is a non-empty action, unlike AutomateDeliveriesDock, which
    // gives an empty one in the same situation.
    case T::AutomateCarriers: {
        for (const auto& [ord, carrier] : GameData::Carriers())
            if (!carrier.Managed()) return FocusAction(ord, &ViewManager::FocusCarrier, 12);
        // Nothing to focus: the tap does nothing.
        return [] {};
    }
    case T::OwnLevelDeliveriesDock:
    case T::ReceiveAmountDeliveries: {
        if (!objects) return {};
        // One search serves two goals. Level quests want the dock with the lowest summed next
        // cost, resource quests the one with the highest summed output. With costs 500 and 80 and
        // outputs 9 and 4, the first kind picks the second dock and the second kind the first.
        const bool cost = row->Type == T::OwnLevelDeliveriesDock;
        const auto ord = Choose(GameData::Docks(), !cost, [objects, cost](int o, const DockModel& dock) {
            return DockScore(*objects, o, dock, cost ? Score::NextCost : Score::Output);
        });
        return FocusAction(ord, &ViewManager::FocusDock, 19);
    }
    case T::OwnLevelDeliveriesDockX:
    case T::AutomateDeliveriesDockX:
    case T::UnlockDeliveriesDockX: return FocusAction(affects, &ViewManager::FocusDock, 17);
    // DockToAutomate reads the ship records alone, so this kind needs no handlers and no registry.
    case T::AutomateDeliveriesDock: return FocusAction(DockToAutomate(), &ViewManager::FocusDock, 17);
    case T::AutomateTotal: {
        if (!GameData::Export().Managed()) ViewManager::instance->FocusExport(12);
        for (const auto& [ord, carrier] : GameData::Carriers())
            if (!carrier.Managed()) {
                ViewManager::instance->FocusCarrier(ord, 12);
                break;
            }
        return FocusAction(DockToAutomate(), &ViewManager::FocusDock, 17);
    }
    // Progress for this kind and the next ones is made on other screens, so the tap points to a
    // footer button instead of moving the camera.
    case T::OwnStarsWorldX: return Highlight(FooterUI::ButtonType::map);
    case T::CompleteBattleX: return Highlight(FooterUI::ButtonType::battle);
    case T::CollectAmountCards:
    case T::SpendAmountTokens:
    case T::UpgradeCard:
    case T::EvolveCard: return Highlight(FooterUI::ButtonType::collectibles);
    // Goes to the factory with the greatest boosted output, whereas OwnLevelFactories goes to the
    // cheapest upgrade.
    case T::ProduceAmountFactories: {
        if (!objects) return {};
        const auto ord = Choose(GameData::Factories(), true, [objects](int o, const FactoryModel&) {
            return FactoryScore(*objects, o, Score::Output);
        });
        return FocusAction(ord, &ViewManager::FocusFactory, 18);
    }
    case T::ProduceAmountFactoryX: return FocusAction(affects, &ViewManager::FocusFactory, 18);
    case T::ReceiveAmountDeliveriesDockX: return FocusAction(affects, &ViewManager::FocusDock, 19);
    case T::MonumentStage:
        // Written out instead of using FocusAction because FocusMonument takes no zoom and so does
        // not fit that method pointer.
        return [affects] {
            if (ViewManager::instance) ViewManager::instance->FocusMonument(affects);
        };
    // Listed explicitly so that the switch stays complete: these two kinds have no single place to
    // show, and their cards get no tap action.
    case T::OwnTotalLevel:
    case T::EarnAmountTokens: return {};
    }
    return {};
}

} // namespace vellora
