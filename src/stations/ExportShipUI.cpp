/*
 * Records set-up and whether the world's build was complete at that moment.
 */
#include "stations/ExportShipUI.h"

#include "core/boot/InitGameObjectManager.h"

namespace vellora {

void ExportShipUI::Init() {
    initialized = true;
    boxSpritesFromFactories = InitGameObjectManager::instance && InitGameObjectManager::instance->initCompleted;
}

} // namespace vellora
