#pragma once
#include <map>
#include <set>
#include <string>

#include "battle/BattleModel.h"
#include "core/save/InventoryModel.h"
#include "core/save/RecordIdentity.h"
#include "core/PlayMode.h"
#include "core/save/SaveMemberKind.h"
#include "core/save/StatisticsModel.h"
#include "core/save/StorePersistModel.h"
#include "engine/time/DateTime.h"
#include "production/orders/ExportOrderModel.h"
#include "production/world/WorldModel.h"

namespace vellora {

// The whole persistent state of one player, built with the new-player
// defaults and then merged with the save file.
class GameDataModel {
public:
    // World id -> world, built 1..3.
    using WorldMap = std::map<int, WorldModel>;
    // Ids of read news. Text: must iterate in insertion order.
    using MessageSet = std::set<std::string>;

    GameDataModel();

    // Takes only the id of a world the record holds; any other id is refused
    // with a warning and the current world stays. False when refused.
    bool SetCurrentWorldID(int id);

    engine::DateTime GameStartedTimeStamp; // UTC time of the first start
    engine::DateTime PlayFabSyncTimeStamp; // last cloud copy
    int CurrentWorldID = 1;
    PlayMode CurrentPlayMode = PlayMode::Normal;
    int Gems = 0; // both play modes
    int Tokens = 0;
    int TokensEvent = 0;
    int Credibility = 0;
    double TotalCoins = 0.0; // earned in all worlds in Normal mode
    WorldMap Worlds;
    BattleModel Battle;
    BattleModel BattleEvent;
    InventoryModel Inventory;
    StorePersistModel StorePersist;
    ExportOrderModel ExportOrder; // all worlds and both play modes
    StatisticsModel Statistics;
    MessageSet ReadMessages;
    // New whenever the record is replaced (not saved).
    RecordIdentity Identity;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("GameStartedTimeStamp", self.GameStartedTimeStamp, SaveMemberKind::Property, SaveMerge::Read);
        v("PlayFabSyncTimeStamp", self.PlayFabSyncTimeStamp, SaveMemberKind::Property, SaveMerge::Read);
        v("CurrentWorldID", self.CurrentWorldID, SaveMemberKind::Property, SaveMerge::Special);
        v("CurrentPlayMode", self.CurrentPlayMode, SaveMemberKind::Property, SaveMerge::Read);
        v("Gems", self.Gems, SaveMemberKind::Property, SaveMerge::Balance);
        v("Tokens", self.Tokens, SaveMemberKind::Property, SaveMerge::Balance);
        v("TokensEvent", self.TokensEvent, SaveMemberKind::Property, SaveMerge::Balance);
        v("Credibility", self.Credibility, SaveMemberKind::Property, SaveMerge::Balance);
        v("TotalCoins", self.TotalCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("Worlds", self.Worlds, SaveMemberKind::Property, SaveMerge::Read);
        v("Battle", self.Battle, SaveMemberKind::Property, SaveMerge::Read);
        v("BattleEvent", self.BattleEvent, SaveMemberKind::Property, SaveMerge::Read);
        v("Inventory", self.Inventory, SaveMemberKind::Property, SaveMerge::Read);
        v("StorePersist", self.StorePersist, SaveMemberKind::Property, SaveMerge::Read);
        v("ExportOrder", self.ExportOrder, SaveMemberKind::Property, SaveMerge::Read);
        v("Statistics", self.Statistics, SaveMemberKind::Property, SaveMerge::Special);
        v("ReadMessages", self.ReadMessages, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
