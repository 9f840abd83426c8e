#pragma once
#include "engine/Component.h"

namespace vellora {

// The view of a carrier boat. Its sailing and cargo come with the carrier views.
class CarrierShipUI : public engine::Component {};

} // namespace vellora
