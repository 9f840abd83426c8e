#pragma once
#include <vector>

#include "champions/companions/CompanionAnimationSequencePointHelper.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {

// One ambient walk of a companion animal through a world, placed with the
// world's background, which lends it out and takes it back. Walked from the
// first point to the last.
//
// Its template is built by content/world/WorldBackgroundPrefabs.cpp.
class CompanionAnimationSequenceUI : public engine::Component {
public:
    std::vector<engine::Ref<CompanionAnimationSequencePointHelper>> positions;

    int SequenceLength() const { return static_cast<int>(positions.size()); }
    // The point at pos; past the end the last one, with an error (none
    // without points).
    CompanionAnimationSequencePointHelper* GetSequencePoint(int pos) const;
};

} // namespace vellora
