/*
 * Holds the quest rows and the number of quests each star needs, and copies a row's values into a
 * quest model. Both tables are built once, on first use, and handed out as const references. The
 * rows combine a few hand-written starting quests with generated chains of coin quests.
 */
#include "progression/QuestCatalog.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "progression/QuestModel.h"

namespace vellora {

QuestCatalog::Property::Property(QuestCatalog::Type type, double targetValue, int affectsID, std::string boxReward)
    : Type(type), TargetValue(targetValue), AffectsID(affectsID), BoxReward(std::move(boxReward)) {}

const std::map<QuestCatalog::Key, QuestCatalog::Property>& QuestCatalog::catalog() {
    static const std::map<Key, Property> rows = [] {
        using T = Type;
        std::map<Key, Property> r;
        auto add = [&r](int world, int star, int id, T type, double target, int affects, const char* box) {
            // emplace keeps the first row when a key repeats, so a second row with the same world,
            // star and id would be dropped silently.
            r.emplace(Key{world, star, id}, Property(type, target, affects, box));
        };
        add(1, 0, 1001, T::EarnCoins, 30, 0, "TutorialBox");
        add(1, 0, 1002, T::OwnLevelDeliveriesDock, 5, 0, "NewChampBoxV2");
        add(1, 0, 1003, T::AutomateDeliveriesDock, 1, 0, "NewChampBoxV1");
        add(1, 0, 1004, T::OwnTotalLevel, 15, 0, "NewChampBox");
        add(1, 0, 1005, T::AutomateTotal, 3, 0, "SmallBox");
        // The last cycle: coin targets rising tenfold, from 1e19 (world 1),
        // 1e22 (world 2) and 1e24 (world 3).
        const struct { int world, count, firstExponent; } chains[] = {{1, 20, 19}, {2, 20, 22}, {3, 21, 24}};
        // Ids are world * 1000 + 100 + n, which keeps them clear of the 1001 to 1005 above. World
        // 2 runs from id 2101 with target 1e22 to id 2120 with 1e41.
        for (const auto& c : chains)
            for (int n = 1; n <= c.count; ++n)
                // From text, so each target is exactly the nearest double to its power of ten.
                add(c.world, 5, c.world * 1000 + 100 + n, T::EarnCoins,
                    std::strtod(("1e" + std::to_string(c.firstExponent + n - 1)).c_str(), nullptr), 0, "SmallBox");
        return r;
    }();
    return rows;
}

const std::map<QuestCatalog::StarKey, int>& QuestCatalog::questsToStarUp() {
    static const std::map<StarKey, int> rows = [] {
        std::map<StarKey, int> r;
        // One line per world from 1 to 4, one column per star count from 0 to 5; world 2 at 3
        // stars needs 12. The last column is 0 because star 5 is the highest.
        const int counts[][6] = {{5, 5, 8, 10, 12, 0},
                                 {8, 10, 12, 12, 14, 0},
                                 {10, 12, 14, 14, 14, 0},
                                 {10, 12, 14, 14, 14, 0}};
        for (int world = 1; world <= 4; ++world)
            for (int star = 0; star <= 5; ++star) r.emplace(StarKey{world, star}, counts[world - 1][star]);
        return r;
    }();
    return rows;
}

// Has to agree with the table above: its worlds, and the star count at which it reaches 0.
int QuestCatalog::MaxStarsPerWorld(int worldID) { return worldID >= 1 && worldID <= 4 ? 5 : 0; }

void QuestCatalog::AddPropertyToModel(QuestModel& model) {
    for (const auto& [key, row] : catalog()) {
        // The model knows its id but not the world and star that lead the key, so the rows are
        // searched one by one. The first match wins, so ids should be unique across worlds.
        // Without a match the model keeps the values it had.
        if (std::get<2>(key) != model.ID) continue;
        model.Type = row.Type;
        model.TargetValue = row.TargetValue;
        model.AffectsID = row.AffectsID;
        model.BoxReward = row.BoxReward;
        return;
    }
}

} // namespace vellora
