/*
 * Fills one card object either from a champion record or from an enemy's configuration. A champion
 * card looks up its place in the saved team, and that decides whether a tap calls BattleManager to
 * unassign or to assign it. BattleManager changes the team and then calls UpdateChampion, which
 * runs Init again so that text and tap action follow the new state. Enemy cards take no taps and
 * are built in bulk by FillEnemyGrid.
 */
#include "battle/BattleCardUI.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/EnemyCardPortraitUI.h"
#include "champions/ChampionCardRarityBackgroundUI.h"
#include "champions/ChampionCardRarityBadgeUI.h"
#include "champions/ChampionCatalog.h"
#include "champions/RarityCatalog.h"
#include "core/GameData.h"
#include "core/boot/PrefabLoader.h"
#include "core/NumberFormat.h"
#include "core/media/AudioManager.h"
#include "engine/render/Color.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/characters/CharactersSpriteCatalog.h"

namespace vellora {
namespace {

constexpr engine::Color kEnemyRed = engine::Color::FromBytes(230, 60, 50);

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

// May run many times on the same card, so it sets both the assigned and the unassigned look
// explicitly rather than relying on what the previous call left.
void BattleCardUI::Init(const ChampionModel& record) {
    if (championIcon) championIcon->gameObject()->SetActive(true);
    if (enemyCardIcon) enemyCardIcon->SetActive(false);
    // The card keeps its own copy, which UpdateChampion uses for the ID and as a fallback record.
    champion = record;
    gameObject()->SetName("BattleCard_" + std::to_string(record.ID));
    if (championIcon)
        if (const engine::Sprite* portrait = ChampionCatalog::GetChampionPortrait(record.ID))
            championIcon->sprite = portrait;

    // Old listeners go first, since each Init adds one: without this a refreshed card would run
    // its earlier actions as well on a tap.
    if (mainButton) {
        mainButton->SetEnabled(true);
        mainButton->interactable = true;
        mainButton->onClick.RemoveAllListeners();
    }
    // 0 stands for "not in the team". The loop stops at the first position holding this ID.
    int pos = 0;
    for (const auto& [p, id] : GameData::Battle().AssignedChampions)
        if (id == record.ID) {
            pos = p;
            break;
        }
    // A plain copy for the listener, which runs long after the reference to the record may have
    // ended.
    const int id = record.ID;
    if (pos != 0) {
        SetText(assignedAtText.get(), "Positon #" + std::to_string(pos));
        if (assignedAtText) assignedAtText->color = engine::Color::white();
        if (assignedPanel) assignedPanel->SetActive(true);
        // The position is captured by value, so the card must be initialised again whenever its
        // champion moves; otherwise a tap would clear the old slot.
        if (mainButton)
            mainButton->onClick.AddListener([pos] {
                AudioManager::Play(AudioManager::Type::ChampionDeselect);
                if (BattleManager::instance) BattleManager::instance->UnassignChampion(pos);
            });
    } else {
        if (assignedPanel) assignedPanel->SetActive(false);
        if (mainButton)
            mainButton->onClick.AddListener([id] {
                AudioManager::Play(AudioManager::Type::ChampionSelect);
                if (BattleManager::instance) BattleManager::instance->AssignChampionToFreeOrBest(id);
            });
    }
    SetText(attackText.get(), NumberFormat::NoDecimals(record.AttackPower()));
    SetText(defenseText.get(), NumberFormat::NoDecimals(record.DefensePower()));
    if (attackText) attackText->color = engine::Color::white();
    if (defenseText) defenseText->color = engine::Color::white();
    if (rarityBadgeUI) rarityBadgeUI->Init(record.EvolveStage, false);
    if (rarityBackgroundUI) rarityBackgroundUI->Init(record.Rarity().rarity, false);
}

// Leaves the champion member alone, so on a card that never held a champion UpdateChampion does
// nothing.
void BattleCardUI::Init(const BattleCatalog::BattleEnemyConfig& enemy, bool isDead, bool isBoss) {
    if (championIcon) championIcon->gameObject()->SetActive(false);
    if (enemyCardIcon) {
        enemyCardIcon->SetActive(true);
        enemyCardIcon->SetEnemy(CharactersSpriteCatalog::GetEnemyOutfit(enemy.VisualType));
    }
    if (mainButton) {
        mainButton->SetEnabled(false);
        mainButton->interactable = false;
    }
    if (rarityBadgeUI) rarityBadgeUI->Init(enemy.EvolveStage, false);
    // Enemies carry an evolve stage but their rarity is derived from it through the champion
    // catalog's conversion, so the frame matches a champion of the same stage.
    if (rarityBackgroundUI)
        rarityBackgroundUI->Init(ChampionCatalog::ConvertEvolveStageToTuple(enemy.EvolveStage).rarity, false);
    if (chinBackground) chinBackground->sprite = RarityCatalog::GetCardLowerSpriteNotAssigned();
    SetText(attackText.get(), NumberFormat::NoDecimals(enemy.AttackPower()));
    SetText(defenseText.get(), NumberFormat::NoDecimals(enemy.DefensePower()));
    if (attackText) attackText->color = kEnemyRed;
    if (defenseText) defenseText->color = kEnemyRed;
    if (isBoss) {
        if (assignedPanel) assignedPanel->SetActive(true);
        SetText(assignedAtText.get(), "BOSS");
        if (assignedAtText) assignedAtText->color = kEnemyRed;
    }
    if (deadPanel) deadPanel->SetActive(isDead);
    // A dead enemy shows the dead panel in place of the rarity badge. This follows the badge's own
    // Init above, so the badge is filled in either case.
    if (rarityBadgeUI) rarityBadgeUI->gameObject()->SetActive(!isDead);
}

// Rebuilds from nothing at each call, so cards from an earlier battle do not linger. A null fight
// means no card is marked dead.
void BattleCardUI::FillEnemyGrid(engine::GameObject* grid, const BattleCatalog::BattleConfig& battle,
                                 const BattleManager::FightTeam* fight) {
    if (!grid) return;
    grid->DestroyChildren();
    int pos = 1;
    for (int enemyID : battle.BattleEnemyIDs) {
        // The position advances before any skip, which keeps it equal to the keys StartFight gives
        // its fighters. With IDs 6, 99, 7 and no row for 99, the cards stand for positions 1 and
        // 3, and health is looked up there.
        const int at = pos++;
        const auto row = BattleCatalog::battleEnemies().find(enemyID);
        if (row == BattleCatalog::battleEnemies().end()) continue;
        engine::GameObject* go = PrefabLoader::LoadAndInstantiate("BattleCardPrefab", grid);
        BattleCardUI* card = go ? go->GetComponent<BattleCardUI>() : nullptr;
        if (!card) continue;
        bool dead = false;
        // A position without a fighter counts as alive.
        if (fight)
            if (const auto it = fight->find(at); it != fight->end()) dead = it->second.health <= 0.0;
        card->Init(row->second, dead, enemyID == battle.BossID);
        go->SetName("EnemyCard_" + std::to_string(at));
    }
}

// Takes the record afresh from the player's champions, so new power values show up. If the
// champion is no longer owned, the stored copy is drawn again.
void BattleCardUI::UpdateChampion() {
    if (!champion) return;
    const auto& owned = GameData::Champions();
    const auto it = owned.find(champion->ID);
    Init(it != owned.end() ? it->second : *champion);
}

} // namespace vellora
