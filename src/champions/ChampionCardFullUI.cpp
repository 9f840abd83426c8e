#include "champions/ChampionCardFullUI.h"

#include <string>

#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "core/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vellora {

void ChampionCardFullUI::Init(const ChampionModel& record, bool /*animated*/, bool forceMult) {
    champion = record;
    forceMultValues = forceMult;
    if (championIcon)
        if (const engine::Sprite* portrait = ChampionCatalog::GetChampionPortrait(record.ID))
            championIcon->sprite = portrait;
    if (championNameText) championNameText->text = record.Name.value_or("");
    if (championLevelText) championLevelText->text = std::to_string(record.Level);
    StateCheck();
}

void ChampionCardFullUI::StateCheck() {
    if (!champion) return;
    const int id = champion->ID;
    if (GameData::Champions().contains(id)) existState = ExistState::Unlocked;
    else if (GameData::TotalStars() >= champion->StarsNeededForDiscover) existState = ExistState::NotFound;
    else existState = ExistState::Locked;
    upgradeState = static_cast<UpgradeState>((ChampionManager::CanEvolveChampion(id) ? 2 : 0) +
                                             (ChampionManager::CanLevelUpChampion(id) ? 1 : 0));
    if (lockOverlay) lockOverlay->SetActive(existState != ExistState::Unlocked);
}

void ChampionCardFullUI::ActivateClickFunction() {
    if (mainButton) mainButton->SetEnabled(true);
}

} // namespace vellora
