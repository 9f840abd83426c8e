#pragma once
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Action.h"

namespace vellora {

namespace engine {
class Sprite;
}
class QuestModel;

// The quest kinds, the quests each star cycle asks for, the quest rows of
// worlds 1 to 4, and what a quest card shows and does by kind. Built once at
// first use; nothing of it changes or is saved.
class QuestCatalog {
public:
    QuestCatalog() = delete;

    // Stored in saves by number.
    enum class Type {
        OwnTotalLevel = 10,
        OwnLevelExport = 11,
        OwnLevelFactories = 12,
        OwnLevelFactoryX = 13,
        OwnLevelCarriers = 14,
        OwnLevelCarrierX = 15,
        OwnLevelDeliveriesDock = 16,
        OwnLevelDeliveriesDockX = 17,
        OwnStarsWorldX = 18,
        AutomateTotal = 30,
        AutomateExport = 31,
        AutomateCarriers = 32,
        AutomateCarrierX = 33,
        AutomateDeliveriesDock = 34,
        AutomateDeliveriesDockX = 35,
        UnlockDeliveriesDockX = 51,
        UnlockFactoryX = 52,
        StageFactoryX = 53,
        CompleteBattleX = 70,
        CompleteOrder = 75,
        EarnCoins = 80,
        ProduceAmountFactories = 81,
        ProduceAmountFactoryX = 82,
        ReceiveAmountDeliveries = 83,
        ReceiveAmountDeliveriesDockX = 84,
        CollectAmountCards = 100,
        SpendAmountTokens = 101,
        EarnAmountTokens = 102,
        UpgradeCard = 103,
        EvolveCard = 104,
        MonumentStage = 120,
    };

    // One quest definition.
    class Property {
    public:
        Property(QuestCatalog::Type type, double targetValue, int affectsID, std::string boxReward);

        QuestCatalog::Type Type;
        double TargetValue;
        int AffectsID; // the station, world or battle the quest names; 0 for none
        std::string BoxReward;
    };

    // (world id, star level, quest id); ids are unique over the whole table.
    using Key = std::tuple<int, int, int>;
    // Rows in table order: world, then star, then id.
    static const std::map<Key, Property>& catalog();

    // (world id, star level) -> the quests of that cycle to claim before the
    // star-up; 0 at star 5, from which there is none. Rows in world, then
    // star order.
    using StarKey = std::pair<int, int>;
    static const std::map<StarKey, int>& questsToStarUp();

    // The highest star level the quests of the world lead to: 5 for worlds 1
    // to 4, 0 for a world without quests.
    static int MaxStarsPerWorld(int worldID);
    // Copies type, target, affected station and box reward of the row with the
    // model's id, whatever its world and star; no row leaves the model as it is.
    static void AddPropertyToModel(QuestModel& model);

    // The three below answer only for a quest of the current world's running
    // cycle; any other id gives no icons, the empty text and no action.
    // (main icon, overlay icon); either may be null.
    static std::pair<const engine::Sprite*, const engine::Sprite*> GetQuestIcon(int simpleID);
    static std::string GetQuestDescription(int simpleID);
    // What a tap on the unfinished quest's card does; empty for none. Looking
    // up an AutomateTotal quest may already move the camera.
    static engine::Action<> GetClickFunction(int simpleID);
};

} // namespace vellora
