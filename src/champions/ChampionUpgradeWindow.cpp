/*
 * Shows one champion and keeps its rarity current while the window is enabled. Opening stores a
 * copy of the record and fills the name, the panel and the base factors from it once. The rarity
 * is instead asked from the manager by id, each time a champion is upgraded, because the stored
 * copy does not follow an evolution.
 */
#include "champions/ChampionUpgradeWindow.h"

#include "champions/ChampionManager.h"
#include "champions/RarityCatalog.h"
#include "champions/UpgradeChampionPanelUI.h"
#include "core/NumberFormat.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace vellora {

void ChampionUpgradeWindow::Open(const ChampionModel& record) {
    champion = record;
    if (championName) championName->text = record.Name.value_or("");
    if (upgradeChampionPanel) upgradeChampionPanel->Init(record);
    if (baseAttack) baseAttack->text = NumberFormat::Default(record.AttackFactor);
    if (baseDefense) baseDefense->text = NumberFormat::Default(record.DefenseFactor);
    if (baseEco) baseEco->text = NumberFormat::Default(record.EconomyFactor);
    WindowBase::Open();
    // Must come after the base Open, since UpdateRarity returns early while the window is not
    // open.
    UpdateRarity();
}

void ChampionUpgradeWindow::UpdateRarity() {
    if (!champion || !IsOpen()) return;
    const Rarity rarity = ChampionManager::GetRarityForChampion(champion->ID).rarity;
    const engine::Color color = RarityCatalog::GetBaseColorForRarity(rarity);
    if (rarityBackground) rarityBackground->color = color;
    if (rarityName) {
        rarityName->color = color;
        rarityName->text = RarityCatalog::GetName(rarity);
    }
}

void ChampionUpgradeWindow::OnEnable() {
    WindowBase::OnEnable();
    ChampionManager::OnChampionUpgradedEvent.Add(this, &ChampionUpgradeWindow::UpdateRarity);
}

void ChampionUpgradeWindow::OnDisable() {
    ChampionManager::OnChampionUpgradedEvent.Remove(this, &ChampionUpgradeWindow::UpdateRarity);
    WindowBase::OnDisable();
}

} // namespace vellora
