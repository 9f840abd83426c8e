/*
 * Moves currency and items for shop purchases and maintains the champion-card offers held in
 * GameData. A gem or token purchase checks the balance, deducts the price and then grants the
 * bundle. A store purchase has two halves: one call starts it, and a later call grants the
 * catalog's list for the key pair, requests a save and confirms. Offer renewal changes the shared
 * list in a fixed order: expired offers go, new ones are drawn, then prices are settled, because
 * settling compares the prices of the filled list.
 */
#include "shop/PurchaseManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "champions/ChampionCatalog.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCatalog.h"
#include "champions/items/ItemManager.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/economy/CurrencyManager.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/media/AudioManager.h"
#include "core/save/DataLoader.h"
#include "core/time/ServerTimeManager.h"
#include "engine/Random.h"
#include "services/ReportingEventsManager.h"
#include "shop/ShopWindow.h"
#include "shop/store/StorePurchases.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Items = ItemCatalog::Items;
using Offer = StorePersistModel::ShopCardOfferModel;
using Resource = ReportingEventsManager::Resource;

constexpr float kRandomPartExponent = 2.2f;
constexpr float kRandomPartFactor = 70.0f;
constexpr float kCardsPerStar = 2.5f;
// Exponents below 1 grow slowly with the stars. At 100 stars the random part is multiplied by
// about 2.4, while the gem price is divided by about 2.3 and the token price by about 1.6.
constexpr float kAmountStarExponent = 0.19f;
constexpr float kGemPriceStarExponent = 0.18f;
constexpr float kTokenPriceStarExponent = 0.1f;
constexpr float kMinCards = 10.0f;
// Bounds the drawing loop, since a draw that hits an already offered champion adds nothing.
constexpr int kRefillTries = 50;

std::string Text(const PurchaseManager::IAPKey& key) { return "(" + key.first + ", " + key.second + ")"; }

void ShowMessage(PopUpInfoBarManager::Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

bool StartsWith(const std::string& text, const char* prefix) { return std::string_view(text).starts_with(prefix); }

// Decides how many offers are worth making: a champion at its card limit or at the last evolve
// stage does not count.
bool Upgradable(const ChampionModel& champion) {
    return champion.CumulatedAmount() < ChampionCatalog::MaxCardsToCollect() &&
           champion.EvolveStage < ChampionCatalog::MaxEvolve;
}

bool IsTokens(const Offer& offer) { return offer.Currency.value_or("") == Items::Tokens; }

// The window start of the oldest offer; the list is not empty.
engine::DateTime EarliestStart(const StorePersistModel::ShopCardOfferList& offers) {
    return std::min_element(offers.begin(), offers.end(),
                            [](const Offer& a, const Offer& b) { return a.CreatedAt < b.CreatedAt; })
        ->CreatedAt;
}

// 08:10 gives that day's 00:00 and 15:40 gives its 12:00. Offers carry this start and not the
// moment they were drawn, so those of one window expire together.
engine::DateTime WindowStart(engine::DateTime now) {
    const bool afternoon = now.TimeOfDay() >= engine::TimeSpan::FromHours(12);
    return now.Date().AddHours(afternoon ? 12 : 0);
}

// The price formulas divide by a power of the stars: at 0 stars that would
// be a division by zero, so the divisors count at least one star.
Offer DrawOffer(int championID, int totalStars, int tokenOffers, engine::Random& random, engine::DateTime windowStart) {
    const float stars = static_cast<float>(totalStars);
    const float divisorStars = std::max(stars, 1.0f);
    const float r = random.Value();
    // With r = 0.5 and 100 stars, w is 15, cards is 250 + 2.4 * 15 or about 285.98, and the amount
    // is cut to 285. The gem price is then 171 / 2.29, cut to 74; in tokens it would be 1339.5 /
    // 1.58, cut to 845.
    const int w = static_cast<int>(std::pow(r, kRandomPartExponent) * kRandomPartFactor);
    const float cards = stars * kCardsPerStar + std::pow(stars, kAmountStarExponent) * static_cast<float>(w);
    // At 0 stars both summands are 0, so the minimum of 10 cards applies.
    const int amount = static_cast<int>(std::max(kMinCards, cards));
    const float amountF = static_cast<float>(amount);
    const int gemPrice = static_cast<int>(amountF * PurchaseCatalog::ShopCardOffers::gemPricePerCard /
                                          std::pow(divisorStars, kGemPriceStarExponent));

    Offer offer;
    offer.CreatedAt = windowStart;
    offer.ItemKey = Items::ChampionOffer;
    offer.OptID = championID;
    offer.Amount = amount;
    offer.Purchased = false;
    // Drawn before the token count is tested, so an offer takes two values from the generator
    // whichever currency it gets.
    const float second = random.Value();
    // Tokens need a second draw below 0.25 and at most one token offer in the list so far, which
    // keeps drawing from going beyond two of them.
    if (tokenOffers <= 1 && second < PurchaseCatalog::ShopCardOffers::tokenToGemPriceSelectRatio) {
        offer.Currency = Items::Tokens;
        offer.Price = static_cast<int>(amountF * PurchaseCatalog::ShopCardOffers::tokenPricePerCard /
                                       std::pow(divisorStars, kTokenPriceStarExponent));
    } else {
        offer.Currency = Items::Gems;
        offer.Price = gemPrice;
    }
    return offer;
}

// Tops the list up and keeps the offers already in it. The number of upgradable champions limits
// the target, so three of them give at most three offers even though six are allowed. Repeated
// draws use up tries, so the list can end shorter than the target.
void Refill(StorePersistModel::ShopCardOfferList& offers, engine::DateTime windowStart) {
    const auto& champions = GameData::Champions();
    const int upgradable = static_cast<int>(
        std::count_if(champions.begin(), champions.end(), [](const auto& c) { return Upgradable(c.second); }));
    const size_t target = static_cast<size_t>(std::min(PurchaseCatalog::ShopCardOffers::maxAllowedOffers, upgradable));
    engine::Random& random = engine::Random::Shared();
    // Without champions the target is 0 and the body never runs, so the pick below always has an
    // entry to point at.
    for (int i = 0; i < kRefillTries && offers.size() < target; ++i) {
        // Any owned champion may be drawn, upgradable or not.
        auto pick = champions.begin();
        std::advance(pick, random.Range(0, static_cast<int>(champions.size())));
        const int id = pick->first;
        const bool offered = std::any_of(offers.begin(), offers.end(), [id](const Offer& o) {
            return o.ItemKey.value_or("") == Items::ChampionOffer && o.OptID == id;
        });
        if (offered) continue;
        // Counted again for each new offer, because the one just added may have been for tokens.
        const int tokenOffers = static_cast<int>(std::count_if(offers.begin(), offers.end(), IsTokens));
        offers.push_back(DrawOffer(id, GameData::TotalStars(), tokenOffers, random, windowStart));
    }
}

// One offer is free; one priced strictly between the cheapest and the
// dearest goes to tokens when none does yet.
void SettlePrices(StorePersistModel::ShopCardOfferList& offers) {
    if (offers.empty()) return;
    // The prices are copied out because low and high point into the list, whose elements change
    // below. With gem prices 20, 40 and 74, the 20 becomes free, 74 stays the upper bound, and 40
    // is the one left in between.
    const auto [low, high] = std::minmax_element(offers.begin(), offers.end(),
                                                 [](const Offer& a, const Offer& b) { return a.Price < b.Price; });
    const int min = low->Price;
    const int max = high->Price;
    // An offer that is already free, taken or not, blocks a second one, so renewing again within a
    // window gives nothing more away.
    if (std::none_of(offers.begin(), offers.end(), [](const Offer& o) { return o.Price == 0; })) {
        Offer& cheapest = *std::find_if(offers.begin(), offers.end(), [min](const Offer& o) { return o.Price == min; });
        cheapest.Price = 0;
        cheapest.Currency = Items::Gems;
    }
    if (std::any_of(offers.begin(), offers.end(), IsTokens)) return;
    std::vector<Offer*> between;
    // Both bounds are strict: the free offer and those at the top price stay as they are. If all
    // prices were equal, nothing qualifies and no token offer is made.
    for (Offer& o : offers)
        if (o.Price > 0 && o.Price < max) between.push_back(&o);
    if (between.empty()) return;
    Offer& chosen = *between[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(between.size())))];
    chosen.Currency = Items::Tokens;
    // Scales by the ratio of the two per-card prices: 40 gems become 40 * 4.7 / 0.6, cut to 313
    // tokens.
    chosen.Price =
        static_cast<int>(static_cast<float>(chosen.Price) * PurchaseCatalog::ShopCardOffers::tokenPricePerCard /
                         PurchaseCatalog::ShopCardOffers::gemPricePerCard);
}

} // namespace

bool PurchaseManager::PurchaseIGItem(const ItemBundle& item) {
    if (item.optCurrency.empty()) return false;
    // The dialog may have been built before gems or tokens were spent elsewhere,
    // and the balances have no floor: the price is checked again here.
    if (item.optCurrency == Items::Gems) {
        if (!CurrencyManager::CanBuyWithGems(item.optPrice)) {
            ShowMessage(PopUpInfoBarManager::Message::NotEnoughGems);
            return false;
        }
        CurrencyManager::ReduceGems(item.optPrice);
    } else if (item.optCurrency == Items::Tokens) {
        if (!CurrencyManager::CanBuyWithTokens(item.optPrice)) {
            ShowMessage(PopUpInfoBarManager::Message::NotEnoughTokens);
            return false;
        }
        CurrencyManager::ReduceTokens(item.optPrice);
    }
    // Reached after the price has been deducted; the false makes the grant show its own window.
    GrantItemBundle(item, false);
    AudioManager::Play(AudioManager::Type::ItemPurchase);
    if (item.optCurrency == Items::Gems) Resource::ReportPurchaseWithGems(item);
    else if (item.optCurrency == Items::Tokens) Resource::ReportPurchaseWithTokens(item);
    return true;
}

// The first matching branch wins. Currencies match by prefix, so an ID such as "TokensM" counts as
// tokens, while a champion offer must match exactly and names its champion in optRefID.
void PurchaseManager::GrantItemBundle(const ItemBundle& item, bool grantingFromList) {
    if (StartsWith(item.ID, Items::Gems)) {
        CurrencyManager::AddGems(item.Amount);
        Resource::ReportGemsAdded(item);
    } else if (StartsWith(item.ID, Items::Tokens)) {
        CurrencyManager::AddTokens(item.Amount);
        Resource::ReportTokensAdded(item);
    } else if (!grantingFromList && item.ID.starts_with("InstantCoins")) {
        CurrencyManager::AddIdleCoins(ItemCatalog::InstantCoinsValue(item.ID), false);
    } else if (item.ID == Items::ChampionOffer) {
        // Straight onto the card count, as the offer promised.
        auto& champions = GameData::Champions();
        if (auto it = champions.find(item.optRefID); it != champions.end()) it->second.Amount += item.Amount;
    } else {
        for (int i = 0; i < item.Amount; ++i) ItemManager::AddItemToInventory(item.ID, 1);
    }
    // A list opens one window for its bundles together, so a single grant inside it must not open
    // another.
    if (grantingFromList || !GrantAnimationWindow::instance) return;
    GrantAnimationWindow::Config config = ItemCatalog::GrantAnimationConfigForItem(item.ID);
    config.optionalAmount = item.Amount;
    config.executeOnCloseAction = ItemCatalog::GetAnimationForItem(item.ID, item.Amount);
    GrantAnimationWindow::instance->Open(config);
}

// Grants happen in the loop whether or not a window exists; the configs gathered beside them only
// feed the display.
void PurchaseManager::GrantItemBundleList(const PurchaseCatalog::BundleList& itemBundles) {
    std::vector<GrantAnimationWindow::Config> configs;
    for (const ItemBundle& bundle : itemBundles) {
        GrantItemBundle(bundle, true);
        GrantAnimationWindow::Config config = ItemCatalog::GrantAnimationConfigForItem(bundle.ID);
        config.optionalAmount = bundle.Amount;
        configs.push_back(std::move(config));
    }
    if (GrantAnimationWindow::instance) GrantAnimationWindow::instance->Open(std::move(configs), false, true);
}

// Nothing is granted here: the items come with InvokeActionAfterIAPPurchase, which needs the same
// pair to be a key of IAPCatalog.
void PurchaseManager::PurchaseIAPItem(const IAPKey& key) {
    IStorePurchases& store = StorePurchases::Current();
    if (store.IsInitializing()) {
        LogHelper::LogError("Can't Purchase, init running");
        return;
    }
    store.StartPurchase(key);
    if (FullScreenLoadingAnimation::instance) FullScreenLoadingAnimation::instance->Activate(0.0f);
}

// Each call with a known pair grants the list, so it belongs to one completed purchase.
void PurchaseManager::InvokeActionAfterIAPPurchase(const IAPKey& key) {
    LogHelper::Log("InvokeActionAfterIAPPurchase: " + Text(key));
    const auto* list = PurchaseCatalog::IAPCatalog().Find(key);
    if (!list) return;
    LogHelper::Log("ContainsKey \u2013\u00a0InvokeActionAfterIAPPurchase: " + Text(key));
    GrantItemBundleList(**list);
    // A save owner outside a scene (tests, tools) has no object to run the save on.
    if (DataLoader* owner = DataLoader::instance.get(); owner && owner->gameObject())
        owner->TriggerSaveExternallyAsync(0.0f);
    // Confirmed last, after the grant and the save request; the other way round the store would be
    // told of a grant that had not happened yet.
    StorePurchases::Current().ConfirmPurchaseGranted(key);
    AudioManager::Play(AudioManager::Type::ItemPurchase);
}

// Offline the list stays untouched, since window and expiry are both measured in server time.
void PurchaseManager::RenewShopCardOffers() {
    if (!ServerTimeManager::IsOnline()) return;
    const engine::DateTime now = ServerTimeManager::ServerTime();
    auto& offers = GameData::ShopCardOffers();
    std::optional<engine::DateTime> previousStart;
    if (!offers.empty()) {
        // Read before the erase, which may remove the very offers whose start is needed for the
        // comparison at the end.
        previousStart = EarliestStart(offers);
        const auto cycle = engine::TimeSpan::FromHours(PurchaseCatalog::ShopCardOffers::hourRefreshCycle);
        std::erase_if(offers, [&](const Offer& o) { return now - o.CreatedAt > cycle; });
    }
    const engine::DateTime windowStart = WindowStart(now);
    Refill(offers, windowStart);
    SettlePrices(offers);
    // An empty list before the call counts as a new window too. Further calls within the same
    // window leave the open shop's cards alone.
    const bool newWindow = !previousStart || *previousStart != windowStart;
    if (newWindow && ShopWindow::instance && ShopWindow::instance->IsOpen()) ShopWindow::instance->InitCardOffers();
}

engine::TimeSpan PurchaseManager::NewCardOffersIn() {
    const auto& offers = GameData::ShopCardOffers();
    if (!ServerTimeManager::IsOnline() || offers.empty()) return {};
    const engine::DateTime earliest = EarliestStart(offers);
    // Offers of the 12:00 window seen at 15:40 give 8 h 20 min.
    return earliest.AddHours(PurchaseCatalog::ShopCardOffers::hourRefreshCycle) - ServerTimeManager::ServerTime();
}

bool PurchaseManager::FreeCardOfferAvailable() {
    for (const auto& offer : GameData::ShopCardOffers())
        if (offer.Price == 0 && !offer.Purchased) return true;
    return false;
}

} // namespace vellora
