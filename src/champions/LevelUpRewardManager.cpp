/*
 * Accepts a reported station level-up and returns without any effect.
 */
#include "champions/LevelUpRewardManager.h"

namespace vellora {

void LevelUpRewardManager::ReportLevelUp(StationType, int, int, int, int) {}

} // namespace vellora
