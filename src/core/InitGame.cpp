/*
 * Claims the single instance and marks the run as a cold start; a copy whose claim fails stops
 * before that.
 */
#include "core/InitGame.h"

namespace vellora {

void InitGame::Awake() {
    if (!ClaimInstance(true)) return;
    ColdStart = true;
}

} // namespace vellora
