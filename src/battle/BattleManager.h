#pragma once
#include <map>
#include <optional>
#include <string>

#include "battle/BattleCatalog.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {
namespace engine {
class Sprite;
} // namespace engine
class BattleBackgroundUI;

// The battle flow on the permanent battle object: the champion team's
// positions, the player's product for the battle, the automatic fight of the
// team against the next battle's enemies in timed turns, and on a confirmed
// win the reward and the progress. No random numbers take part.
//
//   BattleManager::instance->EnterBattle();      // team fitted, arena shown
//   BattleManager::instance->AssignChampionToFreeOrBest(championID);
//   if (BattleManager::instance->ReadyToFight()) BattleManager::instance->StartFight();
class BattleManager : public engine::Component, public engine::SingleInstance<BattleManager> {
public:
    enum class State { WaitForFight = 0, PlayerAttack = 1, EnemyAttack = 2, PlayerWon = 3, EnemyWon = 4 };

    // Alive while health is above 0.
    struct Fighter {
        double health = 0.0;
        double maxHealth = 0.0;
        double attack = 0.0;
        bool alive() const { return health > 0.0; }
    };
    // Keyed by position.
    using FightTeam = std::map<int, Fighter>;

    struct Product {
        double power = 0.0;
        std::string name;
        const engine::Sprite* icon = nullptr;
    };

    // Once at the end of every fight, won or lost, before the win is processed.
    static inline engine::Event<> OnBattleFinishedEvent;

    // Seconds from the end of a fight to the finished window.
    static constexpr float finishedWindowDelay = 1.7f;

    // The row of the next battle; null once every battle is won.
    const BattleCatalog::BattleConfig* NextBattle() const;
    // The map that holds the next battle (the last when all are won).
    int CurrentBattleMapID() const;
    // The most valuable product of an unlocked factory over all worlds; the
    // later factory on equal prices; world 1's first raw good without any.
    Product MaxFactoryProduct() const;
    // Every position holds a champion the player owns (a team without positions too).
    bool ReadyToFight() const;

    // Fixed at EnterBattle.
    Product BattleProduct;
    // The running or last fight; absent before the first.
    std::optional<FightTeam> CurrentTeam;
    std::optional<FightTeam> CurrentEnemy;
    double playerProductPower = 0.0;
    double enemyProductPower = 0.0;
    bool fightRunning = false;
    float fightRunTimer = 0.0f; // seconds since the last turn
    State currentState = State::WaitForFight;

    // Positions 1 to the next battle's enemy count, keeping their champions
    // when it grows, dropping the highest with theirs when it shrinks.
    void AdjustTeamSize();
    // The lowest empty position, else the weakest champion's (lowest position
    // on a tie). Nothing for a team without positions or a champion in it.
    void AssignChampionToFreeOrBest(int id);
    // On `pos` (added when missing), leaving the champion's former position empty.
    void AssignChampionToTeam(int pos, int id);
    // Empties an existing position.
    void UnassignChampion(int pos);
    // Team fitted, product fixed, waiting for the fight, the arena shown.
    void EnterBattle();
    // Only while ready, with a next battle and no fight running.
    void StartFight();
    // Once per won fight: the reward, the next battle, the battle quests.
    void ProcessWin();
    // The reward window after the black-screen time; tokens reported at once.
    void GrantNextReward();

    // One attack turn of the side whose turn it is.
    void ProcessAttack();
    // The defender the attacker at `position` hits, or 0: its own position,
    // else the nearer living one (the lower health of two, L on a tie),
    // looking up to 9 positions away.
    static int FindTarget(int position, const Fighter& attacker, const FightTeam& defenseTeam);

protected:
    void Awake() override { ClaimInstance(false, false); }
    void Update() override;

private:
    // The arena, when one is loaded.
    static BattleBackgroundUI* Arena();
    void ShowChampion(int pos, int id);
    void ClearChampion(int pos, int id);
    void UpdateWindow() const;
    void FinishFight(State result, const FightTeam& winners);

    bool winPending_ = false;
};

} // namespace vellora
