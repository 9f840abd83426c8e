#pragma once
#include <optional>
#include <vector>

#include "champions/Rarity.h"
#include "engine/Event.h"
#include "engine/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "production/StationType.h"

namespace vellora {

class BattleCardUI;
class ChampionCardFullUI;
class ChampionCardSimpleUI;

// Every change to the player's champions (unlock, cards, levels, evolution,
// station assignment) and the answers the rest of the game needs: a
// station's multiplier from its champion, the level that lets a station run
// by itself, what can be upgraded. It keeps the three sets of prebuilt card
// views in step with the owned champions.
//
// Champions belong to the current play mode (GameData::Champions); a station
// holds its champion as AssignedChampionID of its record. A champion manages
// at most one station of each world. Commands on an id the current play mode
// does not own do nothing; queries answer the defaults given below.
//
//   if (ChampionManager::CanLevelUpChampion(id)) ChampionManager::LevelUpChampion(id, 1);
//   ChampionManager::AssignChampion(id, StationType::Carrier, 2);
class ChampionManager {
public:
    ChampionManager() = delete;

    // After a level-up or an evolution.
    static inline engine::Event<> OnChampionUpgradedEvent;
    // After a champion is assigned to or removed from a station.
    static inline engine::Event<> OnEconomyChampionAssignedEvent;
    // After a level-up, an evolution or a switch of the cards' value display.
    static inline engine::Event<> OnChampionValueDisplayChangedEvent;

    struct AffordableLevel {
        int targetLevel = 0;
        int levelsToBuy = 0;
        int cost = 0;
        friend bool operator==(const AffordableLevel&, const AffordableLevel&) = default;
    };
    struct Boosts {
        double economy = 1.0;
        double attack = 1.0;
        double defense = 1.0;
    };
    // The station of the current world a champion manages; dockOrd 0 for
    // the export station and for none.
    struct Workplace {
        std::optional<StationType> station;
        int dockOrd = 0;
        friend bool operator==(const Workplace&, const Workplace&) = default;
    };

    // Queries.
    // (Common, 0) when not owned.
    static RarityStage GetRarityForChampion(int championID);
    // Below both level caps, and the next level's tokens at hand.
    static bool CanLevelUpChampion(int championID);
    // Below stage 15, with the next stage's cards and badges at hand.
    static bool CanEvolveChampion(int championID);
    // Owned champions that can level up or evolve now.
    static int CanUpgradeChampionAmount();
    // The most levels the tokens buy within the stage's cap; (0, 0, 0) when
    // not owned, (level, 0, 0) at the cap or when one level is too dear.
    static AffordableLevel MaxAffordableLevel(int championID);
    // Tokens for the next levels; 0 when not owned or for fewer than 1 level.
    static int NextXLevelCost(int championID, int levelsToBuy);
    // Economy boost, attack and defense power after levelsToAdd more levels
    // or one more stage; (1, 1, 1) when not owned.
    static Boosts NextXLevelBoosts(int championID, int levelsToAdd);
    static Boosts NextEvolveBoosts(int championID);
    // Not-owned champions the player has the stars to find, in catalog
    // order; none rather than an empty list.
    static std::optional<std::vector<int>> UnlockableChampions();
    // The first station of the current world that has this champion: docks,
    // carriers, factories, then the export station.
    static Workplace ChampionAssignedSomewhere(int championID);
    // Cards show computed values, not raw factors: always, unless the device
    // setting turns that off, and then still except while the collection is open.
    static bool ShowChampMultValues();

    // (1 + 0.5 EvolveStage) Level EconomyFactor of the champion assigned to
    // the station in that world; 1 without one or for an id the current play
    // mode lacks.
    static double GetEconomyBoostForDeliveryShip(int worldID, int dockOrd);
    static double GetEconomyBoostForCarrier(int worldID, int dockOrd);
    static double GetEconomyBoostForFactory(int worldID, int dockOrd);
    static double GetEconomyBoostForExport(int worldID);
    // The champion level at which a station runs by itself.
    static int GetLevelForAutomation(StationType station, int worldID, int dockOrd);
    // Level of an owned champion of the current play mode; 0 for none.
    static int ChampionLevel(int championID);

    // Commands.
    // Moves a found champion into the owned ones; the first three go to work
    // at once: dock 1's ships, the export station, carrier 1.
    static void UnlockChampion(int championID);
    // Capped so that the champion's cumulated cards end at the collectable maximum.
    static void AddCardsToChampion(int championID, int cardsAmount);
    // Pays the tokens for levelsToBuy more levels; the level cap is the caller's check.
    static void LevelUpChampion(int championID, int levelsToBuy);
    static void EvolveChampion(int championID);
    // Makes the champion the manager of a station of the current world
    // (dockOrd 0 for the export station), leaving any other station of that
    // world without it. The station's previous champion simply loses it.
    static void AssignChampion(int championID, StationType type, int dockOrd);
    static void RemoveChampionFromOtherStation(int championID);
    static void RemoveNewFlagFromChampion(int championID);
    // Every card re-checks what can be upgraded (after tokens or badges changed).
    static void RefreshStateForUnlockedChampions();
    static void ReportChampionValueDisplayChanged();

    // Card id -> view, in the order built.
    using FullCards = engine::OrderedMap<int, engine::Ref<ChampionCardFullUI>>;
    using SimpleCards = engine::OrderedMap<int, engine::Ref<ChampionCardSimpleUI>>;
    using BattleCards = engine::OrderedMap<int, engine::Ref<BattleCardUI>>;
    // Builds the three card sets (collection, small, battle) now.
    static FullCards& TriggerPreLoad();
    // The sets, rebuilt on read when their count no longer matches the
    // champions (every catalog champion for the collection, the owned ones
    // for the others); a set stays empty while its window is missing.
    static FullCards& PreLoadedChampionCards();
    static SimpleCards& PreLoadedSimpleChampionCards();
    static BattleCards& PreLoadedBattleChampionCards();
};

} // namespace vellora
