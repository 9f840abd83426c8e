#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The walker of the export leg that pooled carrier characters get. Its walking comes
// with the carriers' presentation.
class CharacterCarrierExport : public engine::Component {};

} // namespace vellora
