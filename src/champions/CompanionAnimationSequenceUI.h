#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// One ambient walk of a companion animal through a world, placed with the
// world's background. Its steps come with the companions; the background
// only lends the sequences out and takes them back.
class CompanionAnimationSequenceUI : public engine::Component {};

} // namespace vellora
