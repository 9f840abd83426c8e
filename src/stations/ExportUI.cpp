/*
 * Shows the export station from its handler and saved data, and answers the handler's ship states
 * through the reporter. Init fills the badge, berths the ship and picks the building's picture,
 * which is refreshed at each level-up while the view is enabled. The first Wait does not come from
 * Init but from the event that the world's objects are built, so the view must be enabled by then
 * to hear it.
 */
#include "stations/ExportUI.h"

#include <string>

#include "core/economy/CurrencyManager.h"
#include "core/save/DataLoader.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "production/export/ExportCatalog.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/world/WorldObjects.h"
#include "presentation/InitialLayerHelper.h"
#include "stations/ExportShipUI.h"
#include "stations/ExportWindow.h"

namespace vellora {

void ExportUI::Init() {
    initialized = true;
    // Without a handler on the same object, or without a badge, only this step is skipped.
    if (const ExportHandler* handler = GetComponent<ExportHandler>(); handler && levelButton) {
        const ExportModel& data = handler->Data();
        const bool canPurchase =
            CurrencyManager::CanBuyWithCoins(handler->ManagerCost()) && data.ChampionSuitableForAutomation();
        levelButton->Init(engine::Bind(this, &ExportUI::OpenWindow), StationType::Export, data.Level,
                          handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(), 1, false, canPurchase, true);
    }
    if (shipBerth && WorldObjects::instance)
        if (ExportShipUI* ship = WorldObjects::instance->GetExportShipUI()) {
            ship->transform()->SetPosition(shipBerth->transform()->position());
            // Sorting follows the position, so it is set after the move to the berth.
            if (ship->layerHelper) ship->layerHelper->SetLayerForCurrentPosition();
        }
    RefreshLook();
}

void ExportUI::OpenWindow() {
    if (ExportWindow::instance) ExportWindow::instance->Open();
}

void ExportUI::RefreshLook() {
    if (!building || !DataLoader::instance) return;
    const ExportModel& data = GameData::Export();
    const int visualLevel = GameBalancing::GetExportLevelBoost(data.WorldID, data.Level).VisualLevel;
    const auto [sprite, scale] = ExportCatalog::GetExportBuilding(data.WorldID, visualLevel);
    building->sprite = SpriteLoader::GetSpriteByName(sprite);
    // The catalogue's scale multiplies the scene's own size: 2 with a scale of 1.5 gives 3 in x
    // and y.
    building->transform()->SetLocalScale({buildingScale * scale, buildingScale * scale, 1.0f});
}

StationWalkingPathHelper* ExportUI::Path(int dockOrder) const {
    // Docks count from 1 and the list from 0. With three paths, dock 3 reads index 2, while 0 and
    // 4 take the fallback, as does an entry that is empty.
    if (dockOrder >= 1 && dockOrder <= static_cast<int>(paths.size()))
        if (StationWalkingPathHelper* path = paths[static_cast<size_t>(dockOrder - 1)]) return path;
    LogHelper::LogError("ExportUI: Path for dockOrder " + std::to_string(dockOrder) + " not found.");
    return paths.empty() ? nullptr : paths.front().get();
}

void ExportUI::SetState(ExportHandlerState handlerState, float timeToComplete) {
    if (recordCalls) calls.push_back({handlerState, timeToComplete});
    currentState = handlerState;
    reports.Play(handlerState == ExportHandlerState::Wait ? 0.0f : timeToComplete);
}

void ExportUI::OnEnable() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &ExportUI::LateInit);
    ExportHandler::OnLevelUp.Add(this, &ExportUI::RefreshLook);
}

// Mirrors OnEnable; a handler added there must be removed here, or the events would still call a
// disabled view.
void ExportUI::OnDisable() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &ExportUI::LateInit);
    ExportHandler::OnLevelUp.Remove(this, &ExportUI::RefreshLook);
}

void ExportUI::LateInit() {
    currentState = ExportHandlerState::Wait;
    // Goes straight to the reporter instead of through SetState, so this first Wait does not
    // appear in calls.
    reports.Play(0.0f);
}

} // namespace vellora
