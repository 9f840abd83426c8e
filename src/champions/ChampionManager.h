#pragma once
#include "engine/Event.h"
#include "production/StationType.h"

namespace vellora {

// Champions as station managers: the economy boosts of assigned champions,
// the levels that let stations run by themselves, and the champion events.
// The card views, upgrades and preloading come with the champions.
class ChampionManager {
public:
    ChampionManager() = delete;

    // After a champion levels up or evolves.
    static inline engine::Event<> OnChampionUpgradedEvent;
    // After a champion is assigned to or removed from a station.
    static inline engine::Event<> OnEconomyChampionAssignedEvent;
    // The champion cards switch their multiplier display.
    static inline engine::Event<> OnChampionValueDisplayChangedEvent;

    // (EvolveStage * 0.5 + 1) * Level * EconomyFactor of the champion assigned
    // to the station; 1 without one or for an id the current play mode lacks.
    static double GetEconomyBoostForDeliveryShip(int worldID, int dockOrd);
    static double GetEconomyBoostForCarrier(int worldID, int dockOrd);
    static double GetEconomyBoostForFactory(int worldID, int dockOrd);
    static double GetEconomyBoostForExport(int worldID);

    // The champion level at which a station runs by itself.
    static int GetLevelForAutomation(StationType station, int worldID, int dockOrd);

    // Owned champions that can level up or evolve now.
    static int CanUpgradeChampionAmount();
    // Every preloaded card re-checks what can be upgraded.
    static void RefreshStateForUnlockedChampions();
    static void ReportChampionValueDisplayChanged();
    // Builds the champion card views now.
    static void TriggerPreLoad();

    // Level of an owned champion of the current play mode; 0 for none.
    static int ChampionLevel(int championID);

private:
    static double BoostOf(int championID);
};

} // namespace vellora
