#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// A station's goods pile of box sprites. Its boxes, fill and labels come
// with the station views.
class PileUI : public engine::Component {};

} // namespace vellora
