#include "stations/ExportUI.h"

#include <string>

#include "core/InitGameObjectManager.h"
#include "core/LogHelper.h"

namespace vellora {

StationWalkingPathHelper* ExportUI::Path(int dockOrder) const {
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

void ExportUI::OnEnable() { InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &ExportUI::LateInit); }

void ExportUI::OnDisable() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &ExportUI::LateInit);
}

void ExportUI::LateInit() {
    currentState = ExportHandlerState::Wait;
    reports.Play(0.0f);
}

} // namespace vellora
