/*
 * Fills a default-made save record section by section: worlds with their stations, quests and
 * monuments, then battles, inventory, store, export order and statistics. Fixed numbers stand
 * beside amounts, levels and times drawn from a single seeded generator. The order of statements
 * is therefore part of the result: a draw added, removed or moved changes the values drawn after
 * it. LateGameScene starts from this record with the default seed and then overwrites the managers
 * and champions of its own world.
 */
#pragma once
#include <cmath>
#include <string>

#include "core/Decimal.h"
#include "core/save/GameDataModel.h"
#include "production/orders/ExportOrderCatalog.h"
#include "engine/time/DateTime.h"
#include "engine/Random.h"
#include "production/orders/ExportOrderCatalog.h"

namespace vellora::testing {

// A player far into the game: every world unlocked at five stars, high levels,
// amounts of all magnitudes, quests of the last cycle, many champions, boosts,
// boxes, gifts and offers, an export order under way. Only what a load
// restores is set (no offers on display, no carrier buffers), so the record's
// save text loads back to the same text.
inline GameDataModel LateGameRecord(uint64_t seed = 7) {
    using engine::DateTime;
    using engine::DateTimeKind;
    engine::Random rng(seed);
    // A power of two picked evenly from 0 to 119 spreads the amounts over all magnitudes, where a
    // plain range would give almost only huge ones. A Value of 0.25 with exponent 10 gives 0.75 *
    // 1024 = 768.
    auto amount = [&] { return std::ldexp(rng.Value() + 0.5, static_cast<int>(rng.NextBelow(120))); };
    auto level = [&] { return 1 + static_cast<int>(rng.NextBelow(2000)); };
    const DateTime base = DateTime::FromCivil(2024, 5, 2, 7, 15, 31, DateTimeKind::Utc, 2'390'000);
    // Times lie at or before base, by less than 3,000,000 seconds, which is nearly 35 days.
    auto time = [&] { return base.AddSeconds(-static_cast<double>(rng.NextBelow(3'000'000))); };

    GameDataModel d;
    d.PlayFabSyncTimeStamp = time();
    d.CurrentWorldID = 3;
    d.Gems = 1234;
    d.Tokens = 56789;
    d.TokensEvent = 42;
    d.Credibility = 77;
    d.TotalCoins = amount();
    // Walks the worlds, docks and stations that the default model already holds and adds none, so
    // the shape of the record follows the model.
    for (auto& [id, world] : d.Worlds) {
        world.Unlocked = true;
        world.ProgressStars = 5;
        // For world 3 this is 3110, the middle of the quests 3101 to 3120 added below, so there
        // are quests on both sides of the mark.
        world.MaxQuestID = id * 1000 + 110;
        world.Coins = amount();
        world.TotalWorldCoins = amount();
        world.GameTimeM = rng.Range(0.0f, 1440.0f);
        world.LastCloudSync = time();
        for (auto& [dockOrd, dock] : world.Docks) {
            dock.StationCoins = amount();
            dock.AssignedChampionID = static_cast<int>(rng.NextBelow(60));
            for (auto& [ord, ship] : dock.Deliveries) {
                ship.Level = level();
                ship.StationCoins = amount();
                ship.Unlocked = true;
                // Ships with an even key have a manager and the others don't, so both states
                // occur.
                ship.AutoPurchased = ord % 2 == 0;
            }
        }
        for (auto& [dockOrd, carrier] : world.Carriers) {
            carrier.Level = level();
            carrier.AutoPurchased = true;
            carrier.DockCarrierCoins = amount();
            carrier.FactoryCarrierCoins = amount();
            carrier.ExportCarrierCoins = amount();
            carrier.ExportCarrierMultCoins = amount();
            carrier.ExportOrderCarrierAmount = amount();
            carrier.AssignedChampionID = static_cast<int>(rng.NextBelow(60));
        }
        for (auto& [dockOrd, factory] : world.Factories) {
            factory.Level = level();
            factory.Stage = 1 + static_cast<int>(rng.NextBelow(4));
            factory.InputCoins = amount();
            factory.OutputCoins = amount();
            factory.OutputMultCoins = amount();
            factory.AssignedChampionID = static_cast<int>(rng.NextBelow(60));
        }
        world.Export.Level = level();
        world.Export.AutoPurchased = true;
        world.Export.StationCoins = amount();
        world.Export.StationMultCoins = amount();
        world.Export.ShipCoins = amount();
        world.Export.ShipMultCoins = amount();
        for (int n = 1; n <= 20; ++n) {
            const int questID = id * 1000 + 100 + n;
            // Replaces a quest the model may already hold under this id, and takes a reference to
            // the stored one, so the two writes below land in the map and not in a copy.
            QuestModel& quest = world.Quests.insert_or_assign(questID, QuestModel(questID)).first->second;
            quest.ReachedValue = amount();
            quest.TimeStarted = time();
        }
        for (auto& [ord, monument] : world.Monuments) {
            // One stage short of the last, with the build still running: base plus three hours is
            // 10:15:31, a quarter of an hour after the clock time LateGameScene starts at.
            monument.CurrentStage = monument.MaxStage - 1;
            monument.InProgress = true;
            monument.BuildCompleteAt = base.AddHours(3);
            monument.StageAdsRemaining = 2;
        }
    }
    d.Battle.MaxBattleID = 131;
    d.BattleEvent.MaxBattleID = 12;
    for (int slot = 1; slot <= 5; ++slot) {
        d.Battle.AssignedChampions[slot] = 100 + slot;
        d.BattleEvent.AssignedChampions[slot] = 200 + slot;
    }

    InventoryModel& inv = d.Inventory;
    for (int w = 1; w <= 3; ++w) {
        inv.Boosts.emplace_back("DoubleAd", w, rng.Range(0.0f, 36000.0f));
        inv.Boosts.emplace_back("BottleneckFactories", w, rng.Range(0.0f, 120.0f));
    }
    for (const char* key : {"SmallBox", "GemsS", "RarityBadgeEpic", "NewChampBox", "TutorialBox"}) {
        inv.Items[key] = static_cast<int>(rng.NextBelow(50));
        inv.ItemsEvent[key] = static_cast<int>(rng.NextBelow(5));
    }
    for (int id = 1; id <= 150; ++id) {
        // The remainder folds a level of 1 to 2000 into 1 to 60: 119 gives 60, and 120 gives 1.
        ChampionModel champion(id, level() % 60 + 1, static_cast<int>(rng.NextBelow(400)),
                               static_cast<int>(rng.NextBelow(4)));
        champion.New = id % 7 == 0;
        inv.Champions.insert_or_assign(id, champion);
        // The event inventory gets copies of the first 30 champions, so the two lists agree on
        // them but can change apart.
        if (id <= 30) inv.ChampionsEvent.insert_or_assign(id, champion);
    }
    // Sets counts only for the rarities the model lists already; no key is added here.
    for (auto& [rarity, count] : inv.RarityBadges) count = static_cast<int>(rng.NextBelow(30));
    for (auto& [rarity, count] : inv.RarityBadgesEvent) count = static_cast<int>(rng.NextBelow(30));
    for (int id = 1; id <= 12; ++id) {
        // The second value runs through 1 to 5: id 4 gives 5, id 5 gives 1.
        inv.Companions.insert_or_assign(id, CompanionModel(id, 1 + id % 5, id * 3));
        if (id <= 3) inv.CompanionsEvent.insert_or_assign(id, CompanionModel(id, 2, id));
    }

    StorePersistModel& store = d.StorePersist;
    store.FreeBoxes.emplace_back(base.AddHours(4), "SmallBox");
    store.FreeBoxes.emplace_back(base.AddHours(8), "SmallBox");
    store.FreeBoxesEvent.emplace_back(base.AddMinutes(10), "SmallBox");
    store.AdOffer.UtcLastCycleReset = DateTime::FromCivil(2024, 5, 2, 0, 0, 0, DateTimeKind::Utc);
    store.AdOffer.TokenAdsAvailable = 1;
    store.AdOffer.DailyDoubleAdsWatched = 4;
    for (int n = 0; n < 6; ++n) {
        StorePersistModel::RemoteGiftModel gift;
        gift.GrantDate = time();
        gift.Origin = "Support";
        gift.PickedUp = n % 2 == 0;
        gift.Type = "Gems";
        // The first gift has no message at all, the others have one with quotes and a line break,
        // so both the absent value and the escaping of text go through the save.
        gift.Message = n == 0 ? std::optional<std::string>{} : std::optional<std::string>("Sorry for the \"outage\"\n");
        gift.Amount = 10 * n;
        store.RemoteGifts.push_back(gift);

        StorePersistModel::ShopCardOfferModel offer;
        // Marked as local time, unlike the UTC base, so the save text has to carry the kind as
        // well.
        offer.CreatedAt = base.WithKind(DateTimeKind::Local);
        offer.ItemKey = "ChampCard" + std::to_string(n);
        offer.OptID = n;
        offer.Amount = 5 + n;
        offer.Purchased = n == 2;
        offer.Currency = n == 0 ? "Free" : "Gems";
        offer.Price = 20 * n;
        store.ShopCardOffers.push_back(offer);
        if (n < 2) store.ShopCardOffersEvent.push_back(offer);
    }

    ExportOrderModel& order = d.ExportOrder;
    order.NextOrdersAt = base.AddSeconds(150);
    order.InProgress = true;
    for (int dock = 1; dock <= 3; ++dock) {
        // Whole-number targets; the amount at the station is drawn as a share of its own target,
        // so the target must be set first. A target of 768 and a share of 0.25 give 192.
        order.OrderTarget[dock] = std::floor(amount());
        order.AmountAtStation[dock] = rng.Value() * order.OrderTarget[dock];
    }
    order.CanDouble = true;
    order.Look = ExportOrderCatalog::LookType::C;
    order.NextReward = {"Coins", std::floor(amount())};

    StatisticsModel& s = d.Statistics;
    s.AdRevenue = 12.375f;
    // One third has no exact binary or decimal form, so it comes back equal only if enough digits
    // are written; 12.375 above is exact.
    s.IAPRevenue = 1.0f / 3;
    s.AdWatchCounter = 321;
    s.IAPCounter = 2;
    s.SessionID = 87;
    s.Progress = 40;
    // Close to the top of a signed 32-bit integer, 2,147,483,647.
    s.DeliveriesCount = 2'000'000'000;
    s.CarrierPicksCountE = 123456;
    s.CarrierPicksCountDS = 654321;
    s.FreeBoxCounter = 31;
    s.OrderCounter = 17;
    s.MaxWorldStartReport = 3;
    s.MaxWorldEndReport = 2;
    s.UsedFreeDouble = true;
    // Has more digits than a double can hold, so a detour through floating point would show as a
    // changed text. The result of Parse is used unchecked, so the literal must stay a valid
    // decimal.
    s.ScreenTimeH = *Decimal::Parse("123.4513888888888888888888889");
    s.ReportedPlayMinute = 60;
    s.ReviewCode = 3;
    for (int m = 0; m < 40; ++m) d.ReadMessages.insert("news-" + std::to_string(m));
    return d;
}

} // namespace vellora::testing
