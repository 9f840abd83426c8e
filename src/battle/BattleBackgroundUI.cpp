/*
 * Fills the battle backdrop with characters borrowed from the pool and passes the fight's events
 * on to them. Init() shows the layout of the next battle, returns the characters of the last one
 * and places enemies and champions at the layout's points. The maps enemies and champions, keyed
 * by position, record who stands where; attacks, health and cheering find their fighter through
 * them. A character has to go back to the pool before its entry is overwritten or dropped, because
 * the maps are the only record kept here.
 */
#include "battle/BattleBackgroundUI.h"

#include <string>

#include "battle/BattleBackgroundVisualConfigHelper.h"
#include "battle/BattleCatalog.h"
#include "battle/BattleManager.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "stations/parts/ProductProjectileUI.h"

namespace vellora {
namespace {

// Looks for the component before adding one, so a character that already has it doesn't get a
// second. Null comes back only for a null character.
CharacterBattleHandler* BattleRole(CharacterHandler* character) {
    if (!character) return nullptr;
    auto* handler = character->GetComponent<CharacterBattleHandler>();
    return handler ? handler : character->gameObject()->AddComponent<CharacterBattleHandler>();
}

// A character without a projectile still gets the product, just no effect.
void Arm(CharacterHandler& character, const engine::Sprite* product, const std::string& effect) {
    character.AssignThrowObject(product);
    if (ProductProjectileUI* projectile = character.ProductProjectile()) projectile->SetProjectileEffect(effect);
}

void Face(CharacterHandler& character, int direction) {
    if (character.movement) character.movement->Turn(direction);
}

} // namespace

// Picks the layout by the battle's place within its map: if the map's battles start at 11, battle
// 13 uses index 2. An unknown map, an index out of range or an empty slot logs an error and falls
// back to the first layout. The result is null when there are no layouts or the first slot is
// empty, so callers must check it.
BattleBackgroundVisualConfigHelper* BattleBackgroundUI::CurrentVisualBattleConfig() const {
    if (visualBattleConfigs.empty()) return nullptr;
    const int next = GameData::Battle().NextBattleID();
    // A running manager's map wins over the one worked out from the battle ID. If next lies
    // outside that map's battles, the fallback below applies.
    const int map =
        BattleManager::instance ? BattleManager::instance->CurrentBattleMapID() : BattleCatalog::MapIDOfBattle(next);
    const auto range = BattleCatalog::battleIDsPerMap().find(map);
    // Signed, so a battle before the map's first gives a negative index that the range check
    // rejects, as it does the -1 for an unknown map.
    const long long index =
        range != BattleCatalog::battleIDsPerMap().end() ? static_cast<long long>(next) - range->second.first : -1;
    if (index >= 0 && index < static_cast<long long>(visualBattleConfigs.size()) &&
        visualBattleConfigs[static_cast<size_t>(index)])
        return visualBattleConfigs[static_cast<size_t>(index)].get();
    LogHelper::LogError("Visual Battle Config " + std::to_string(next) + " not found!");
    return visualBattleConfigs.front().get();
}

engine::ScrollPlane* BattleBackgroundUI::ScrollPlane() const {
    const BattleBackgroundVisualConfigHelper* layout = CurrentVisualBattleConfig();
    return layout ? layout->ScrollPlane.get() : nullptr;
}

void BattleBackgroundUI::Init() {
    BattleBackgroundVisualConfigHelper* current = CurrentVisualBattleConfig();
    // All are switched off before the current one goes on, so no earlier battle's layout stays
    // visible.
    for (const auto& layout : visualBattleConfigs)
        if (layout) layout->SetActive(false);
    if (current) current->SetActive(true);
    // Must come before loading: LoadEnemies() overwrites entries without returning whoever stood
    // there.
    ResetCharacters();
    LoadEnemies();
    LoadChampions();
    // Reaches the hidden layouts too, and runs only after the characters have been placed.
    for (const auto& layout : visualBattleConfigs)
        if (layout) layout->Init();
}

void BattleBackgroundUI::ResetCharacters() {
    CharacterPool* pool = CharacterPool::instance.get();
    for (auto& [pos, character] : enemies)
        if (character && pool) pool->ReturnCharacter(character.get());
    enemies.clear();
    for (auto& [pos, character] : champions)
        if (character && pool) pool->ReturnCharacter(character.get());
    champions.clear();
}

void BattleBackgroundUI::LoadEnemies() {
    const BattleCatalog::BattleConfig* battle =
        BattleManager::instance ? BattleManager::instance->NextBattle() : nullptr;
    BattleBackgroundVisualConfigHelper* layout = CurrentVisualBattleConfig();
    CharacterPool* pool = CharacterPool::instance.get();
    if (!battle || !layout || !pool) return;
    int pos = 1;
    for (int enemyID : battle->BattleEnemyIDs) {
        // Advances even for an enemy that is then skipped, so the others keep their places: of
        // three IDs with the second unknown, the first and third stand at positions 1 and 3.
        const int at = pos++;
        const auto row = BattleCatalog::battleEnemies().find(enemyID);
        const std::optional<engine::Vec3> point = layout->GetEnemyPosition(at);
        if (row == BattleCatalog::battleEnemies().end() || !point) continue;
        const BattleCatalog::BattleEnemyConfig& enemy = row->second;
        CharacterHandler* character = pool->GetCharacter(*point, CharacterHandler::LayerManagementType::initial);
        enemies[at] = character;
        if (character->outfit)
            character->outfit->SetCharacterOutfit(CharactersSpriteCatalog::GetEnemyOutfit(enemy.VisualType));
        BattleRole(character)->Init(Side::Enemy, enemy.DefensePower());
        Face(*character, -1);
        Arm(*character, battle->ProductIcon(),
            BattleCatalog::GetProjectileAnimationByRarity(
                ChampionCatalog::ConvertEvolveStageToTuple(enemy.EvolveStage).rarity));
        // The boss's scale is multiplied, not set: a character at scale 2 with a bossScale of 1.5
        // ends at 3.
        if (battle->HasBoss && enemyID == battle->BossID) {
            engine::Transform* t = character->transform();
            t->SetLocalScale(t->localScale() * bossScale);
        }
        character->SetLayerForCurrentPosition();
    }
}

// Goes through every assigned position. ID 0, or a champion the player doesn't own, is passed on
// as null, which empties that position.
void BattleBackgroundUI::LoadChampions() {
    const engine::Sprite* product = BattleManager::instance ? BattleManager::instance->BattleProduct.icon : nullptr;
    const auto& owned = GameData::Champions();
    for (const auto& [pos, id] : GameData::Battle().AssignedChampions) {
        const auto it = owned.find(id);
        SetChampion(pos, id != 0 && it != owned.end() ? &it->second : nullptr, product);
    }
}

// Puts a champion at a position, replacing whoever stands there, or clears the position when
// champion is null. The point is selectable while free and not selectable while taken.
void BattleBackgroundUI::SetChampion(int pos, const ChampionModel* champion, const engine::Sprite* product) {
    BattleBackgroundVisualConfigHelper* layout = CurrentVisualBattleConfig();
    CharacterPool* pool = CharacterPool::instance.get();
    const auto standing = champions.find(pos);
    // An entry whose character is null counts as free.
    const bool occupied = standing != champions.end() && standing->second;
    if (!champion) {
        if (!occupied) return;
        // Returned before the erase, which invalidates the iterator that leads to the character.
        if (pool) pool->ReturnCharacter(standing->second.get());
        champions.erase(standing);
        if (layout) layout->ChampionPointSetSelectable(pos, true);
        return;
    }
    const std::optional<engine::Vec3> point = layout ? layout->GetChampionPosition(pos) : std::nullopt;
    // Checked before anyone is returned, so when the point or the pool is missing the champion
    // already standing there stays.
    if (!point || !pool) return;
    // One left standing would stay on screen and out of the pool for good.
    if (occupied) pool->ReturnCharacter(standing->second.get());
    CharacterHandler* character = pool->GetCharacter(*point, CharacterHandler::LayerManagementType::initial);
    champions[pos] = character;
    if (character->outfit)
        if (const CharacterOutfitModel* outfit = champion->outfit()) character->outfit->SetCharacterOutfit(*outfit);
    BattleRole(character)->Init(Side::Champion, champion->DefensePower());
    Face(*character, 1);
    Arm(*character, product, BattleCatalog::GetProjectileAnimationByRarity(champion->Rarity().rarity));
    character->SetLayerForCurrentPosition();
    // The layout can't be null here, since without one there would be no point and the method
    // would have returned.
    layout->ChampionPointSetSelectable(pos, false);
}

// Null when the position is unknown, its character is gone or it has no battle component. Any side
// other than Enemy reads the champions, so callers with an unchecked side must test it first.
CharacterBattleHandler* BattleBackgroundUI::HandlerOn(Side team, int pos) const {
    const auto& side = team == Side::Enemy ? enemies : champions;
    const auto it = side.find(pos);
    return it != side.end() && it->second ? it->second->GetComponent<CharacterBattleHandler>() : nullptr;
}

CharacterBattleHandler* BattleBackgroundUI::OwnTeamHandler(int position) const {
    return HandlerOn(Side::Champion, position);
}

CharacterBattleHandler* BattleBackgroundUI::EnemyHandler(int position) const {
    return HandlerOn(Side::Enemy, position);
}

// The values are fixed at the call but the fighter is looked up after the delay, so the change
// reaches whoever stands there by then, or nobody if the position has been emptied.
void BattleBackgroundUI::SetHealth(Side team, int pos, double newHealth, double maxHealth) {
    Invoke(
        [this, team, pos, newHealth, maxHealth] {
            if (team != Side::Champion && team != Side::Enemy) return;
            if (CharacterBattleHandler* fighter = HandlerOn(team, pos)) fighter->SetHealth(newHealth, maxHealth);
        },
        BattleCatalog::fightAnimationDelay);
}

void BattleBackgroundUI::Cheer(Side team, int pos) {
    Invoke(
        [this, team, pos] {
            // Without this test HandlerOn() would let a champion cheer for any other side.
            if (team != Side::Champion && team != Side::Enemy) return;
            if (CharacterBattleHandler* fighter = HandlerOn(team, pos)) fighter->Cheer();
        },
        BattleCatalog::fightAnimationDelay);
}

// Unlike health and cheering this acts at once. With either fighter missing nothing is thrown.
void BattleBackgroundUI::OwnAttack(int pos, int target) {
    CharacterBattleHandler* attacker = OwnTeamHandler(pos);
    CharacterBattleHandler* defender = EnemyHandler(target);
    if (attacker && defender) attacker->ThrowProduct(defender->TargetPoint(), 2);
}

void BattleBackgroundUI::EnemyAttack(int pos, int target) {
    CharacterBattleHandler* attacker = EnemyHandler(pos);
    CharacterBattleHandler* defender = OwnTeamHandler(target);
    if (attacker && defender) attacker->ThrowProduct(defender->TargetPoint(), 2);
}

// Compares the enemies with the current layout's points. A single one out of place makes the whole
// line be returned and loaded again; champions are not checked.
void BattleBackgroundUI::CheckPositions() {
    const BattleBackgroundVisualConfigHelper* layout = CurrentVisualBattleConfig();
    if (!layout) return;
    int off = 0;
    for (const auto& [pos, character] : enemies) {
        const std::optional<engine::Vec3> point = layout->GetEnemyPosition(pos);
        // The small tolerance keeps rounding in the position from counting as a move. An enemy
        // without a point in this layout isn't counted either.
        if (character && point && engine::Vec3::Distance(character->transform()->position(), *point) > 0.001f) ++off;
    }
    if (off == 0) return;
    if (CharacterPool* pool = CharacterPool::instance.get())
        for (auto& [pos, character] : enemies)
            if (character) pool->ReturnCharacter(character.get());
    enemies.clear();
    // Sets up every enemy anew, including outfit, battle role and boss scale, not just those that
    // were off.
    LoadEnemies();
}

} // namespace vellora
