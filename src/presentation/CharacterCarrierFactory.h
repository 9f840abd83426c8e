#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The walker of the factory leg that pooled carrier characters get. Its walking comes
// with the carriers' presentation.
class CharacterCarrierFactory : public engine::Component {};

} // namespace vellora
