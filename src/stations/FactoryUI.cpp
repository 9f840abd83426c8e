/*
 * Ties a factory building's view to the handler on the same object. Init fills the badge from the
 * handler's model and binds the badge's tap to OnBuildingClick, which ends in the star hint or the
 * factory window. The direction and produce state are only stored in fields.
 */
#include "stations/FactoryUI.h"

#include "core/LogHelper.h"
#include "production/factory/FactoryHandler.h"
#include "production/factory/FactoryModel.h"
#include "stations/FactoryWindow.h"
#include "stations/StationTapUI.h"

namespace vellora {

void FactoryUI::Init() {
    initialized = true;
    const FactoryHandler* handler = GetComponent<FactoryHandler>();
    const FactoryModel* data = handler ? handler->Data() : nullptr;
    // The view counts as initialized even when the badge or the model is missing; only the badge
    // setup is skipped.
    if (!levelButton || !data) return;
    levelButton->Init(engine::Bind(this, &FactoryUI::OnBuildingClick), StationType::Factory, data->Level,
                      handler->CanBuyLevelUpSingle(), handler->CanBuyLevelUpMax(), 1, handler->CanStageUp(), false,
                      true);
}

void FactoryUI::OnBuildingClick() {
    const FactoryHandler* handler = GetComponent<FactoryHandler>();
    // The star check comes first, so missing stars keep the window closed.
    if (StationTapUI::StarsMissing(StationType::Factory, handler ? handler->DockOrd : 0)) return;
    if (FactoryWindow::instance) FactoryWindow::instance->Open();
}

void FactoryUI::SetDirection(Orientation orientation) {
    if (orientation != Orientation::R && orientation != Orientation::L) {
        LogHelper::LogError("FactoryUI can only handle Orientation.L and Orientation.R but " +
                            OrientationName(orientation) + " was set");
        // A refused value leaves the last valid orientation in place.
        return;
    }
    this->orientation = orientation;
}

void FactoryUI::SetProduceState(FactoryHandlerState newState) {
    if (newState == FactoryHandlerState::Produce) producing = true;
    else if (newState == FactoryHandlerState::Wait) producing = false;
}

} // namespace vellora
