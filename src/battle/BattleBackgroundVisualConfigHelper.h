#pragma once
#include <optional>
#include <vector>

#include "engine/Vec3.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

// One layout of an arena: its scroll plane, what it shows, and the points
// where team position n stands (point n - 1), each with an optional slot
// marker (a sprite renderer).
class BattleBackgroundVisualConfigHelper : public engine::Component {
public:
    engine::Ref<engine::ScrollPlane> ScrollPlane;
    engine::Ref<engine::GameObject> contentContainer;
    std::vector<engine::Ref<engine::GameObject>> championPositionPoints;
    std::vector<engine::Ref<engine::GameObject>> enemyPositionPoints;

    // The enemies' slot markers disappear.
    void Init();
    // The point's world position; a missing point logs and gives the first;
    // none without any point.
    std::optional<engine::Vec3> GetChampionPosition(int pos) const;
    std::optional<engine::Vec3> GetEnemyPosition(int pos) const;
    // The champion slot marker of `pos`, when it has one.
    void ChampionPointSetSelectable(int pos, bool selectable);
    void SetActive(bool active);
};

} // namespace vellora
