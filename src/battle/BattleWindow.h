#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The running battle. The champion manager fills its grid with one battle
// card per owned champion; the fight itself comes with the battle.
class BattleWindow : public WindowBase, public engine::SingleInstance<BattleWindow> {
public:
    engine::Ref<engine::GameObject> championCardGrid;

    // Destroys every card of the grid.
    void ChampionGridReset() {
        if (championCardGrid) championCardGrid->DestroyChildren();
    }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
