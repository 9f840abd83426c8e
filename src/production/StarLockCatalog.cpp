/*
 * Maps a world to the stars it needs; unlisted worlds get a high default.
 */
#include "production/StarLockCatalog.h"

namespace vellora {

int StarLockCatalog::StardNeededForWorld(int worldID) {
    switch (worldID) {
    case 1: return 0;
    case 2: return 4;
    case 3: return 10;
    case 4: return 15;
    default: return 100;
    }
}

} // namespace vellora
