#include "core/save/SaveGameManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/economy/GameBalancing.h"
#include "core/save/DoubleStringConverter.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/save/SaveEnumText.h"
#include "engine/Random.h"
#include "production/world/WorldCatalog.h"
#include "progression/QuestCatalog.h"

namespace vellora {
namespace {

using Json = SaveJsonReader::Json;
using Reader = SaveJsonReader;

// Counts the skipped values of one load for its report; main thread only.
int skippedValues = 0;

void Skip(std::string_view key, std::string_view why) {
    ++skippedValues;
    std::string message = "Saved value \"";
    message += key;
    message += "\" skipped: ";
    message += why;
    message += ". The value already held is kept.";
    LogHelper::LogWarning(message);
}

// A present key whose value converts sets target; a present key whose value
// does not is skipped. True when target was set.
template <class T, class Convert>
bool Read(const Json& object, std::string_view key, T& target, Convert convert, std::string_view what) {
    const Json* value = Reader::Find(object, key);
    if (value == nullptr) return false;
    if (auto converted = convert(*value)) {
        target = std::move(*converted);
        return true;
    }
    Skip(key, what);
    return false;
}

bool ReadInt(const Json& o, std::string_view key, int& target) {
    return Read(o, key, target, Reader::ToInt, "not a whole number within the range of its field");
}
bool ReadBool(const Json& o, std::string_view key, bool& target) {
    return Read(o, key, target, Reader::ToBool, "not true or false");
}
bool ReadDouble(const Json& o, std::string_view key, double& target) {
    return Read(o, key, target, Reader::ToDouble, "not a number");
}
bool ReadFloat(const Json& o, std::string_view key, float& target) {
    return Read(o, key, target, Reader::ToFloat, "not a 32-bit number");
}
bool ReadDecimal(const Json& o, std::string_view key, Decimal& target) {
    return Read(o, key, target, Reader::ToDecimal, "not a decimal number");
}
bool ReadDate(const Json& o, std::string_view key, engine::DateTime& target) {
    return Read(
        o, key, target, [](const Json& v) { return Reader::ToDateTime(v); }, "not a date-time");
}
bool ReadString(const Json& o, std::string_view key, std::string& target) {
    return Read(o, key, target, Reader::ToText, "not a text");
}
// null is an absent text.
bool ReadText(const Json& o, std::string_view key, std::optional<std::string>& target) {
    return Read(
        o, key, target,
        [](const Json& v) -> std::optional<std::optional<std::string>> {
            if (v.is_null()) return std::optional<std::string>{};
            if (auto text = Reader::ToText(v)) return std::optional<std::string>(std::move(*text));
            return std::nullopt;
        },
        "not a text");
}

// A balance below 0 cannot be spent back up; it starts again from 0.
template <class T>
void NotNegative(std::string_view key, T& value) {
    if (!(value < T{0})) return;
    std::string text;
    if constexpr (std::is_floating_point_v<T>) text = DoubleStringConverter::ToText(value);
    else text = std::to_string(value);
    LogHelper::LogWarning("Saved value \"" + std::string(key) + "\" is negative (" + text + "). It is set to 0.");
    value = T{0};
}

bool IsObject(const Json& value, std::string_view what) {
    if (value.is_object()) return true;
    Skip(what, "not an object");
    return false;
}
bool IsArray(const Json& value, std::string_view what) {
    if (value.is_array()) return true;
    Skip(what, "not a list");
    return false;
}

// The present member if it is an object; a member of another kind is skipped.
const Json* ObjectAt(const Json& o, std::string_view key) {
    const Json* value = Reader::Find(o, key);
    return value != nullptr && IsObject(*value, key) ? value : nullptr;
}
const Json* ArrayAt(const Json& o, std::string_view key) {
    const Json* value = Reader::Find(o, key);
    return value != nullptr && IsArray(*value, key) ? value : nullptr;
}

// For each entry of a loaded map whose integer key names a record, merge(entry,
// record); keys the records do not have are ignored.
template <class Map, class Merge>
void MergeKeyed(const Json& loaded, std::string_view what, Map& records, Merge merge) {
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        const auto key = Reader::ParseInt(it.key());
        if (!key) {
            Skip(what, "a key is not a whole number");
            continue;
        }
        if (auto record = records.find(*key); record != records.end()) merge(it.value(), record->second);
    }
}

// A loaded map of int keys to values (battle assignments, order amounts).
template <class V, class Convert>
std::map<int, V> ReadIntMap(const Json& loaded, std::string_view what, Convert convert) {
    std::map<int, V> out;
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        const auto key = Reader::ParseInt(it.key());
        auto value = convert(it.value());
        if (!key || !value) {
            Skip(what, "an entry is not a whole-number key with a number");
            continue;
        }
        out.insert_or_assign(*key, std::move(*value));
    }
    return out;
}

// "Level" is at least 1. A "LevelScale" that differs from the station's current
// factor f rescales the level to f x level / scale: a later balancing of the
// station keeps its strength. The result is at least 1 as well.
void MergeLevel(const Json& data, int& level, double factor) {
    int loaded = 0;
    if (ReadInt(data, "Level", loaded)) level = std::max(loaded, 1);
    double scale = 0;
    if (!ReadDouble(data, "LevelScale", scale) || !(scale > 0) || !(std::fabs(scale - factor) > 0.0001)) return;
    const double rescaled = std::trunc(factor * static_cast<double>(level) / scale);
    if (!(rescaled < 2147483648.0)) {
        Skip("LevelScale", "the rescaled level is out of range");
        return;
    }
    level = rescaled < 1 ? 1 : static_cast<int>(rescaled);
}

long long TotalStars(const GameDataModel& data) {
    long long stars = 0;
    for (const auto& [id, world] : data.Worlds) stars += world.ProgressStars;
    return stars;
}

int ReviewCodeForStars(long long stars) {
    if (stars < 3) return 0;
    if (stars < 7) return 1;
    if (stars < 10) return 2;
    if (stars < 14) return 3;
    return 0;
}

ExportOrderCatalog::LookType RandomLook() {
    return static_cast<ExportOrderCatalog::LookType>(engine::Random::Shared().Range(1, 5));
}

} // namespace

GameDataModel SaveGameManager::CreateDefaultGameData() { return GameDataModel(); }

SaveGameManager::MergeResult SaveGameManager::UpdateFromLoaded(std::string_view loadedDataString) {
    return UpdateFromLoaded(loadedDataString, GameData::Data());
}

SaveGameManager::MergeResult SaveGameManager::UpdateFromLoaded(std::string_view loadedDataString,
                                                               GameDataModel& target) {
    const auto parsed = Reader::Parse(loadedDataString);
    if (!parsed.Ok()) return {false, "not valid JSON: " + parsed.error, 0};
    return UpdateFromParsed(*parsed.value, target);
}

SaveGameManager::MergeResult SaveGameManager::UpdateFromParsed(const Json& loaded, GameDataModel& root) {
    if (!loaded.is_object()) return {false, "the text is not one JSON object", 0};
    const int skippedBefore = skippedValues;

    ReadDate(loaded, "GameStartedTimeStamp", root.GameStartedTimeStamp);
    if (const Json* mode = Reader::Find(loaded, "CurrentPlayMode")) {
        const auto text = Reader::ToText(*mode);
        const auto parsed = text ? SaveEnumText::ParsePlayMode(*text) : std::nullopt;
        if (parsed) root.CurrentPlayMode = *parsed;
        else Skip("CurrentPlayMode", "not a play mode");
    }
    // Only a world the record holds can be current.
    if (int id = 0; ReadInt(loaded, "CurrentWorldID", id)) root.SetCurrentWorldID(id);
    ReadDate(loaded, "PlayFabSyncTimeStamp", root.PlayFabSyncTimeStamp);
    if (ReadInt(loaded, "Gems", root.Gems)) NotNegative("Gems", root.Gems);
    if (ReadInt(loaded, "Tokens", root.Tokens)) NotNegative("Tokens", root.Tokens);
    if (ReadInt(loaded, "Credibility", root.Credibility)) NotNegative("Credibility", root.Credibility);
    if (ReadInt(loaded, "TokensEvent", root.TokensEvent)) NotNegative("TokensEvent", root.TokensEvent);
    ReadDouble(loaded, "TotalCoins", root.TotalCoins);
    if (const Json* worlds = ObjectAt(loaded, "Worlds"))
        MergeKeyed(*worlds, "Worlds", root.Worlds, [](const Json& w, WorldModel& world) { UpdateWorld(w, world); });
    if (const Json* battle = Reader::Find(loaded, "Battle")) UpdateBattle(*battle, root.Battle);
    if (const Json* battle = Reader::Find(loaded, "BattleEvent")) UpdateBattle(*battle, root.BattleEvent);
    if (const Json* inventory = Reader::Find(loaded, "Inventory")) UpdateInventory(*inventory, root.Inventory);
    if (const Json* store = Reader::Find(loaded, "StorePersist")) UpdateStorePersist(*store, root.StorePersist);
    // After the worlds: the review code follows the loaded stars.
    if (const Json* statistics = Reader::Find(loaded, "Statistics"))
        UpdateStatistics(*statistics, root.Statistics, TotalStars(root));
    if (const Json* messages = ArrayAt(loaded, "ReadMessages")) {
        GameDataModel::MessageSet read;
        for (const Json& id : *messages) {
            if (auto text = Reader::ToText(id)) read.insert(std::move(*text));
            else Skip("ReadMessages", "an entry is not a text");
        }
        root.ReadMessages = std::move(read);
    }
    if (const Json* order = Reader::Find(loaded, "ExportOrder")) UpdateExportOrder(*order, root.ExportOrder);

    return {true, {}, skippedValues - skippedBefore};
}

void SaveGameManager::UpdateWorld(const Json& worldData, WorldModel& world) {
    if (!IsObject(worldData, "world")) return;
    ReadDate(worldData, "SaveTimeStamp", world.SaveTimeStamp);
    ReadDate(worldData, "LastCloudSync", world.LastCloudSync);
    ReadBool(worldData, "Unlocked", world.Unlocked);
    if (ReadDouble(worldData, "Coins", world.Coins)) NotNegative("Coins", world.Coins);
    ReadDouble(worldData, "TotalWorldCoins", world.TotalWorldCoins);
    ReadInt(worldData, "MaxQuestID", world.MaxQuestID);
    ReadInt(worldData, "ProgressStars", world.ProgressStars);
    ReadFloat(worldData, "GameTimeM", world.GameTimeM);
    if (const Json* docks = ObjectAt(worldData, "Docks"))
        MergeKeyed(*docks, "Docks", world.Docks, [](const Json& d, DockModel& dock) { UpdateDock(d, dock); });
    if (const Json* carriers = ObjectAt(worldData, "Carriers"))
        MergeKeyed(*carriers, "Carriers", world.Carriers,
                   [](const Json& c, CarrierModel& carrier) { UpdateCarrier(c, carrier); });
    if (const Json* factories = ObjectAt(worldData, "Factories"))
        MergeKeyed(*factories, "Factories", world.Factories,
                   [](const Json& f, FactoryModel& factory) { UpdateFactory(f, factory); });
    if (const Json* exportData = Reader::Find(worldData, "Export")) UpdateExport(*exportData, world.Export);
    // Present quests replace the world's, also the defaults; the stars merged
    // above decide which ones the catalog still defines.
    if (const Json* quests = ObjectAt(worldData, "Quests")) {
        world.Quests = {};
        for (const Json& quest : *quests) UpdateQuest(quest, world);
    }
    if (const Json* monuments = ObjectAt(worldData, "Monuments"))
        for (const Json& monument : *monuments) UpdateMonument(monument, world);
    world.Unlocked = world.Unlocked || WorldCatalog::WorldIsNew(world);
}

void SaveGameManager::UpdateDock(const Json& dockData, DockModel& dock) {
    if (!IsObject(dockData, "dock")) return;
    ReadInt(dockData, "DockOrd", dock.DockOrd);
    ReadDouble(dockData, "StationCoins", dock.StationCoins);
    if (const Json* deliveries = ObjectAt(dockData, "Deliveries"))
        MergeKeyed(*deliveries, "Deliveries", dock.Deliveries,
                   [](const Json& d, DeliveryModel& delivery) { UpdateDelivery(d, delivery); });
    ReadInt(dockData, "AssignedChampionID", dock.AssignedChampionID);
}

void SaveGameManager::UpdateDelivery(const Json& deliveryData, DeliveryModel& delivery) {
    if (!IsObject(deliveryData, "delivery")) return;
    ReadInt(deliveryData, "Ord", delivery.Ord);
    ReadBool(deliveryData, "Unlocked", delivery.Unlocked);
    ReadBool(deliveryData, "AutoPurchased", delivery.AutoPurchased);
    MergeLevel(deliveryData, delivery.Level,
               GameBalancing::GetLevelScaleFactor(StationType::Delivery, delivery.WorldID, delivery.DockOrd,
                                                  delivery.Ord));
    ReadDouble(deliveryData, "StationCoins", delivery.StationCoins);
}

void SaveGameManager::UpdateCarrier(const Json& carrierData, CarrierModel& carrier) {
    if (!IsObject(carrierData, "carrier")) return;
    ReadInt(carrierData, "DockOrd", carrier.DockOrd);
    ReadBool(carrierData, "AutoPurchased", carrier.AutoPurchased);
    MergeLevel(carrierData, carrier.Level,
               GameBalancing::GetLevelScaleFactor(StationType::Carrier, carrier.WorldID, carrier.DockOrd, 0));
    ReadDouble(carrierData, "DockCarrierCoins", carrier.DockCarrierCoins);
    ReadDouble(carrierData, "FactoryCarrierCoins", carrier.FactoryCarrierCoins);
    ReadDouble(carrierData, "ExportCarrierCoins", carrier.ExportCarrierCoins);
    ReadDouble(carrierData, "ExportCarrierMultCoins", carrier.ExportCarrierMultCoins);
    // Goods on the way to an export order survive a restart too.
    ReadDouble(carrierData, "ExportOrderCarrierAmount", carrier.ExportOrderCarrierAmount);
    ReadInt(carrierData, "AssignedChampionID", carrier.AssignedChampionID);
}

void SaveGameManager::UpdateFactory(const Json& factoryData, FactoryModel& factory) {
    if (!IsObject(factoryData, "factory")) return;
    ReadInt(factoryData, "DockOrd", factory.DockOrd);
    MergeLevel(factoryData, factory.Level,
               GameBalancing::GetLevelScaleFactor(StationType::Factory, factory.WorldID, factory.DockOrd, 0));
    ReadInt(factoryData, "Stage", factory.Stage);
    ReadDouble(factoryData, "InputCoins", factory.InputCoins);
    ReadDouble(factoryData, "OutputCoins", factory.OutputCoins);
    ReadDouble(factoryData, "OutputMultCoins", factory.OutputMultCoins);
    ReadInt(factoryData, "AssignedChampionID", factory.AssignedChampionID);
}

void SaveGameManager::UpdateExport(const Json& exportData, ExportModel& exportModel) {
    if (!IsObject(exportData, "Export")) return;
    MergeLevel(exportData, exportModel.Level,
               GameBalancing::GetLevelScaleFactor(StationType::Export, exportModel.WorldID, 0, 0));
    ReadBool(exportData, "AutoPurchased", exportModel.AutoPurchased);
    ReadDouble(exportData, "StationCoins", exportModel.StationCoins);
    ReadDouble(exportData, "StationMultCoins", exportModel.StationMultCoins);
    ReadDouble(exportData, "ShipCoins", exportModel.ShipCoins);
    ReadDouble(exportData, "ShipMultCoins", exportModel.ShipMultCoins);
    ReadInt(exportData, "AssignedChampionID", exportModel.AssignedChampionID);
}

void SaveGameManager::UpdateQuest(const Json& questData, WorldModel& target) {
    if (!IsObject(questData, "quest")) return;
    int id = 0;
    if (!ReadInt(questData, "ID", id)) return;
    QuestModel quest(id);
    ReadDouble(questData, "ReachedValue", quest.ReachedValue);
    // Progress made towards another kind of quest does not count.
    if (const Json* type = Reader::Find(questData, "Type")) {
        const auto text = Reader::ToText(*type);
        const auto parsed = text ? SaveEnumText::ParseQuestType(*text) : std::nullopt;
        if (!parsed || *parsed != quest.Type) quest.ReachedValue = 0;
    }
    ReadDate(questData, "TimeStarted", quest.TimeStarted);
    if (QuestCatalog::catalog().contains({target.ID, target.ProgressStars, id}))
        target.Quests.insert_or_assign(id, std::move(quest));
}

void SaveGameManager::UpdateMonument(const Json& monumentData, WorldModel& target) {
    if (!IsObject(monumentData, "monument")) return;
    int ord = 0;
    if (!ReadInt(monumentData, "MonumentOrd", ord)) return;
    if (!WorldCatalog::GetWorldConfig(target.ID).StagesPerMonuments.contains(ord)) return;
    MonumentModel monument(target.ID, ord);
    if (int stage = 0; ReadInt(monumentData, "CurrentStage", stage)) {
        if (stage < 0) {
            Skip("CurrentStage", "below the first stage; the monument starts at stage 0");
            stage = 0;
        }
        monument.CurrentStage = std::min(stage, monument.MaxStage);
    }
    ReadBool(monumentData, "InProgress", monument.InProgress);
    ReadDate(monumentData, "BuildCompleteAt", monument.BuildCompleteAt);
    ReadInt(monumentData, "StageAdsRemaining", monument.StageAdsRemaining);
    target.Monuments.insert_or_assign(ord, std::move(monument));
}

void SaveGameManager::UpdateBattle(const Json& battleData, BattleModel& battleModel) {
    if (!IsObject(battleData, "battle")) return;
    ReadInt(battleData, "MaxBattleID", battleModel.MaxBattleID);
    if (const Json* assigned = ObjectAt(battleData, "AssignedChampions"))
        battleModel.AssignedChampions = ReadIntMap<int>(*assigned, "AssignedChampions", Reader::ToInt);
}

void SaveGameManager::UpdateInventory(const Json& inventoryData) {
    UpdateInventory(inventoryData, GameData::Data().Inventory);
}

void SaveGameManager::UpdateInventory(const Json& inventoryData, InventoryModel& target) {
    if (!IsObject(inventoryData, "Inventory")) return;
    if (const Json* boosts = ArrayAt(inventoryData, "Boosts")) UpdateBoosts(*boosts, target.Boosts);

    // Present maps are replaced by what they hold; a map of the wrong kind
    // leaves an empty one.
    auto replace = [&inventoryData](std::string_view key, auto& map, auto fill) {
        const Json* value = Reader::Find(inventoryData, key);
        if (value == nullptr) return;
        std::remove_reference_t<decltype(map)> loaded;
        fill(*value, loaded);
        map = std::move(loaded);
    };
    replace("Items", target.Items, UpdateItems);
    replace("ItemsEvent", target.ItemsEvent, UpdateItems);
    replace("Champions", target.Champions, UpdateChampions);
    replace("ChampionsEvent", target.ChampionsEvent, UpdateChampions);
    if (const Json* badges = Reader::Find(inventoryData, "RarityBadges"))
        UpdateRarityBadges(*badges, target.RarityBadges);
    if (const Json* badges = Reader::Find(inventoryData, "RarityBadgesEvent"))
        UpdateRarityBadges(*badges, target.RarityBadgesEvent);
    replace("Companions", target.Companions, UpdateCompanions);
    replace("CompanionsEvent", target.CompanionsEvent, UpdateCompanions);
}

void SaveGameManager::UpdateBoosts(const Json& boostsArray) { UpdateBoosts(boostsArray, GameData::Boosts()); }

void SaveGameManager::UpdateBoosts(const Json& boostsArray, InventoryModel::BoostList& target) {
    if (!IsArray(boostsArray, "Boosts")) return;
    for (const Json& boost : boostsArray) {
        if (!IsObject(boost, "Boosts")) continue;
        if (!Reader::Find(boost, "ID") || !Reader::Find(boost, "WorldID")) continue;
        std::string id;
        int worldID = 0;
        if (!ReadString(boost, "ID", id) || !ReadInt(boost, "WorldID", worldID)) continue;
        float remaining = 0.0f;
        const bool hasTime = Reader::Find(boost, "TimeRemainingS") != nullptr;
        if (hasTime && !ReadFloat(boost, "TimeRemainingS", remaining)) continue;
        const auto held = std::find_if(target.begin(), target.end(),
                                       [&](const BoostModel& b) { return b.WorldID == worldID && b.ID == id; });
        if (held != target.end() && hasTime) held->TimeRemainingS = remaining;
        else target.emplace_back(std::move(id), worldID, remaining);
    }
}

void SaveGameManager::UpdateItems(const Json& itemsData, InventoryModel::ItemMap& target) {
    if (!IsObject(itemsData, "Items")) return;
    for (auto it = itemsData.begin(); it != itemsData.end(); ++it) {
        if (auto count = Reader::ToInt(it.value())) target.insert_or_assign(it.key(), *count);
        else Skip(it.key(), "not a whole-number item count");
    }
}

void SaveGameManager::UpdateChampions(const Json& championsData, InventoryModel::ChampionMap& target) {
    if (!IsObject(championsData, "Champions")) return;
    for (const Json& data : championsData) {
        if (!IsObject(data, "champion")) continue;
        int id = 0;
        if (!ReadInt(data, "ID", id)) continue;
        int level = 1, amount = 0, evolveStage = 0;
        ReadInt(data, "Level", level);
        ReadInt(data, "Amount", amount);
        ReadInt(data, "EvolveStage", evolveStage);
        ChampionModel champion(id, level, amount, evolveStage);
        ReadBool(data, "New", champion.New);
        target.insert_or_assign(id, std::move(champion));
    }
}

void SaveGameManager::UpdateCompanions(const Json& companionsData, InventoryModel::CompanionMap& target) {
    if (!IsObject(companionsData, "Companions")) return;
    for (const Json& data : companionsData) {
        if (!IsObject(data, "companion")) continue;
        int id = 0;
        if (!ReadInt(data, "ID", id)) continue;
        int level = 1, amount = 0;
        ReadInt(data, "Level", level);
        ReadInt(data, "Amount", amount);
        target.insert_or_assign(id, CompanionModel(id, level, amount));
    }
}

void SaveGameManager::UpdateRarityBadges(const Json& rarityBadgesData, InventoryModel::RarityBadgeMap& target) {
    if (!IsObject(rarityBadgesData, "RarityBadges")) return;
    // The rows are fixed: only existing ones take a count.
    for (auto it = rarityBadgesData.begin(); it != rarityBadgesData.end(); ++it) {
        const auto rarity = SaveEnumText::ParseRarity(it.key());
        if (!rarity) {
            Skip(it.key(), "not a rarity");
            continue;
        }
        const auto row = target.find(*rarity);
        if (row == target.end()) continue;
        if (auto count = Reader::ToInt(it.value())) row->second = *count;
        else Skip(it.key(), "not a whole-number badge count");
    }
}

void SaveGameManager::UpdateStorePersist(const Json& storePersistData, StorePersistModel& target) {
    if (!IsObject(storePersistData, "StorePersist")) return;
    auto replace = [&storePersistData](std::string_view key, auto& list, auto fill) {
        const Json* value = ArrayAt(storePersistData, key);
        if (value == nullptr) return;
        std::remove_reference_t<decltype(list)> loaded;
        fill(*value, loaded);
        list = std::move(loaded);
    };
    replace("FreeBoxes", target.FreeBoxes, UpdateFreeBox);
    replace("FreeBoxesEvent", target.FreeBoxesEvent, UpdateFreeBox);
    replace("ShopCardOffers", target.ShopCardOffers, UpdateShopCardOffer);
    replace("ShopCardOffersEvent", target.ShopCardOffersEvent, UpdateShopCardOffer);
    if (const Json* offer = Reader::Find(storePersistData, "AdOffer")) UpdateAdOffer(*offer, target.AdOffer);
    if (const Json* offer = Reader::Find(storePersistData, "AdOfferEvent")) UpdateAdOffer(*offer, target.AdOfferEvent);
    replace("RemoteGifts", target.RemoteGifts, [](const Json& gifts, StorePersistModel::RemoteGiftList& list) {
        for (const Json& data : gifts) {
            if (!IsObject(data, "RemoteGifts")) continue;
            StorePersistModel::RemoteGiftModel gift;
            ReadDate(data, "GrantDate", gift.GrantDate);
            ReadBool(data, "PickedUp", gift.PickedUp);
            ReadText(data, "Type", gift.Type);
            ReadInt(data, "Amount", gift.Amount);
            ReadText(data, "Message", gift.Message);
            ReadText(data, "Origin", gift.Origin);
            list.push_back(std::move(gift));
        }
    });
}

void SaveGameManager::UpdateFreeBox(const Json& freeBoxData, StorePersistModel::FreeBoxList& target) {
    if (!IsArray(freeBoxData, "FreeBoxes")) return;
    for (const Json& data : freeBoxData) {
        if (!IsObject(data, "FreeBoxes")) continue;
        if (!Reader::Find(data, "ReadyAt") || !Reader::Find(data, "BoxType")) continue;
        engine::DateTime readyAt;
        std::string boxType;
        if (ReadDate(data, "ReadyAt", readyAt) && ReadString(data, "BoxType", boxType))
            target.emplace_back(readyAt, std::move(boxType));
    }
}

void SaveGameManager::UpdateShopCardOffer(const Json& cardOfferData, StorePersistModel::ShopCardOfferList& target) {
    if (!IsArray(cardOfferData, "ShopCardOffers")) return;
    static constexpr std::string_view keys[] = {"CreatedAt", "ItemKey",  "OptID", "Amount",
                                                "Purchased", "Currency", "Price"};
    for (const Json& data : cardOfferData) {
        if (!IsObject(data, "ShopCardOffers")) continue;
        if (!std::all_of(std::begin(keys), std::end(keys), [&](std::string_view k) { return Reader::Find(data, k); }))
            continue;
        StorePersistModel::ShopCardOfferModel offer;
        if (ReadDate(data, "CreatedAt", offer.CreatedAt) && ReadText(data, "ItemKey", offer.ItemKey) &&
            ReadInt(data, "OptID", offer.OptID) && ReadInt(data, "Amount", offer.Amount) &&
            ReadBool(data, "Purchased", offer.Purchased) && ReadText(data, "Currency", offer.Currency) &&
            ReadInt(data, "Price", offer.Price))
            target.push_back(std::move(offer));
    }
}

void SaveGameManager::UpdateAdOffer(const Json& adOfferData, StorePersistModel::AdOfferModel& target) {
    if (!IsObject(adOfferData, "AdOffer")) return;
    ReadDate(adOfferData, "UtcLastCycleReset", target.UtcLastCycleReset);
    ReadInt(adOfferData, "TokenAdsAvailable", target.TokenAdsAvailable);
    ReadInt(adOfferData, "GemAdsAvailable", target.GemAdsAvailable);
    ReadInt(adOfferData, "AdBoxBonusAvailable", target.AdBoxBonusAvailable);
    ReadInt(adOfferData, "DailyDoubleAdsWatched", target.DailyDoubleAdsWatched);
    ReadInt(adOfferData, "OrderBoxRewardsAvailable", target.OrderBoxRewardsAvailable);
    ReadInt(adOfferData, "OrderGemsRewardsAvailable", target.OrderGemsRewardsAvailable);
    ReadInt(adOfferData, "OrderTokensRewardsAvailable", target.OrderTokensRewardsAvailable);
}

void SaveGameManager::UpdateStatistics(const Json& statisticsData) {
    UpdateStatistics(statisticsData, GameData::Data().Statistics, TotalStars(GameData::Data()));
}

void SaveGameManager::UpdateStatistics(const Json& statisticsData, StatisticsModel& target, long long totalStars) {
    if (!IsObject(statisticsData, "Statistics")) return;
    ReadInt(statisticsData, "DeliveriesCount", target.DeliveriesCount);
    ReadInt(statisticsData, "CarrierPicksCountE", target.CarrierPicksCountE);
    ReadInt(statisticsData, "CarrierPicksCountDS", target.CarrierPicksCountDS);
    ReadInt(statisticsData, "OrderCounter", target.OrderCounter);
    ReadInt(statisticsData, "AdWatchCounter", target.AdWatchCounter);
    ReadInt(statisticsData, "IAPCounter", target.IAPCounter);
    ReadInt(statisticsData, "SessionID", target.SessionID);
    ReadInt(statisticsData, "Progress", target.Progress);
    ReadInt(statisticsData, "FreeBoxCounter", target.FreeBoxCounter);
    ReadInt(statisticsData, "MaxWorldStartReport", target.MaxWorldStartReport);
    ReadInt(statisticsData, "MaxWorldEndReport", target.MaxWorldEndReport);
    ReadBool(statisticsData, "UsedFreeDouble", target.UsedFreeDouble);
    if (float revenue = 0; ReadFloat(statisticsData, "AdRevenue", revenue)) target.AdRevenue = std::max(revenue, 0.0f);
    ReadFloat(statisticsData, "IAPRevenue", target.IAPRevenue);
    ReadDecimal(statisticsData, "ScreenTimeH", target.ScreenTimeH);
    // Kept, so the play-time report does not send the same minute again.
    ReadInt(statisticsData, "ReportedPlayMinute", target.ReportedPlayMinute);
    target.ReviewCode = ReviewCodeForStars(totalStars);
    if (int saved = 0; ReadInt(statisticsData, "ReviewCode", saved))
        target.ReviewCode = std::max(saved, target.ReviewCode);
}

void SaveGameManager::UpdateExportOrder(const Json& exportOrderData) {
    UpdateExportOrder(exportOrderData, GameData::ExportOrder());
}

void SaveGameManager::UpdateExportOrder(const Json& exportOrderData, ExportOrderModel& target) {
    if (!IsObject(exportOrderData, "ExportOrder")) return;
    if (const Json* amounts = ObjectAt(exportOrderData, "AmountAtStation"))
        target.AmountAtStation = ReadIntMap<double>(*amounts, "AmountAtStation", Reader::ToDouble);
    ReadDate(exportOrderData, "NextOrdersAt", target.NextOrdersAt);
    ReadBool(exportOrderData, "InProgress", target.InProgress);
    if (const Json* targets = ObjectAt(exportOrderData, "OrderTarget"))
        target.OrderTarget = ReadIntMap<double>(*targets, "OrderTarget", Reader::ToDouble);
    ReadBool(exportOrderData, "Doubled", target.Doubled);
    ReadBool(exportOrderData, "CanDouble", target.CanDouble);
    ReadBool(exportOrderData, "RequiresAd", target.RequiresAd);
    ReadBool(exportOrderData, "ReadyToClaim", target.ReadyToClaim);
    if (const Json* look = Reader::Find(exportOrderData, "Look")) {
        const auto text = Reader::ToText(*look);
        const auto parsed = text ? SaveEnumText::ParseLookType(*text) : std::nullopt;
        target.Look = parsed ? *parsed : RandomLook();
    }
    if (const Json* reward = ObjectAt(exportOrderData, "NextReward")) {
        ExportOrderModel::RewardPair loaded{std::nullopt, 0.0};
        if ((!Reader::Find(*reward, "Item1") || ReadText(*reward, "Item1", loaded.first)) &&
            (!Reader::Find(*reward, "Item2") || ReadDouble(*reward, "Item2", loaded.second)))
            target.NextReward = std::move(loaded);
    }
}

} // namespace vellora
