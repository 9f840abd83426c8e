#pragma once
#include "engine/Component.h"

namespace vellora {

// The view of a companion animal. Filled with the companions.
class CompanionUI : public engine::Component {};

} // namespace vellora
