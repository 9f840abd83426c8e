#pragma once
#include <string_view>

#include "engine/Event.h"
#include "production/boosts/BoostModel.h"
#include "production/StationType.h"

namespace vellora {

// Starts, extends, counts down and ends the owned boosts, and answers the
// multipliers the currencies, station models and idle income apply. Boosts
// belong to one world and run down only while that world is played; a world
// id of 0 would count in every world.
class BoostManager {
public:
    BoostManager() = delete;

    // A double-income boost was started or extended, or a bottleneck boost started.
    static inline engine::Event<> OnTemporaryBoostActivatedEvent;
    // A temporary boost ran out and was removed.
    static inline engine::Event<> OnTemporaryBoostEndedEvent;

    // Sum of the active coin boosts of the current world; 1 when none.
    static double TotalCoinBoost();
    // The idle coin factor of a time away in a world: timed boosts weighted by
    // the share of the time they cover, permanent ones in full, times the idle
    // factor (0.5 with no boosts).
    static float DiscountedIdleCoinBoost(float timeDifS, int worldID);
    // Runs down the current world's temporary boosts and removes those that
    // ran out.
    static void ProcessBoostTime(float time);
    // Takes the boost out of the list (nothing for null or a model the list
    // does not hold).
    static void RemoveBoost(const BoostModel* boost);

    // Reward of a double-income ad: starts or extends the current world's boost.
    static void ProcessDoubleBoostAd();
    // Seconds of double income left in the current world.
    static float DoubleAdTimeRemaining();

    // Starts a bottleneck boost in the current world unless one runs there.
    static void UseBottleneckBoost(std::string_view id);
    static bool AnyBottleneckBoostInUse();
    static bool SpecificBottleneckInUse(std::string_view id);
    static bool SpecificBottleneckInUse(StationType stationType);
    // 10 while that bottleneck boost runs in the current world, else 1.
    static float BottleneckBoostAmount(std::string_view id);

    // Sets the seconds left to the maximum.
    static void ActivateBoost(BoostModel& boost);
    // Equal worlds, or the first is 0 (every world).
    static bool IncludeXInWorld(int worldIDToEvaluate, int compareWorldID);

private:
    static BoostModel* FindDoubleAd();
    static const BoostModel* FindBottleneck(std::string_view id);
};

} // namespace vellora
