#pragma once
#include <optional>

#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The result of a battle.
// Its content comes with the window; until then it shows its frame and
// keeps the result it was opened with.
class BattleFinishedWindow : public WindowBase, public engine::SingleInstance<BattleFinishedWindow> {
public:
    // The values of the fight's PlayerWon and EnemyWon.
    enum class State { Won = 3, Lost = 4 };

    std::optional<State> shownState;

    // Without a result there is nothing to show.
    void Open() override {}
    void Open(State state) {
        shownState = state;
        WindowBase::Open();
    }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
