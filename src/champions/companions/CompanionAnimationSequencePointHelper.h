#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/Vec3.h"

namespace vellora {

// One point of an ambient walk; the walk may pause here.
//
// Its template is built by content/world/WorldBackgroundPrefabs.cpp.
class CompanionAnimationSequencePointHelper : public engine::Component {
public:
    bool idleAtThisPos = false;
    engine::Vec3 Position() const { return transform()->position(); }
};

} // namespace vellora
