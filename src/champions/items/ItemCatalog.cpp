/*
 * Answers lookups by item key from one constant table and builds on them: sprites, names, reward
 * window settings, flights to the HUD and the value of instant coins. The lookups hold no changing
 * state, while InstantCoinsValue reads the current income, world and daylight at the time of the
 * call. Flights are returned as actions to be run later, and they look up the animation object
 * only when they run. Gem bundles are kept apart from the other flights because their particle
 * counts are fixed.
 */
#include "champions/items/ItemCatalog.h"

#include <algorithm>
#include <array>

#include "core/economy/IdleCashManager.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "presentation/daylight/DaylightManager.h"
#include "ui/BackgroundAnimationUI.h"

namespace vellora {
namespace {

using Items = ItemCatalog::Items;

// The views refer to string literals, so rows can be constexpr and stay valid for the whole run.
struct Row {
    std::string_view key;
    std::string_view sprite;
    std::string_view name;
};

// The table's order; "ClassicPouch" has neither sprite nor name.
constexpr std::array<Row, 31> kRows = {{
    {Items::Coins, "Icon_GoldCoin", "Coins"},
    {Items::InstantCoinsS, "Icon_GoldCoins", "Small Instant Coins"},
    {Items::InstantCoinsM, "Icon_GoldCoins", "Medium Instant Coins"},
    {Items::InstantCoinsL, "Icon_GoldCoins", "Large Instant Coins"},
    {Items::Tokens, "Icon_StarToken", "Tokens"},
    {Items::TokensS, "Icon_StarToken", "Small Tokens"},
    {Items::TokensM, "Icon_StarToken", "Medium Tokens"},
    {Items::TokensL, "Icon_StarToken", "Large Tokens"},
    {Items::Gems, "Icon_GemBlue", "Gems"},
    {Items::GemsXS, "Icon_GemBlue", ""},
    {Items::GemsS, "Icon_GemBlue", ""},
    {Items::GemsM, "Icon_GemBlue", ""},
    {Items::GemsL, "Icon_GemBlue", ""},
    {Items::GemsXL, "Icon_GemBlue", ""},
    {Items::GemsXXL, "Icon_GemBlue", ""},
    {Items::Credibility, "Icon_Credibility_Coin", "Credibility"},
    {Items::TutorialBox, "chest_5_icon", "Entry Box"},
    {Items::SmallBox, "chest_4_icon", "Small Box"},
    {Items::BigBox, "chest_1_icon", "Big Box"},
    {Items::MegaBox, "chest_7_icon", "Mega Box"},
    {Items::RoyalBox, "chest_3_icon", "Royal Box"},
    {Items::NewChampBox, "chest_6_icon", "New Champ Box"},
    {Items::NewChampBoxV1, "chest_6_icon", "New Champ Box"},
    {Items::NewChampBoxV2, "chest_6_icon", "New Champ Box"},
    {Items::StarUpBox, "chest_2_icon", "Star Box"},
    {Items::ChampionOffer, "Icon_Collectibles_large", "Champion Card"},
    {Items::RarityBadgeCommon, "IconMajorLevel_1", "Common Badge"},
    {Items::RarityBadgeGreat, "IconMajorLevel_2", "Great Badge"},
    {Items::RarityBadgeRare, "IconMajorLevel_3", "Rare Badge"},
    {Items::RarityBadgeEpic, "IconMajorLevel_4", "Epic Badge"},
    {Items::RarityBadgeLegendary, "IconMajorLevel_5", "Legendary Badge"},
}};

// Compares the text of the whole key, and returns null for a key without a row, which callers must
// test. The pointer refers to the constant table and does not expire.
const Row* Find(std::string_view key) {
    for (const Row& row : kRows)
        if (row.key == key) return &row;
    return nullptr;
}

using Play = void (BackgroundAnimationUI::*)(int);

// A flight on the reward flights as they are when it runs.
engine::Action<> Flight(Play play, int amount) {
    // Captures the method and the count but not the instance, so an action kept for a while never
    // holds an old object and does nothing if there is none when it runs.
    return [play, amount] {
        if (BackgroundAnimationUI* flights = BackgroundAnimationUI::instance.get()) (flights->*play)(amount);
    };
}

// The gem bundles fly their own counts; their flights are built once.
const engine::Action<>* GemBundleFlight(std::string_view key) {
    // Being static, the array outlives the call, so the returned pointer to an element stays
    // valid.
    static const std::array<std::pair<std::string_view, engine::Action<>>, 6> bundles = {{
        {Items::GemsXS, Flight(&BackgroundAnimationUI::PlayGemAnimationTitleBar, 10)},
        {Items::GemsS, Flight(&BackgroundAnimationUI::PlayGemAnimationTitleBar, 15)},
        {Items::GemsM, Flight(&BackgroundAnimationUI::PlayGemAnimationTitleBar, 20)},
        {Items::GemsL, Flight(&BackgroundAnimationUI::PlayGemAnimationTitleBar, 20)},
        {Items::GemsXL, Flight(&BackgroundAnimationUI::PlayGemAnimationTitleBar, 20)},
        {Items::GemsXXL, Flight(&BackgroundAnimationUI::PlayGemAnimationTitleBar, 20)},
    }};
    for (const auto& [bundle, flight] : bundles)
        if (bundle == key) return &flight;
    return nullptr;
}

// An upper limit only: 50 becomes 20 and 7 stays 7, while zero or a negative amount passes through
// unchanged.
constexpr int kMaxFlightParticles = 20;

} // namespace

std::string ItemCatalog::GetSpriteNameForItem(std::string_view itemKey) {
    const Row* row = Find(itemKey);
    return row ? std::string(row->sprite) : std::string();
}

const engine::Sprite* ItemCatalog::GetSpriteForItem(std::string_view itemKey, bool large) {
    const std::string name = GetSpriteNameForItem(itemKey);
    if (large)
        if (const engine::Sprite* sprite = SpriteLoader::GetSpriteByName(name + "_large", true)) return sprite;
    return SpriteLoader::GetSpriteByName(name, false);
}

std::string ItemCatalog::GetItemName(std::string_view itemKey) {
    // The prefix test comes before the table, so a "NewChampBox" key with a suffix that has no row
    // still gets a name.
    if (itemKey.starts_with(Items::NewChampBox)) return "New Champ Box";
    const Row* row = Find(itemKey);
    return row ? std::string(row->name) : std::string();
}

int ItemCatalog::InstantCoinsTimeEq(std::string_view key) {
    if (key == Items::InstantCoinsM) return 4;
    if (key == Items::InstantCoinsL) return 24;
    return 1;
}

double ItemCatalog::InstantCoinsValue(std::string_view key) {
    const int hours = InstantCoinsTimeEq(key);
    // Hours times 3600 seconds: at 2 coins per second the medium item gives 4 * 3600 * 2 = 28800.
    double value = IdleCashManager::IdleCashPerSecond() * (hours * 3600.0);
    // The limit applies to the total for all the hours, not to the rate per second.
    if (value < 10.0) {
        // A world without the first carrier or ship counts their trips as 0.
        const auto& carriers = GameData::Carriers();
        const auto carrier = carriers.find(1);
        const double carrierTrip = carrier != carriers.end() ? carrier->second.OutputBoosted() : 0.0;
        double shipTrip = 0.0;
        const auto& docks = GameData::Docks();
        if (const auto dock = docks.find(1); dock != docks.end())
            if (const auto ship = dock->second.Deliveries.find(1); ship != dock->second.Deliveries.end())
                shipTrip = ship->second.OutputBoosted();
        // The smaller trip counts, but at least 100 per hour. For the large item, trips of 5000
        // and 3000 give max(2400, 3000) = 3000; with no ship the smaller trip is 0 and the result
        // is 2400.
        value = std::max(hours * 100.0, std::min(carrierTrip, shipTrip));
    }
    // Doubling comes last, so it applies to the minimum as well: the small item's 100 becomes 200
    // at night.
    return DaylightManager::CurrentDaylight == DaylightManager::DaylightMode::Night ? value * 2.0 : value;
}

engine::Action<> ItemCatalog::GetAnimationForItem(std::string_view itemKey, int animatedAmount) {
    const int n = std::min(animatedAmount, kMaxFlightParticles);
    // Bundles are checked first and ignore animatedAmount: "GemsXS" flies 10 particles whatever
    // was asked for.
    if (const engine::Action<>* bundle = GemBundleFlight(itemKey)) return *bundle;
    static constexpr std::array<std::pair<std::string_view, Play>, 8> flights = {{
        {Items::Tokens, &BackgroundAnimationUI::PlayStarTokenAnimationTitleBar},
        {Items::Coins, &BackgroundAnimationUI::PlayCoinAnimationTitleBar},
        {Items::Gems, &BackgroundAnimationUI::PlayGemAnimationTitleBar},
        {Items::RarityBadgeCommon, &BackgroundAnimationUI::PlayCommonBadgeAnimationFooter},
        {Items::RarityBadgeGreat, &BackgroundAnimationUI::PlayGreatBadgeAnimationFooter},
        {Items::RarityBadgeRare, &BackgroundAnimationUI::PlayRareBadgeAnimationFooter},
        {Items::RarityBadgeEpic, &BackgroundAnimationUI::PlayEpicBadgeAnimationFooter},
        {Items::RarityBadgeLegendary, &BackgroundAnimationUI::PlayLegendaryBadgeAnimationFooter},
    }};
    for (const auto& [key, play] : flights)
        if (key == itemKey) return Flight(play, n);
    // The champion card flies to a target of its own with a named sprite, which does not fit the
    // table's one-argument methods.
    if (itemKey == Items::ChampionOffer)
        return [n] {
            if (BackgroundAnimationUI* flights = BackgroundAnimationUI::instance.get())
                flights->PlayGenericTargetedAnimation("Icon_Collectibles", n,
                                                      BackgroundAnimationUI::collectiblesIcon());
        };
    // An empty action tells the caller that the item has no flight, so it must be tested before it
    // is invoked.
    return {};
}

GrantAnimationConfig ItemCatalog::GrantAnimationConfigForItem(const std::string& itemKey) {
    GrantAnimationConfig config;
    config.itemKey = itemKey;
    config.sprite = GetSpriteForItem(itemKey, true);
    config.titleText = GetItemName(itemKey);
    return config;
}

} // namespace vellora
