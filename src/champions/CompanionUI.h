#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The view of a companion animal. Filled with the companions.
class CompanionUI : public engine::Component {};

} // namespace vellora
