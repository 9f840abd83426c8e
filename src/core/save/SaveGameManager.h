#pragma once
#include <string>
#include <string_view>

#include "core/save/GameDataModel.h"
#include "core/save/SaveJsonReader.h"

namespace vellora {

// Builds the save record and brings saved data into it: the save file at load
// and the backend's overrides during play. The merge walks the loaded JSON key
// by key and copies what it finds into records that the catalogs built, so a
// missing key keeps its value, and worlds or stations the catalogs do not
// define are ignored. The Update* of a record walks the record's rows, whose
// rules say how each member comes back (SaveMerge), and then does the
// record's special merges.
//
// Nothing here throws or stops half-way: a value of the wrong kind, out of
// range or unreadable is skipped with a warning and the rest is merged.
//
// Operations without a target work on the live record (GameData); the ones
// with a target work on any record, so a load can fill a record before it
// becomes the live one.
class SaveGameManager {
public:
    using Json = SaveJsonReader::Json;

    struct MergeResult {
        bool ok = false;       // the text was one JSON object and has been merged
        std::string error;     // why it was not
        int skippedValues = 0; // malformed values left as they were, each logged
    };

    SaveGameManager() = delete;
    class PlayerPrefs;

    // A new root record with the new-player defaults; the save owner builds one
    // before every load.
    static GameDataModel CreateDefaultGameData();

    // Parses the save text and merges the whole record. Text that is not one
    // JSON object changes nothing.
    static MergeResult UpdateFromLoaded(std::string_view loadedDataString);
    static MergeResult UpdateFromLoaded(std::string_view loadedDataString, GameDataModel& target);
    // The same for parsed data (the root must be an object).
    static MergeResult UpdateFromParsed(const Json& loaded, GameDataModel& target);

    // Also the backend's override entry points.
    static void UpdateWorld(const Json& worldData, WorldModel& world);
    static void UpdateInventory(const Json& inventoryData);
    static void UpdateInventory(const Json& inventoryData, InventoryModel& target);
    static void UpdateStorePersist(const Json& storePersistData, StorePersistModel& target);
    static void UpdateStatistics(const Json& statisticsData);
    // totalStars: the stars of every world, for the review code.
    static void UpdateStatistics(const Json& statisticsData, StatisticsModel& target, long long totalStars);

    static void UpdateBattle(const Json& battleData, BattleModel& battleModel);
    static void UpdateExportOrder(const Json& exportOrderData);
    static void UpdateExportOrder(const Json& exportOrderData, ExportOrderModel& target);
    static void UpdateDock(const Json& dockData, DockModel& dock);
    static void UpdateDelivery(const Json& deliveryData, DeliveryModel& delivery);
    static void UpdateCarrier(const Json& carrierData, CarrierModel& carrier);
    static void UpdateFactory(const Json& factoryData, FactoryModel& factory);
    static void UpdateExport(const Json& exportData, ExportModel& exportModel);
    // Rebuilds the quest from the catalog and keeps it only if the catalog
    // defines it for the world's current stars.
    static void UpdateQuest(const Json& questData, WorldModel& target);
    // Rebuilds the monument from the catalog; the stage is clamped to its range.
    static void UpdateMonument(const Json& monumentData, WorldModel& target);
    static void UpdateBoosts(const Json& boostsArray);
    static void UpdateBoosts(const Json& boostsArray, InventoryModel::BoostList& target);
    static void UpdateItems(const Json& itemsData, InventoryModel::ItemMap& target);
    static void UpdateChampions(const Json& championsData, InventoryModel::ChampionMap& target);
    static void UpdateCompanions(const Json& companionsData, InventoryModel::CompanionMap& target);
    static void UpdateRarityBadges(const Json& rarityBadgesData, InventoryModel::RarityBadgeMap& target);
    // Append the list's complete entries to target.
    static void UpdateFreeBox(const Json& freeBoxData, StorePersistModel::FreeBoxList& target);
    static void UpdateShopCardOffer(const Json& cardOfferData, StorePersistModel::ShopCardOfferList& target);
    static void UpdateAdOffer(const Json& adOfferData, StorePersistModel::AdOfferModel& target);
};

} // namespace vellora
