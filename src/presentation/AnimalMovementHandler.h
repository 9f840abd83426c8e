#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// Moves a companion animal. Filled with the animals.
class AnimalMovementHandler : public engine::Component {};

} // namespace vellora
