#pragma once
#include "engine/Component.h"

namespace vellora {

// A product a character throws. Its flight and effects come with the station
// views.
class ProductProjectileUI : public engine::Component {};

} // namespace vellora
