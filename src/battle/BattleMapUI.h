#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// One battle map view. Its islands and locks come with the battle map.
class BattleMapUI : public engine::Component {
public:
    void Init(int id) { mapID = id; }

    int mapID = 0;
};

} // namespace vellora
