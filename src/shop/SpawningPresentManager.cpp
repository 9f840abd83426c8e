#include "shop/SpawningPresentManager.h"

namespace vellora {

void SpawningPresentManager::ProcessTimeTick(float) {}

} // namespace vellora
