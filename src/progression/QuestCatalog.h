#pragma once
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace vellora {

class QuestModel;

// The quest rows. The quest table comes with the quests; until then no quest
// id has a row.
class QuestCatalog {
public:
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
    };

    // One quest definition.
    struct QuestDefinition {
        Type type{};
        double targetValue = 0.0;
        int affectsID = 0;
        std::optional<std::string> boxReward;
    };
    // (world id, progress stars of that world, quest id) -> definition.
    using Key = std::tuple<int, int, int>;
    static const std::map<Key, QuestDefinition> catalog;
    // (world, star count) -> quests needed for the next star.
    static const std::map<std::pair<int, int>, int> questsToStarUp;

    // The highest star level the quests of the world lead to: 5 for worlds 1
    // to 4, 0 for a world without quests.
    static int MaxStarsPerWorld(int worldID);
    // Copies type, target, affected station and box reward of the quest's row.
    static void AddPropertyToModel(QuestModel& model);
};

} // namespace vellora
