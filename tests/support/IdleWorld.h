#pragma once
#include <algorithm>

#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "production/StationType.h"

namespace vellora::test {

// Makes a world earn while away with round figures: slot 1 of every dock is
// bought and managed, and so are the carriers and the export station, each
// station kind run by a champion of just the automation level. The
// champions' economy factors are chosen so that every dock delivers
// dockGoodsPerSecond by day, the carriers could carry a hundred times that
// and the export ship takes exportGoodsPerSecond.
class IdleWorld {
public:
    static void Earn(int worldID, double dockGoodsPerSecond, double exportGoodsPerSecond) {
        WorldModel& world = GameData::Data().Worlds.at(worldID);
        for (auto& [dockOrd, dock] : world.Docks) {
            for (auto& [ord, slot] : dock.Deliveries) {
                slot.Unlocked = ord == 1;
                slot.AutoPurchased = ord == 1;
            }
            const DeliveryModel& first = dock.Deliveries.at(1);
            dock.AssignedChampionID = Champion(100 * worldID + dockOrd, Needed(StationType::Delivery, worldID, dockOrd),
                                               dockGoodsPerSecond * first.TotalTime() / first.OutputRaw());
            CarrierModel& carrier = world.Carriers.at(dockOrd);
            carrier.AutoPurchased = true;
            carrier.AssignedChampionID =
                Champion(100 * worldID + 50 + dockOrd, Needed(StationType::Carrier, worldID, dockOrd),
                         100.0 * dockGoodsPerSecond * carrier.TotalDockTime() / carrier.OutputRaw());
        }
        world.Export.AutoPurchased = true;
        world.Export.AssignedChampionID =
            Champion(100 * worldID + 99, Needed(StationType::Export, worldID, 0),
                     exportGoodsPerSecond * world.Export.TotalTimeRaw() / world.Export.OutputRaw());
    }

    // An owned champion of that level whose economy boost is `boost`; its id.
    static int Champion(int id, int level, double boost) {
        ChampionModel champion(id, level, 1, 0);
        champion.EconomyFactor = static_cast<float>(boost / std::max(level, 1));
        GameData::Champions().insert_or_assign(id, champion);
        return id;
    }

private:
    static int Needed(StationType station, int worldID, int dockOrd) {
        return ChampionManager::GetLevelForAutomation(station, worldID, dockOrd);
    }
};

} // namespace vellora::test
