#pragma once
#include <memory>

#include "services/backend/IBackendClient.h"

namespace vellora {

// The outside back ends the game talks to, one struct the way the engine's
// back ends are one config: main installs the game's, test fixtures install
// fakes. Back to empty on engine::StaticReset::ResetAll.
struct GameServices {
    std::shared_ptr<IBackendClient> backend;

    static GameServices& Current();
    static void Install(GameServices services);
};

} // namespace vellora
