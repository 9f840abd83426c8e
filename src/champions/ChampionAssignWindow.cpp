/*
 * Lets the player choose a champion for one station, identified by the type and dock number stored
 * on opening. The title, the automation hint and the upgrade panel are all derived from that pair,
 * and each card's tap passes it on to ChampionManager. Assign and upgrade events refresh these
 * parts while the window is open. Ordering the cards and sizing the grid happen only on opening,
 * so the cards do not move under the player's finger after an assignment.
 */
#include "champions/ChampionAssignWindow.h"

#include <algorithm>
#include <vector>

#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionManager.h"
#include "champions/UpgradeChampionPanelUI.h"
#include "core/GameData.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "production/delivery/DeliveryCatalog.h"

namespace vellora {
namespace {

// The station's record in the current world; null when it has none.
template <class Map>
auto* Record(Map& map, int dockOrd) {
    // Uses find because operator[] would add an empty record for a station that does not exist.
    // The pointer leads into the map and must not outlive the entry.
    const auto it = map.find(dockOrd);
    return it != map.end() ? &it->second : nullptr;
}

int AssignedID(StationType type, int dockOrd) {
    switch (type) {
    case StationType::Delivery: {
        const auto* dock = Record(GameData::Docks(), dockOrd);
        return dock ? dock->AssignedChampionID : 0;
    }
    case StationType::Carrier: {
        const auto* carrier = Record(GameData::Carriers(), dockOrd);
        return carrier ? carrier->AssignedChampionID : 0;
    }
    case StationType::Factory: {
        const auto* factory = Record(GameData::Factories(), dockOrd);
        return factory ? factory->AssignedChampionID : 0;
    }
    // Export is a single record, so the dock number plays no part.
    case StationType::Export: return GameData::Export().AssignedChampionID;
    }
    return 0;
}

} // namespace

// Returns a copy of the owned champion, or none when the station has no record or its ID is not
// among the owned champions.
std::optional<ChampionModel> ChampionAssignWindow::StationChampion(StationType type, int dockOrd) {
    const auto& owned = GameData::Champions();
    const auto it = owned.find(AssignedID(type, dockOrd));
    if (it == owned.end()) return std::nullopt;
    return it->second;
}

std::string ChampionAssignWindow::Title(StationType type, int dockOrd) {
    switch (type) {
    case StationType::Delivery:
        return DeliveryCatalog::GetDeliveryTypeLocationWording(GameData::CurrentWorldID(), dockOrd, true, true, true,
                                                               false);
    case StationType::Carrier: return "CARRIERS " + std::to_string(dockOrd);
    case StationType::Factory: return "FACTORY " + std::to_string(dockOrd);
    case StationType::Export: return "EXPORT";
    }
    return "";
}

std::string ChampionAssignWindow::AutomationText(StationType type, int dockOrd) {
    switch (type) {
    case StationType::Delivery: {
        const auto* dock = Record(GameData::Docks(), dockOrd);
        // A dock without a record shows level 1, and the max below keeps a needed level of 0 from
        // being shown as such.
        const int level = dock ? dock->ChampionLevelNeededToAutomateAll() : 1;
        return "LEVEL " + std::to_string(std::max(1, level)) + " NEEDED FOR AUTO ALL SHIPS";
    }
    case StationType::Carrier: {
        const auto* carrier = Record(GameData::Carriers(), dockOrd);
        // The carrier's own world and dock are preferred; the current world and the window's dock
        // number stand in only when there is no record.
        const int world = carrier ? carrier->WorldID : GameData::CurrentWorldID();
        const int dock = carrier ? carrier->DockOrd : dockOrd;
        const int level = ChampionManager::GetLevelForAutomation(StationType::Carrier, world, dock);
        return "LEVEL " + std::to_string(std::max(1, level)) + " NEEEDED FOR AUTOMATION";
    }
    case StationType::Factory: return "FACTORY IS ALWAYS AUTOMATED";
    case StationType::Export: {
        const int level = GameData::Export().ChampionLevelNeededForAutomation();
        return "LEVEL " + std::to_string(std::max(1, level)) + " NEEEDED FOR AUTOMATION";
    }
    }
    return "";
}

void ChampionAssignWindow::Open(StationType type, int dock) {
    // Both fields must be set before UpdateUI, which reads the station from them.
    stationType = type;
    dockOrd = dock;
    UpdateUI();
    Sort();
    FitGrid();
    WindowBase::Open();
    // Set on each opening, so the scroll position left from an earlier station is not kept.
    if (cardsScrollRect) cardsScrollRect->SetNormalizedPosition({0, 1});
}

void ChampionAssignWindow::UpdateUI() {
    if (windowNameText) windowNameText->text = Title(stationType, dockOrd);
    if (levelNeededForAutoText) levelNeededForAutoText->text = AutomationText(stationType, dockOrd);
    if (upgradeChampionPanel) upgradeChampionPanel->Init(StationChampion(stationType, dockOrd));
    // The click functions capture copies of the station and the ID instead of the window, so a tap
    // does not depend on the window's fields. They are set again on each refresh, since the same
    // preloaded cards serve every station.
    const StationType type = stationType;
    const int dock = dockOrd;
    for (auto& [id, card] : ChampionManager::PreLoadedSimpleChampionCards()) {
        if (!card) continue;
        const int championID = id;
        card->SetClickFunction([championID, type, dock] { ChampionManager::AssignChampion(championID, type, dock); });
        card->SetAssignedSomewhere(true);
    }
}

void ChampionAssignWindow::Sort() {
    if (!championCardGrid) return;
    struct Entry {
        engine::Transform* card;
        int level;
    };
    std::vector<Entry> cards;
    for (engine::Transform* child : championCardGrid->transform()->children()) {
        // Cards without a champion stay at 0 and sink to the end.
        int level = 0;
        if (const auto* card = child->gameObject()->GetComponent<ChampionCardSimpleUI>(); card && card->champion) {
            level = ChampionManager::ChampionLevel(card->champion->ID);
            // The manager's level goes first, as the card's own record may differ from it; the
            // record counts only when the manager gives 0.
            if (level == 0) level = card->champion->Level;
        }
        cards.push_back({child, level});
    }
    // Stable, so champions of equal level keep their order. The moves come after the walk over the
    // children, which they would otherwise disturb.
    std::stable_sort(cards.begin(), cards.end(), [](const Entry& a, const Entry& b) { return a.level > b.level; });
    for (size_t i = 0; i < cards.size(); ++i) cards[i].card->SetSiblingIndex(static_cast<int>(i));
}

void ChampionAssignWindow::FitGrid() {
    if (!championCardGrid) return;
    auto* grid = championCardGrid->GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    int cards = 0;
    // Hidden or dead cards are left out, so they reserve no room in the grid.
    for (engine::Transform* child : championCardGrid->transform()->children())
        cards += child->gameObject()->IsAlive() && child->gameObject()->activeSelf();
    // At least one column, as the row count divides by it.
    const int columns = std::max(grid->constraintCount, 1);
    // Rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, and no cards give 0.
    const int rows = (cards + columns - 1) / columns;
    // Gaps lie only between rows, hence one fewer than rows and never below 0. Three rows of 100
    // with spacing 10 and padding 5 + 5 make 300 + 20 + 10 = 330; an empty grid is just its
    // padding.
    const float height = static_cast<float>(rows) * grid->cellSize.y +
                         static_cast<float>(std::max(rows - 1, 0)) * grid->spacing.y +
                         static_cast<float>(grid->padding.top + grid->padding.bottom);
    auto* rt = engine::RectTransform::For(championCardGrid.get());
    rt->SetSizeDelta({rt->sizeDelta().x, height});
}

void ChampionAssignWindow::ChampionEventListener() {
    // Nothing is lost by ignoring events while closed, because Open runs UpdateUI itself.
    if (IsOpen()) UpdateUI();
}

void ChampionAssignWindow::PopChampionAfterAssign() {
    if (IsOpen() && upgradeChampionPanel) upgradeChampionPanel->PopChampionCard();
}

void ChampionAssignWindow::OnEnable() {
    // An assignment both pops the card and refreshes the window, while an upgrade only refreshes
    // it. Each Add here needs its matching Remove in OnDisable, or enabling again would register
    // the handler a second time.
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this, &ChampionAssignWindow::PopChampionAfterAssign);
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this, &ChampionAssignWindow::ChampionEventListener);
    ChampionManager::OnChampionUpgradedEvent.Add(this, &ChampionAssignWindow::ChampionEventListener);
}

void ChampionAssignWindow::OnDisable() {
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this, &ChampionAssignWindow::PopChampionAfterAssign);
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this, &ChampionAssignWindow::ChampionEventListener);
    ChampionManager::OnChampionUpgradedEvent.Remove(this, &ChampionAssignWindow::ChampionEventListener);
}

} // namespace vellora
