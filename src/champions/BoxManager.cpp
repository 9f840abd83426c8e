#include "champions/BoxManager.h"

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"

namespace vellora {

bool BoxManager::FreeBoxReady() {
    const engine::DateTime now = ServerTimeManager::ServerTime();
    for (const auto& box : GameData::FreeBoxes())
        if (box.ReadyAt <= now) return true;
    return false;
}

// Stand-ins until the boxes exist: no free box is queued and nothing is rolled.
void BoxManager::HandleFreeBox() {}
void BoxManager::OpenLootBox(const std::string&) {}

} // namespace vellora
