#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The view of a monument in the world. So far it binds its record; the
// building stages, timer and build panel come with the monuments.
class MonumentUI : public engine::Component {
public:
    void Init(int worldID, int monumentOrd) {
        this->worldID = worldID;
        this->monumentOrd = monumentOrd;
    }

    int worldID = 0;
    int monumentOrd = 0;
};

} // namespace vellora
