/*
 * Compares the player's stars with what the catalog asks for in the current world. Exactly the
 * needed number is enough, and a shortfall returns true even without an info bar.
 */
#include "stations/parts/StationTapUI.h"

#include "core/GameData.h"
#include "production/locks/StarLockCatalog.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

bool StationTapUI::StarsMissing(StationType type, int dockOrd) {
    const int needed = StarLockCatalog::StarsNeededForStation(type, GameData::CurrentWorldID(), dockOrd);
    if (GameData::TotalStars() >= needed) return false;
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->InitStars(needed);
    return true;
}

} // namespace vellora
