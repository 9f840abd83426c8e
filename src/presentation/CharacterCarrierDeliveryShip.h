#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The walker of the delivery leg that pooled carrier characters get. Its walking comes
// with the carriers' presentation.
class CharacterCarrierDeliveryShip : public engine::Component {};

} // namespace vellora
