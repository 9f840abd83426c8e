/*
 * Runs the battle from team building to reward. The assign methods edit the saved team and refresh
 * arena, cards and window; EnterBattle then fits the team to the next battle, and StartFight
 * copies both sides into fighters. From there Update calls ProcessAttack at intervals, with the
 * sides taking turns until one has nobody alive and FinishFight announces the result. MaxBattleID
 * names the battle in play throughout, and ProcessWin advances it only after the reward has been
 * read. Arena and windows are optional: the rules run without them.
 */
#include "battle/BattleManager.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "battle/BattleBackgroundUI.h"
#include "battle/BattleCardUI.h"
#include "battle/BattleFinishedWindow.h"
#include "battle/BattleUI.h"
#include "battle/BattleWindow.h"
#include "champions/ChampionManager.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCatalog.h"
#include "champions/items/ItemManager.h"
#include "core/GameData.h"
#include "core/loading/BlackScreenAnimation.h"
#include "core/media/AudioManager.h"
#include "engine/time/Time.h"
#include "production/factory/FactoryCatalog.h"
#include "progression/quests/QuestManager.h"
#include "services/ReportingEventsManager.h"

namespace vellora {
namespace {

using Side = BattleBackgroundUI::Side;

// Null for an empty slot (0) and for a champion no longer owned. The pointer refers into the
// player's champion map, so use it at once rather than storing it.
const ChampionModel* OwnedChampion(int id) {
    const auto& owned = GameData::Champions();
    const auto it = owned.find(id);
    return id != 0 && it != owned.end() ? &it->second : nullptr;
}

void RefreshCard(int id) {
    if (auto* card = ChampionManager::PreLoadedBattleChampionCards().Find(id); card && *card) (*card)->UpdateChampion();
}

// False for an empty team, which therefore counts as beaten.
bool AnyAlive(const BattleManager::FightTeam& team) {
    return std::any_of(team.begin(), team.end(), [](const auto& entry) { return entry.second.alive(); });
}

} // namespace

// Null once MaxBattleID has no row, for example after the last battle; callers must check.
const BattleCatalog::BattleConfig* BattleManager::NextBattle() const {
    const auto& rows = BattleCatalog::catalog();
    const auto it = rows.find(GameData::Battle().MaxBattleID);
    return it != rows.end() ? &it->second : nullptr;
}

int BattleManager::CurrentBattleMapID() const { return BattleCatalog::MapIDOfBattle(GameData::Battle().MaxBattleID); }

BattleManager::Product BattleManager::MaxFactoryProduct() const {
    // The starting key doubles as the answer when no factory is unlocked: its catalog price is
    // then used, not 0.
    FactoryCatalog::FactoryKey key{1, 1, 0};
    double best = 0.0;
    for (const auto& [worldKey, world] : GameData::Data().Worlds)
        for (const auto& [dock, factory] : world.Factories) {
            // Only a strictly lower price is skipped, so among equal prices the factory visited
            // last wins.
            if (!factory.Unlocked() || factory.ProductPrice() < best) continue;
            key = {world.ID, factory.DockOrd, factory.Stage};
            best = static_cast<double>(FactoryCatalog::GetProductPrice(key));
        }
    return {static_cast<double>(FactoryCatalog::GetProductPrice(key)), FactoryCatalog::GetProductName(key),
            FactoryCatalog::GetProductIcon(key)};
}

bool BattleManager::ReadyToFight() const {
    const auto& team = GameData::Battle().AssignedChampions;
    // An empty slot holds 0, for which OwnedChampion gives null, so one open slot is enough to
    // hold the fight back.
    return std::all_of(team.begin(), team.end(), [](const auto& entry) { return OwnedChampion(entry.second); });
}

BattleBackgroundUI* BattleManager::Arena() {
    return BattleUI::instance ? BattleUI::instance->battleBackground.get() : nullptr;
}

void BattleManager::UpdateWindow() const {
    if (BattleWindow::instance) BattleWindow::instance->UpdateUI(currentState);
}

void BattleManager::ShowChampion(int pos, int id) {
    // The save is written first because RefreshCard makes the card look itself up in
    // AssignedChampions; the other way round it would show the old state.
    GameData::Battle().AssignedChampions[pos] = id;
    if (auto* arena = Arena()) arena->SetChampion(pos, OwnedChampion(id), BattleProduct.icon);
    RefreshCard(id);
}

void BattleManager::ClearChampion(int pos, int id) {
    // The slot is set to 0 rather than erased, so the team keeps its size and the callers'
    // iterators stay valid. The id comes by value, so a caller may pass the slot's own content.
    GameData::Battle().AssignedChampions[pos] = 0;
    if (auto* arena = Arena()) arena->SetChampion(pos, nullptr, BattleProduct.icon);
    if (id != 0) RefreshCard(id);
}

// Gives the team as many slots as the next battle has enemies. Going from 3 to 5 adds empty
// positions 4 and 5; shrinking drops the highest positions along with their champions.
void BattleManager::AdjustTeamSize() {
    const auto* next = NextBattle();
    if (!next) return;
    auto& team = GameData::Battle().AssignedChampions;
    const size_t size = next->BattleEnemyIDs.size();
    while (team.size() < size) {
        // A broken save's topmost position may have no room above: then the lowest free one.
        int pos = 1;
        if (!team.empty() && team.rbegin()->first < std::numeric_limits<int>::max()) pos = team.rbegin()->first + 1;
        else
            while (team.count(pos)) ++pos;
        team[pos] = 0;
    }
    while (team.size() > size) team.erase(std::prev(team.end()));
}

// Does nothing for id 0, for a team without slots or for a champion already placed, so a champion
// never ends up in two slots this way.
void BattleManager::AssignChampionToFreeOrBest(int id) {
    const auto& team = GameData::Battle().AssignedChampions;
    if (team.empty() || id == 0) return;
    if (std::any_of(team.begin(), team.end(), [id](const auto& entry) { return entry.second == id; })) return;

    int pos = 0;
    // The map is ordered, so this finds the lowest free position.
    for (const auto& [p, champion] : team)
        if (champion == 0) {
            pos = p;
            break;
        }
    if (pos == 0) {
        // A champion no longer owned cannot fight: it goes first.
        auto score = [](int champion) {
            const ChampionModel* owned = OwnedChampion(champion);
            return owned ? owned->PowerScore() : -1.0;
        };
        int weakest = team.begin()->second;
        pos = team.begin()->first;
        // The strict comparison keeps the lowest position on a tie: scores 40, 25, 25 at positions
        // 1 to 3 replace position 2.
        for (const auto& [p, champion] : team)
            if (score(champion) < score(weakest)) {
                pos = p;
                weakest = champion;
            }
        // Clearing before showing the newcomer refreshes the replaced champion's card too;
        // ShowChampion alone refreshes just the new one.
        ClearChampion(pos, weakest);
    }
    ShowChampion(pos, id);
    UpdateWindow();
}

void BattleManager::AssignChampionToTeam(int pos, int id) {
    auto& team = GameData::Battle().AssignedChampions;
    // Moves rather than copies: the champion leaves its other positions first. ClearChampion
    // writes only to a key that exists here, so the loop over the same map stays valid.
    for (auto& [p, champion] : team)
        if (champion == id && p != pos) ClearChampion(p, id);
    if (const auto it = team.find(pos); it != team.end() && it->second != 0 && it->second != id)
        ClearChampion(pos, it->second);
    ShowChampion(pos, id);
    UpdateWindow();
}

void BattleManager::UnassignChampion(int pos) {
    const auto& team = GameData::Battle().AssignedChampions;
    const auto it = team.find(pos);
    if (it == team.end()) return;
    ClearChampion(pos, it->second);
    UpdateWindow();
}

// The team is resized and the product chosen before the state switch, so whatever BattleUI shows
// on entering can read finished values.
void BattleManager::EnterBattle() {
    AdjustTeamSize();
    BattleProduct = MaxFactoryProduct();
    // A fight left running would keep the next one from starting.
    fightRunning = false;
    currentState = State::WaitForFight;
    if (BattleUI::instance) BattleUI::instance->SetState(BattleUI::State::BattleMain);
}

void BattleManager::StartFight() {
    const auto* next = NextBattle();
    // ReadyToFight is what allows OwnedChampion to be dereferenced without a check below.
    if (fightRunning || !next || !ReadyToFight()) return;
    FightTeam team;
    for (const auto& [pos, id] : GameData::Battle().AssignedChampions) {
        const ChampionModel& champion = *OwnedChampion(id);
        // Defence power serves as both starting and maximum health.
        team[pos] = {champion.DefensePower(), champion.DefensePower(), champion.AttackPower()};
    }
    FightTeam enemies;
    const auto& types = BattleCatalog::battleEnemies();
    int pos = 1;
    for (int enemyID : next->BattleEnemyIDs) {
        const auto it = types.find(enemyID);
        // An enemy without a row still takes up a position, which keeps the numbering in step with
        // FillEnemyGrid.
        enemies[pos++] = it != types.end()
                             ? Fighter{it->second.DefensePower(), it->second.DefensePower(), it->second.AttackPower()}
                             : Fighter{};
    }
    CurrentTeam = std::move(team);
    CurrentEnemy = std::move(enemies);
    // Both product powers are fixed for the whole fight; they are added to each fighter's attack
    // in ProcessAttack.
    playerProductPower = BattleProduct.power;
    enemyProductPower = next->ProductPrice();
    fightRunning = true;
    fightRunTimer = 0.0f;
    winPending_ = false;
    currentState = State::PlayerAttack;
    UpdateWindow();
    ReportingEventsManager::ReportBattleStarted(GameData::Battle().MaxBattleID);
}

// Plays at most one side's attack per frame. The timer restarts from 0 instead of keeping the
// surplus, so a long frame does not cause a burst of attacks.
void BattleManager::Update() {
    if (!fightRunning) return;
    fightRunTimer += engine::Time::deltaTime();
    if (fightRunTimer <= BattleCatalog::fightSequenceDuration) return;
    ProcessAttack();
    fightRunTimer = 0.0f;
}

// Prefers the defender directly opposite, then looks outward one step at a time, up to 9 positions
// away. Returns 0 when the attacker is down or nobody is found.
int BattleManager::FindTarget(int position, const Fighter& attacker, const FightTeam& defenseTeam) {
    if (!attacker.alive()) return 0;
    auto alive = [&defenseTeam](int pos) {
        const auto it = defenseTeam.find(pos);
        return it != defenseTeam.end() && it->second.alive();
    };
    if (alive(position)) return position;
    for (int d = 1; d <= 9; ++d) {
        // Saved positions may lie at the ends of the int range.
        const int right = position <= std::numeric_limits<int>::max() - d ? position + d : position;
        const int left = position >= std::numeric_limits<int>::min() + d ? position - d : position;
        // At equal distance the one with less health is chosen, and the left one on a tie. From
        // position 3, health 50 at position 4 beats 80 at position 2.
        if (alive(right) && alive(left))
            return defenseTeam.at(right).health < defenseTeam.at(left).health ? right : left;
        if (alive(right)) return right;
        if (alive(left)) return left;
    }
    return 0;
}

// One call is one side's whole attack. The references pick the roles, so the same steps serve both
// sides.
void BattleManager::ProcessAttack() {
    if (!CurrentTeam || !CurrentEnemy) return;
    if (currentState != State::PlayerAttack && currentState != State::EnemyAttack) return;
    const bool own = currentState == State::PlayerAttack;
    FightTeam& attackers = own ? *CurrentTeam : *CurrentEnemy;
    FightTeam& defenders = own ? *CurrentEnemy : *CurrentTeam;
    const double product = own ? playerProductPower : enemyProductPower;
    BattleBackgroundUI* arena = Arena();

    // Damage lands at once, so later attackers choose their target from the updated health.
    for (const auto& [pos, attacker] : attackers) {
        const int target = FindTarget(pos, attacker, defenders);
        if (target == 0) continue;
        Fighter& defender = defenders.at(target);
        // Held at 0 from below: attack 30 plus product 10 against health 35 leaves 0, not -5,
        // which would also drag down the sum for the side's health bar.
        defender.health = std::max(defender.health - (attacker.attack + product), 0.0);
        if (arena) own ? arena->OwnAttack(pos, target) : arena->EnemyAttack(pos, target);
    }

    double health = 0.0;
    double maxHealth = 0.0;
    // Fallen defenders still count in the maximum: health 0 and 60 out of 100 each gives 60 of
    // 200.
    for (const auto& [pos, defender] : defenders) {
        health += defender.health;
        maxHealth += defender.maxHealth;
    }
    if (BattleWindow* window = BattleWindow::instance.get())
        StartCoroutine(own ? window->UpdateEnemyHealth(health, maxHealth, true, true)
                           : window->UpdateOwnHealth(health, maxHealth, true, true));
    if (arena)
        for (const auto& [pos, defender] : defenders)
            arena->SetHealth(own ? Side::Enemy : Side::Champion, pos, defender.health, defender.maxHealth);

    if (AnyAlive(defenders)) {
        currentState = own ? State::EnemyAttack : State::PlayerAttack;
        return;
    }
    // Only defenders lose health in a call, so when none of them is left the attackers are the
    // winners.
    FinishFight(own ? State::PlayerWon : State::EnemyWon, attackers);
}

void BattleManager::FinishFight(State result, const FightTeam& winners) {
    const bool won = result == State::PlayerWon;
    currentState = result;
    AudioManager::Play(won ? AudioManager::Type::BattleWin : AudioManager::Type::BattleLose);
    if (BattleBackgroundUI* arena = Arena())
        for (const auto& [pos, fighter] : winners)
            if (fighter.alive()) arena->Cheer(won ? Side::Champion : Side::Enemy, pos);
    // Stops Update from attacking again. CurrentTeam and CurrentEnemy stay filled, as the result
    // window reads the enemies' health to mark the fallen.
    fightRunning = false;
    winPending_ = won;
    UpdateWindow();
    const int battleID = GameData::Battle().MaxBattleID;
    if (won) ReportingEventsManager::ReportBattleWon(battleID);
    else ReportingEventsManager::ReportBattleLost(battleID);
    OnBattleFinishedEvent.Raise();
    // A plain cast between two enums: PlayerWon and EnemyWon must keep the values 3 and 4 of
    // BattleFinishedWindow::State.
    const auto shown = static_cast<BattleFinishedWindow::State>(result);
    // The window opens after a delay and its instance is looked up only then, so it may appear or
    // vanish in the meantime.
    Invoke(
        [shown] {
            if (BattleFinishedWindow::instance) BattleFinishedWindow::instance->Open(shown);
        },
        finishedWindowDelay);
}

void BattleManager::ProcessWin() {
    // The won button may be pressed again: one reward and one step per won fight.
    if (currentState != State::PlayerWon || !winPending_) return;
    winPending_ = false;
    // The order matters: the reward is read through NextBattle, so it must come before the step.
    // After winning battle 15 its own reward is granted, then 16 becomes the next, and the quest
    // check sees the new number.
    GrantNextReward();
    GameData::Battle().MaxBattleID += 1;
    QuestManager::CheckBattleQuests();
}

void BattleManager::GrantNextReward() {
    const auto* next = NextBattle();
    if (!next) return;
    // Key and amount are copied because the click action runs later, when NextBattle already gives
    // a different row.
    const std::string key = next->Reward.first;
    const int amount = next->Reward.second;
    GrantAnimationWindow::Config config = ItemCatalog::GrantAnimationConfigForItem(key);
    config.usesButton = true;
    config.optionalAmount = amount;
    config.clickAction = [key, amount] { ItemManager::GrantReward({key, amount}); };
    // Waits for the black screen's animation time; without that screen the delay is 0.
    const float wait = BlackScreenAnimation::instance ? BlackScreenAnimation::instance->animationTime : 0.0f;
    Invoke(
        [config] {
            // Without the window the reward is granted at once rather than lost.
            if (GrantAnimationWindow::instance) GrantAnimationWindow::instance->Open(config);
            else config.clickAction();
        },
        wait);
    if (key == ItemCatalog::Items::Tokens)
        ReportingEventsManager::Resource::ReportTokensAdded(
            static_cast<float>(amount), ReportingEventsManager::Resource::TokensSourceTypes::BattleReward,
            ReportingEventsManager::Resource::TokensSourceTypes::BattleReward);
}

} // namespace vellora
