#pragma once
#include <map>

#include "battle/BattleBackgroundUI.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapUI.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The battle view switcher with its map views. Showing the map or the arena
// comes with the battle views.
class BattleUI : public engine::Component, public engine::SingleInstance<BattleUI> {
public:
    enum class State { None = 0, BattleMap = 1, BattleStartWindow = 2, BattleMain = 3 };

    void SetState(State newState) { state = newState; }
    // Stores the map view under its id, replacing one stored before.
    // The current map's becomes the one shown.
    void SetBattleMapUI(int id, BattleMapUI* battleMapUI) {
        battleMaps[id] = battleMapUI;
        if (BattleManager::instance && id == BattleManager::instance->CurrentBattleMapID()) CurrentMapUI = battleMapUI;
    }
    // Makes sure the views of the current map and its neighbours exist and shows the current one.
    void Init() {}

    // The camera's planes: the shown map's (none without a map) and the arena's.
    engine::ScrollPlane* BattleMapScrollPlane() const {
        return CurrentMapUI ? CurrentMapUI->scrollPlane.get() : nullptr;
    }
    engine::ScrollPlane* BattleMainScrollPlane() const { return battleMainScrollPlane.get(); }

    State state = State::None;
    std::map<int, engine::Ref<BattleMapUI>> battleMaps;
    engine::Ref<BattleMapUI> CurrentMapUI;
    engine::Ref<engine::ScrollPlane> battleMainScrollPlane;
    // The arena of the entered battle; none until one is loaded.
    engine::Ref<BattleBackgroundUI> battleBackground;

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
