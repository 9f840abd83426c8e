#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The view of a carrier boat. Its sailing and cargo come with the carrier views.
class CarrierShipUI : public engine::Component {};

} // namespace vellora
