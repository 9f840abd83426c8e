#pragma once
#include <optional>
#include <string>

#include "champions/ChampionModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "production/StationType.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class ScrollRect;
class Text;
} // namespace engine
class UpgradeChampionPanelUI;

// Picks the champion that manages one station of the current world, and
// upgrades it on the spot: the station's name, the level it needs to run by
// itself, the panel for its champion and a grid of one small card per owned
// champion (the champion manager's set); a tap on a card puts that champion
// on the station.
//
//   ChampionAssignWindow::instance->Open(StationType::Carrier, 2);
class ChampionAssignWindow : public WindowBase, public engine::SingleInstance<ChampionAssignWindow> {
public:
    engine::Ref<engine::Text> windowNameText;
    engine::Ref<engine::Text> levelNeededForAutoText;
    engine::Ref<UpgradeChampionPanelUI> upgradeChampionPanel;
    engine::Ref<engine::GameObject> championCardGrid;
    engine::Ref<engine::ScrollRect> cardsScrollRect;
    // Read by nothing: the cards come from the champion manager.
    std::string championSimplePrefab;

    // The station the champion is picked for; dockOrd 0 for the export station.
    StationType stationType = StationType::Delivery;
    int dockOrd = 0;

    // Only for a station: Open(type, dock).
    void Open() override {}
    void Open(StationType type, int dock);
    void UpdateUI();
    // The cards by their champion's level, highest first; equal levels keep
    // their order.
    void Sort();
    // Destroys every card of the grid.
    void ChampionGridReset() {
        if (championCardGrid) championCardGrid->DestroyChildren();
    }
    void ChampionEventListener();
    void PopChampionAfterAssign();

    // The station's champion among the owned ones, or none.
    static std::optional<ChampionModel> StationChampion(StationType type, int dockOrd);
    // The title and the automation line for a station of the current world.
    static std::string Title(StationType type, int dockOrd);
    static std::string AutomationText(StationType type, int dockOrd);

protected:
    void Awake() override { ClaimInstance(false, false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    // The grid's height follows its rows, so the view scrolls over all of them.
    void FitGrid();
};

} // namespace vellora
