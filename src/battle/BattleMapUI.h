#pragma once
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace vellora {

// One battle map view. Its islands and locks come with the battle map; so far
// it has its scroll plane and the point of the next battle's island.
class BattleMapUI : public engine::Component {
public:
    void Init(int id) { mapID = id; }

    // Where the camera glides (vertically) on the map: the next battle's island.
    engine::Vec3 GetNextBattleMapIslandPosition() const {
        return nextIsland ? nextIsland->transform()->position() : transform()->position();
    }

    int mapID = 0;
    engine::Ref<engine::ScrollPlane> scrollPlane;
    engine::Ref<engine::GameObject> nextIsland;
};

} // namespace vellora
