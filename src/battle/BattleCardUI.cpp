#include "battle/BattleCardUI.h"

#include <string>

#include "champions/ChampionCatalog.h"
#include "core/GameData.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace vellora {

void BattleCardUI::Init(const ChampionModel& record) {
    champion = record;
    if (portrait) portrait->sprite = ChampionCatalog::GetChampionPortrait(record.ID);
    if (nameText) nameText->text = record.Name.value_or("");
    if (levelText) levelText->text = std::to_string(record.Level);
}

void BattleCardUI::UpdateChampion() {
    if (!champion) return;
    const auto& owned = GameData::Champions();
    const auto it = owned.find(champion->ID);
    Init(it != owned.end() ? it->second : *champion);
}

} // namespace vellora
