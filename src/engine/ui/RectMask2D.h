#pragma once
#include "engine/scene/Component.h"

namespace vellora::engine {

// Clips what its object's children draw to its rectangle (as it lies on the
// screen, unturned), and keeps pointers outside it from reaching them: the
// viewport of a scroll view.
class RectMask2D : public Component {};

} // namespace vellora::engine
