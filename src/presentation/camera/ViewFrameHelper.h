#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// Marks a scene's view frame; it does nothing.
class ViewFrameHelper : public engine::Component {};

} // namespace vellora
