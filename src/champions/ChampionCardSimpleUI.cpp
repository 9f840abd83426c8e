#include "champions/ChampionCardSimpleUI.h"

#include <string>

#include "champions/ChampionCatalog.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace vellora {

void ChampionCardSimpleUI::SetChampion(const std::optional<ChampionModel>& record) {
    champion = record;
    UpdateState();
}

void ChampionCardSimpleUI::UpdateState() { SetState(champion ? State::Assigned : State::notAssigned); }

void ChampionCardSimpleUI::SetState(State state) {
    if (state != State::Assigned && state != State::notAssigned && state != State::none) return;
    const bool assigned = state == State::Assigned && champion;
    if (champPortrait) {
        champPortrait->gameObject()->SetActive(assigned);
        champPortrait->sprite = assigned ? ChampionCatalog::GetChampionPortrait(champion->ID) : nullptr;
    }
    if (champName) {
        champName->text = assigned ? champion->Name.value_or("") : "not assigned";
        champName->color = engine::Color(1, 1, 1, assigned ? 1.0f : 0.25f);
    }
    if (minorLevel && assigned) minorLevel->text = std::to_string(champion->Level);
    if (minorLevelPanel) minorLevelPanel->SetActive(assigned);
    currentState = state;
}

} // namespace vellora
