/*
 * Answers static queries about the save by picking a record on each call: the one named by a
 * RecordScope if there is one, else the loader's. World values then go through CurrentWorld, which
 * remembers the last world found, while the mode-dependent ones choose between a normal and an
 * Event field. Nothing is copied out of the record, so writes through the returned references
 * change the save data directly.
 */
#include "core/GameData.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/save/DataLoader.h"
#include "core/LogHelper.h"

namespace vellora {

namespace {
// Set only while a RecordScope lives; main thread only.
GameDataModel* scopedRecord = nullptr;
} // namespace

// The loader is touched only when no scope is set, so inside a scope the facade works even without
// a DataLoader instance.
GameDataModel& GameData::Data() { return scopedRecord ? *scopedRecord : DataLoader::instance->gameData; }

// The writer only reads; the record is const to it, not to the facade.
GameData::RecordScope::RecordScope(const GameDataModel& record) : previous_(scopedRecord) {
    // Nested scopes form a stack through previous_, so they must end in the reverse order of their
    // creation.
    scopedRecord = const_cast<GameDataModel*>(&record);
}

GameData::RecordScope::~RecordScope() { scopedRecord = previous_; }

bool GameData::IsEvent() { return Data().CurrentPlayMode == PlayMode::Event; }

WorldModel& GameData::CurrentWorld() {
    // Nearly every value of the game goes through here, many times a frame.
    static Source heldFor;
    // Null until the first lookup succeeds, which keeps a source equal to the default heldFor from
    // matching by accident.
    static WorldModel* held = nullptr;
    GameDataModel& data = Data();
    const Source source{data.Identity.value(), data.CurrentWorldID};
    // The identity is compared along with the world id, because two records can hold the same
    // world ids; the id alone would leave held pointing into a replaced record. It also makes
    // entering or leaving a RecordScope trigger a new lookup.
    if (held && source == heldFor) return *held;
    if (auto it = data.Worlds.find(data.CurrentWorldID); it != data.Worlds.end()) {
        held = &it->second;
        heldFor = source;
        return it->second;
    }
    // Only a write that bypassed SetCurrentWorldID gets here: put the id back
    // on a world the record holds instead of failing on every call.
    auto first = data.Worlds.begin();
    LogHelper::LogWarning("Current world " + std::to_string(data.CurrentWorldID) +
                          " is not in the save. Switching to world " + std::to_string(first->first) + ".");
    // Written directly, as the id was just taken from the map. held is left alone here: the next
    // call sees a new source and finds this world by the normal path.
    data.CurrentWorldID = first->first;
    return first->second;
}

int GameData::CurrentWorldID() { return Data().CurrentWorldID; }

void GameData::SetCurrentWorldID(int id) { Data().SetCurrentWorldID(id); }

PlayMode GameData::CurrentPlayMode() { return Data().CurrentPlayMode; }
void GameData::SetCurrentPlayMode(PlayMode mode) { Data().CurrentPlayMode = mode; }

int GameData::Gems() { return Data().Gems; }
void GameData::SetGems(int value) { Data().Gems = value; }
int GameData::Credibility() { return Data().Credibility; }
void GameData::SetCredibility(int value) { Data().Credibility = value; }
int GameData::Tokens() { return IsEvent() ? Data().TokensEvent : Data().Tokens; }
// The conditional yields the field itself, not a copy, so the assignment lands in the chosen
// balance.
void GameData::SetTokens(int value) { (IsEvent() ? Data().TokensEvent : Data().Tokens) = value; }

int GameData::TotalStars() {
    // Summed wide: star counts come from the save file.
    long long stars = 0;
    for (const auto& [id, world] : Data().Worlds) stars += world.ProgressStars;
    // Clamping comes before the cast, so a sum beyond int ends at the nearest limit instead of
    // wrapping.
    return static_cast<int>(std::clamp<long long>(stars, INT_MIN, INT_MAX));
}

WorldModel* GameData::World(int worldID) {
    auto& worlds = Data().Worlds;
    const auto it = worlds.find(worldID);
    return it != worlds.end() ? &it->second : nullptr;
}

// Looks past the current world, so it neither moves CurrentWorldID nor uses the held pointer.
DockModel* GameData::Dock(int worldID, int dockOrd) {
    WorldModel* world = World(worldID);
    if (!world) return nullptr;
    const auto it = world->Docks.find(dockOrd);
    return it != world->Docks.end() ? &it->second : nullptr;
}

// Each accessor below resolves the world again. A caller that reads a value, lets the world change
// and then writes it back stores it in the other world.
engine::DateTime GameData::SaveTimeStamp() { return CurrentWorld().SaveTimeStamp; }
void GameData::SetSaveTimeStamp(engine::DateTime value) { CurrentWorld().SaveTimeStamp = value; }
double GameData::Coins() { return CurrentWorld().Coins; }
void GameData::SetCoins(double value) { CurrentWorld().Coins = value; }
double GameData::TotalWorldCoins() { return CurrentWorld().TotalWorldCoins; }
void GameData::SetTotalWorldCoins(double value) { CurrentWorld().TotalWorldCoins = value; }
int GameData::ProgressStars() { return CurrentWorld().ProgressStars; }
void GameData::SetProgressStars(int value) { CurrentWorld().ProgressStars = value; }
int GameData::MaxQuestID() { return CurrentWorld().MaxQuestID; }
void GameData::SetMaxQuestID(int value) { CurrentWorld().MaxQuestID = value; }
float GameData::GameTimeM() { return CurrentWorld().GameTimeM; }
void GameData::SetGameTimeM(float value) { CurrentWorld().GameTimeM = value; }

// These references belong to the world that was current at the call; fetch them again after a
// world switch or a load.
WorldModel::DockMap& GameData::Docks() { return CurrentWorld().Docks; }
WorldModel::CarrierMap& GameData::Carriers() { return CurrentWorld().Carriers; }
WorldModel::FactoryMap& GameData::Factories() { return CurrentWorld().Factories; }
ExportModel& GameData::Export() { return CurrentWorld().Export; }
WorldModel::QuestMap& GameData::Quests() { return CurrentWorld().Quests; }
WorldModel::MonumentMap& GameData::Monuments() { return CurrentWorld().Monuments; }

ExportOrderModel& GameData::ExportOrder() { return Data().ExportOrder; }
InventoryModel::BoostList& GameData::Boosts() { return Data().Inventory.Boosts; }
StorePersistModel::RemoteGiftList& GameData::RemoteGifts() { return Data().StorePersist.RemoteGifts; }

// The mode is read once per call. A reference kept across a mode change still points to the former
// mode's record.
BattleModel& GameData::Battle() { return IsEvent() ? Data().BattleEvent : Data().Battle; }
InventoryModel::ItemMap& GameData::Items() { return IsEvent() ? Data().Inventory.ItemsEvent : Data().Inventory.Items; }
InventoryModel::ChampionMap& GameData::Champions() {
    return IsEvent() ? Data().Inventory.ChampionsEvent : Data().Inventory.Champions;
}
InventoryModel::CompanionMap& GameData::Companions() {
    return IsEvent() ? Data().Inventory.CompanionsEvent : Data().Inventory.Companions;
}
InventoryModel::RarityBadgeMap& GameData::RarityBadges() {
    return IsEvent() ? Data().Inventory.RarityBadgesEvent : Data().Inventory.RarityBadges;
}
StorePersistModel::FreeBoxList& GameData::FreeBoxes() {
    return IsEvent() ? Data().StorePersist.FreeBoxesEvent : Data().StorePersist.FreeBoxes;
}
StorePersistModel::AdOfferModel& GameData::AdOffer() {
    return IsEvent() ? Data().StorePersist.AdOfferEvent : Data().StorePersist.AdOffer;
}
StorePersistModel::ShopCardOfferList& GameData::ShopCardOffers() {
    return IsEvent() ? Data().StorePersist.ShopCardOffersEvent : Data().StorePersist.ShopCardOffers;
}

} // namespace vellora
