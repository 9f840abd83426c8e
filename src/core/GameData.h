#pragma once
#include "core/save/GameDataModel.h"

namespace vellora {

// The static facade over the live save record. Every member resolves on each
// call through the current world id and the current play mode (Event selects
// the Event-mode records, any other value Normal), so a world switch, a
// play-mode change or a replaced record shows on the next call. The current
// world is found again only when the source below changed.
// Collections are handed out live, never copied. Setters only store: sign
// rules and change events belong to the currencies.
class GameData {
public:
    GameData() = delete;

    // The root record of the save owner (DataLoader::instance), which must
    // exist: the boot sequence creates and loads it before anything else runs.
    // While a RecordScope lives, the record it names instead.
    static GameDataModel& Data();

    // Makes the facade answer from one record for the scope's life, so the
    // save writer's derived members (a carrier's ServeOrder) read the record
    // being written, never the live game, which may already be gone.
    class RecordScope {
    public:
        explicit RecordScope(const GameDataModel& record);
        ~RecordScope();
        RecordScope(const RecordScope&) = delete;
        RecordScope& operator=(const RecordScope&) = delete;

    private:
        GameDataModel* previous_;
    };

    // Which record the facade answers from and for which world. A record found
    // through the facade stays the one to read while the source is the same:
    // a load, another record put behind the facade, or a world switch changes
    // it (the record maps keep their entries for the record's life).
    // HeldRecord keeps a found record on this rule.
    struct Source {
        uint64_t record = 0; // RecordIdentity; 0 is no record
        int worldID = 0;
        bool operator==(const Source&) const = default;
    };
    static Source CurrentSource() {
        const GameDataModel& data = Data();
        return {data.Identity.value(), data.CurrentWorldID};
    }

    static int CurrentWorldID();
    // Takes only an id of a world the record holds; any other id is refused
    // with a warning and the current world stays.
    static void SetCurrentWorldID(int id);
    static PlayMode CurrentPlayMode();
    static void SetCurrentPlayMode(PlayMode mode);

    // Shared by both play modes.
    static int Gems();
    static void SetGems(int value);
    static int Credibility();
    static void SetCredibility(int value);
    // By play mode; the setter writes exactly one of the two balances.
    static int Tokens();
    static void SetTokens(int value);

    // Sum of the stars of every world, unlocked or not.
    static int TotalStars();

    // A world's record, or null when the save does not hold that world.
    static WorldModel* World(int worldID);
    // A dock of any world, or null when the save lacks the world or the dock.
    static DockModel* Dock(int worldID, int dockOrd);

    // The current world's values.
    static engine::DateTime SaveTimeStamp();
    static void SetSaveTimeStamp(engine::DateTime value);
    static double Coins();
    static void SetCoins(double value);
    static double TotalWorldCoins();
    static void SetTotalWorldCoins(double value);
    static int ProgressStars();
    static void SetProgressStars(int value);
    static int MaxQuestID();
    static void SetMaxQuestID(int value);
    static float GameTimeM();
    static void SetGameTimeM(float value);

    // The current world's records.
    static WorldModel::DockMap& Docks();
    static WorldModel::CarrierMap& Carriers();
    static WorldModel::FactoryMap& Factories();
    static ExportModel& Export();
    static WorldModel::QuestMap& Quests();
    static WorldModel::MonumentMap& Monuments();

    // One for all worlds and both play modes.
    static ExportOrderModel& ExportOrder();
    static InventoryModel::BoostList& Boosts();
    static StorePersistModel::RemoteGiftList& RemoteGifts();

    // The current play mode's records.
    static BattleModel& Battle();
    static InventoryModel::ItemMap& Items();
    static InventoryModel::ChampionMap& Champions();
    static InventoryModel::CompanionMap& Companions();
    static InventoryModel::RarityBadgeMap& RarityBadges();
    static StorePersistModel::FreeBoxList& FreeBoxes();
    static StorePersistModel::AdOfferModel& AdOffer();
    static StorePersistModel::ShopCardOfferList& ShopCardOffers();

private:
    static bool IsEvent();
    static WorldModel& CurrentWorld();
};

} // namespace vellora
