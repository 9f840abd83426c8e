#include "core/AudioManager.h"

namespace vellora {

void AudioManager::Init() {}

} // namespace vellora
