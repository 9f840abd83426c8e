#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// A companion animal's look and state. Filled with the animals.
class AnimalHandler : public engine::Component {};

} // namespace vellora
