#include "stations/FactoryUI.h"

#include "core/LogHelper.h"

namespace vellora {

void FactoryUI::SetDirection(Orientation orientation) {
    if (orientation != Orientation::R && orientation != Orientation::L) {
        LogHelper::LogError("FactoryUI can only handle Orientation.L and Orientation.R but " +
                            OrientationName(orientation) + " was set");
        return;
    }
    this->orientation = orientation;
}

void FactoryUI::SetProduceState(FactoryHandlerState newState) {
    if (newState == FactoryHandlerState::Produce) producing = true;
    else if (newState == FactoryHandlerState::Wait) producing = false;
}

} // namespace vellora
