#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The lock shown on something not yet open (stars, coins or progress). Its
// faces and states come with the station views.
class LockedPanelUI : public engine::Component {};

} // namespace vellora
