/*
 * The new-player values come from GameDataModel's own default construction.
 */
#include "core/SaveGameManager.h"

namespace vellora {

GameDataModel SaveGameManager::CreateDefaultGameData() { return GameDataModel(); }

} // namespace vellora
