#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// A product a character throws. Its flight and effects come with the station
// views.
class ProductProjectileUI : public engine::Component {};

} // namespace vellora
