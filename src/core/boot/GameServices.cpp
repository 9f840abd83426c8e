#include "core/boot/GameServices.h"

#include "engine/Static.h"

namespace vellora {

namespace {
engine::Static<GameServices> installed;
}

GameServices& GameServices::Current() { return installed; }

void GameServices::Install(GameServices services) { installed = std::move(services); }

} // namespace vellora
