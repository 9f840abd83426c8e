#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// Marks the place of the currency flight of a major upgrade; it has no
// behaviour of its own.
class MajorUpgradeFlyingCurrencyAnimation : public engine::Component {};

} // namespace vellora
