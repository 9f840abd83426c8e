/*
 * Orders the cards of a grid by a key that the button cycles through, with a separate cycle for
 * each kind of grid. A tap advances the key and then redraws; enabling the button or changing how
 * champion values are displayed redraws with the same key. Each redraw finds the champion behind
 * every card, turns it into a list of numbers and sorts by those lists. The type and the current
 * key together choose the cycle, the title and the numbers, so a new key has to be added to all
 * three.
 */
#include "champions/CardSortButtonUI.h"

#include <algorithm>

#include "battle/BattleCardUI.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "core/media/AudioManager.h"
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace vellora {
namespace {

using Type = CardSortButtonUI::Type;
using Sort = CardSortButtonUI::CurrentSort;

// Lets a yes or no stand in the same list as levels and powers; as higher values come first, yes
// goes ahead of no.
double Flag(bool b) { return b ? 1.0 : 0.0; }

bool HasStation(const ChampionModel& c) { return ChampionManager::ChampionAssignedSomewhere(c.ID).station.has_value(); }

// The lineup is keyed by slot, so finding a champion means going through its entries.
bool InLineup(const ChampionModel& c) {
    for (const auto& [slot, id] : GameData::Battle().AssignedChampions)
        if (id == c.ID) return true;
    return false;
}

// The champion a card of the grid's kind shows; none for another card.
const ChampionModel* ChampionOf(Type type, engine::GameObject* card) {
    // A card that is no longer alive counts as having no champion and ends up behind the sorted
    // ones.
    if (!card || !card->IsAlive()) return nullptr;
    const std::optional<ChampionModel>* record = nullptr;
    switch (type) {
    case Type::AssignWindow:
        if (auto* c = card->GetComponent<ChampionCardSimpleUI>()) record = &c->champion;
        break;
    case Type::CollectionWindow:
        if (auto* c = card->GetComponent<ChampionCardFullUI>()) record = &c->champion;
        break;
    case Type::BattleWindow:
        if (auto* c = card->GetComponent<BattleCardUI>()) record = &c->champion;
        break;
    }
    // The pointer leads into the card's own record, so it is good only as long as the card keeps
    // that champion. UpdateUI uses it at once and stores just the numbers.
    return record && *record ? &**record : nullptr;
}

} // namespace

Sort CardSortButtonUI::StartKey(Type type) {
    switch (type) {
    case Type::AssignWindow: return Sort::IsAssigned;
    case Type::CollectionWindow: return Sort::Level;
    case Type::BattleWindow: return Sort::AttackPower;
    }
    return Sort::Level;
}

// In the battle window, for example, the keys run AttackPower, DefensePower, IsAssigned and back
// to AttackPower.
Sort CardSortButtonUI::Next(Type type, Sort sort) {
    switch (type) {
    case Type::AssignWindow:
        switch (sort) {
        case Sort::IsAssigned: return Sort::EconomyBoost;
        case Sort::EconomyBoost: return Sort::Level;
        case Sort::Level: return Sort::IsAssigned;
        default: break;
        }
        break;
    case Type::CollectionWindow:
        switch (sort) {
        case Sort::Level: return Sort::CanUpgrade;
        case Sort::CanUpgrade: return Sort::BattlePower;
        case Sort::BattlePower: return Sort::EconomyBoost;
        case Sort::EconomyBoost: return Sort::Level;
        default: break;
        }
        break;
    case Type::BattleWindow:
        switch (sort) {
        case Sort::AttackPower: return Sort::DefensePower;
        case Sort::DefensePower: return Sort::IsAssigned;
        case Sort::IsAssigned: return Sort::AttackPower;
        default: break;
        }
        break;
    }
    return Sort::Level;
}

// IsAssigned has two names because its order differs: the assign window puts champions without a
// station first, the battle window those in the lineup.
std::string CardSortButtonUI::Name(Type type, Sort sort) {
    switch (type) {
    case Type::AssignWindow:
        switch (sort) {
        case Sort::IsAssigned: return "Not Assigned";
        case Sort::EconomyBoost: return "Boost";
        case Sort::Level: return "Level";
        default: return "";
        }
    case Type::CollectionWindow:
        switch (sort) {
        case Sort::Level: return "Level";
        case Sort::CanUpgrade: return "Can Upgrade";
        case Sort::BattlePower: return "Battle Power";
        case Sort::EconomyBoost: return "Economy";
        default: return "";
        }
    case Type::BattleWindow:
        switch (sort) {
        case Sort::AttackPower: return "Attack";
        case Sort::DefensePower: return "Health";
        case Sort::IsAssigned: return "Assigned";
        default: return "";
        }
    }
    return "";
}

// The lists are compared from the front, and a later number counts only when all earlier ones are
// equal. Under CanUpgrade, {0, 1, 30} goes before {0, 0, 80}: neither champion can evolve, but the
// first can level up, so the higher level of the second is not reached.
std::optional<std::vector<double>> CardSortButtonUI::Keys(Type type, Sort sort, const ChampionModel& c) {
    const double level = c.Level;
    switch (type) {
    case Type::AssignWindow:
        switch (sort) {
        case Sort::IsAssigned: return std::vector<double>{Flag(!HasStation(c)), c.EconomyBoost()};
        // Among equal boosts, champions that already have a station come first, the reverse of the
        // IsAssigned order above.
        case Sort::EconomyBoost: return std::vector<double>{c.EconomyBoost(), Flag(HasStation(c))};
        case Sort::Level: return std::vector<double>{level, Flag(HasStation(c))};
        default: return std::nullopt;
        }
    case Type::CollectionWindow: {
        // The collection can be ordered by computed values or by bare factors, depending on this
        // display setting. That is why OnEnable subscribes to its change event: the order has to
        // be worked out again.
        const bool values = ChampionManager::ShowChampMultValues();
        switch (sort) {
        case Sort::Level: return std::vector<double>{level, static_cast<double>(c.EvolveStage)};
        case Sort::CanUpgrade:
            return std::vector<double>{Flag(ChampionManager::CanEvolveChampion(c.ID)),
                                       Flag(ChampionManager::CanLevelUpChampion(c.ID)), level};
        case Sort::BattlePower:
            return std::vector<double>{values
                                           ? c.PowerScore()
                                           : static_cast<double>(c.AttackFactor) + static_cast<double>(c.DefenseFactor),
                                       level};
        case Sort::EconomyBoost:
            return std::vector<double>{values ? c.EconomyBoost() : static_cast<double>(c.EconomyFactor), level};
        default: return std::nullopt;
        }
    }
    case Type::BattleWindow:
        switch (sort) {
        // On equal attack and defence, champions outside the lineup come first.
        case Sort::AttackPower: return std::vector<double>{c.AttackPower(), c.DefensePower(), Flag(!InLineup(c))};
        case Sort::DefensePower: return std::vector<double>{c.DefensePower(), c.AttackPower(), Flag(!InLineup(c))};
        case Sort::IsAssigned: return std::vector<double>{Flag(InLineup(c)), c.PowerScore()};
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

void CardSortButtonUI::Awake() {
    // Replaces whatever key the field held, so that the first sort starts within the cycle of this
    // grid's type.
    currentSort = StartKey(sortType);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(engine::Bind(this, &CardSortButtonUI::SortClick));
    }
}

void CardSortButtonUI::OnEnable() {
    // Sorting on each enable picks up display changes made while the button was disabled and not
    // subscribed.
    UpdateUI();
    ChampionManager::OnChampionValueDisplayChangedEvent.Add(this, &CardSortButtonUI::UpdateUI);
}

void CardSortButtonUI::OnDisable() {
    ChampionManager::OnChampionValueDisplayChangedEvent.Remove(this, &CardSortButtonUI::UpdateUI);
}

void CardSortButtonUI::SortClick() {
    AudioManager::Play(AudioManager::Type::ToggleSwitch);
    NextState();
    UpdateUI();
}

void CardSortButtonUI::NextState() { currentSort = Next(sortType, currentSort); }

void CardSortButtonUI::UpdateUI() {
    if (titleText) titleText->text = "Sort:  <color=white>" + Name(sortType, currentSort) + "</color>";
    if (!sortGrid) return;
    struct Entry {
        engine::Transform* card;
        std::vector<double> keys;
    };
    // Cards are collected first and moved only after the loop, because SetSiblingIndex changes the
    // order of the children being walked. It also means that the early return below leaves the
    // grid as it was.
    std::vector<Entry> sorted;
    std::vector<engine::Transform*> rest;
    for (engine::Transform* child : sortGrid->transform()->children()) {
        const ChampionModel* champion = ChampionOf(sortType, child->gameObject());
        std::optional<std::vector<double>> keys;
        if (champion) keys = Keys(sortType, currentSort, *champion);
        if (!champion) rest.push_back(child);
        else if (!keys) return; // no sort for this combination
        else sorted.push_back({child, std::move(*keys)});
    }
    // Stable, so cards with equal lists keep their present order and do not swap places on each
    // refresh. All lists come from the same type and key, so they have the same length.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.keys > b.keys; });
    // A card without its champion cannot be compared: it follows the others.
    int index = 0;
    // One index runs through both groups: with three sorted cards and two others, they take 0 to 2
    // and 3 to 4.
    for (const Entry& e : sorted) e.card->SetSiblingIndex(index++);
    for (engine::Transform* card : rest) card->SetSiblingIndex(index++);
}

} // namespace vellora
