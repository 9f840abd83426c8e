/*
 * Drives the small champion card, which shows either a champion or an unassigned look. SetChampion
 * stores a copy of the record and redraws through SetState, which sets the whole appearance and
 * hides the station and new marks. SetAssignedSomewhere therefore has to come after it, or its
 * marks are lost.
 */
#include "champions/ChampionCardSimpleUI.h"

#include <charconv>
#include <string>

#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/RarityCatalog.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "production/locks/ProgressLockCatalog.h"

namespace vellora {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

// Writes the shortest digits that read back as the same number, independent of locale: 1.5 gives
// x1.5 and 2.0 gives x2. If the conversion fails, only the x remains.
std::string ChampionCardSimpleUI::BoostText(double boost) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, boost);
    return "x" + std::string(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

void ChampionCardSimpleUI::SetChampion(const std::optional<ChampionModel>& record) {
    champion = record;
    UpdateState();
}

void ChampionCardSimpleUI::UpdateState() { SetState(champion ? State::Assigned : State::notAssigned); }

void ChampionCardSimpleUI::SetState(State state) {
    // Values outside the enum leave the card untouched. The none state is drawn like notAssigned
    // and differs only in what currentState remembers.
    if (state != State::Assigned && state != State::notAssigned && state != State::none) return;
    // Without a champion there is nothing to show as assigned.
    const bool assigned = state == State::Assigned && champion;
    Show(champBoost, assigned);
    Show(assignPanel, !assigned);
    if (champPortrait) {
        champPortrait->gameObject()->SetActive(assigned);
        champPortrait->sprite = assigned ? ChampionCatalog::GetChampionPortrait(champion->ID) : nullptr;
    }
    if (champName) {
        champName->text = assigned ? champion->Name.value_or("") : "not assigned";
        champName->color = engine::Color(1, 1, 1, assigned ? 1.0f : 0.25f);
    }
    if (minorLevel && assigned) minorLevel->text = std::to_string(champion->Level);
    Show(minorLevelPanel, assigned);
    if (assigned) {
        // The rarity is looked up by ID through the manager, while name, level and boost come from
        // the card's copy.
        const Rarity rarity = ChampionManager::GetRarityForChampion(champion->ID).rarity;
        if (background) background->color = RarityCatalog::GetBaseColorForRarity(rarity);
        if (lowerBackground) lowerBackground->sprite = RarityCatalog::GetCardLowerSpriteForRarity(rarity);
        if (ecoBoostText) ecoBoostText->text = BoostText(champion->EconomyBoost());
    } else {
        if (background) background->color = RarityCatalog::GetBaseColorForNotAssigned();
        if (lowerBackground) lowerBackground->sprite = RarityCatalog::GetCardLowerSpriteNotAssigned();
    }
    Show(ecoBoostPanel, assigned);
    Show(champAssignedSomewherePanel, false);
    Show(champNewBadge, false);
    currentState = state;
}

// The old listeners go first, so a tap runs just the latest action. Whether the button reacts is
// decided at this call; a lock that opens later shows only after another call.
void ChampionCardSimpleUI::SetClickFunction(engine::Action<> action) {
    if (!mainButton) return;
    mainButton->SetEnabled(ProgressLockCatalog::CanAssignChampion());
    mainButton->onClick.RemoveAllListeners();
    mainButton->onClick.AddListener(std::move(action));
}

void ChampionCardSimpleUI::SetAssignedSomewhere(bool showWhereAssigned) {
    // Passing false changes nothing, it does not hide marks already shown; SetState does that.
    if (!showWhereAssigned || !champion) return;
    Show(champNewBadge, champion->New);
    const ChampionManager::Workplace where = ChampionManager::ChampionAssignedSomewhere(champion->ID);
    if (champAssignedSomewhereText) champAssignedSomewhereText->text = ChampionCardFullUI::WorkplaceWording(where);
    Show(champAssignedSomewherePanel, where.station.has_value());
}

void ChampionCardSimpleUI::SetSuitableForAutomation(bool suitable) {
    if (minorLevel) minorLevel->color = suitable ? engine::Color::white() : engine::Color::red();
}

void ChampionCardSimpleUI::OnEnable() {
    // A card not given a state yet gets its unassigned look here, while one already filled keeps
    // what it shows.
    if (currentState == State::none) SetState(State::none);
}

} // namespace vellora
