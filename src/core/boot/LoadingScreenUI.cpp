#include "core/boot/LoadingScreenUI.h"

#include <algorithm>

#include "core/boot/LoadingScreenManager.h"
#include "engine/time/Time.h"

namespace vellora {

void LoadingScreenUI::Update() {
    const float shown = LoadingScreenManager::CurrentLoadingPercentage();
    const float factor = std::min(1.0f, speed * engine::Time::deltaTime());
    LoadingScreenManager::SetCurrentLoadingPercentage(shown +
                                                      (LoadingScreenManager::NextLoadingPercentage() - shown) * factor);
}

} // namespace vellora
