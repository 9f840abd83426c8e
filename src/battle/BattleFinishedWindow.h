#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine

// The result of a fight: the won or the lost panel, the enemies with the
// fallen marked, the reward; both buttons lead back to the battle map, the
// won one through the reward.
class BattleFinishedWindow : public WindowBase, public engine::SingleInstance<BattleFinishedWindow> {
public:
    // The values of the fight's PlayerWon and EnemyWon.
    enum class State { Won = 3, Lost = 4 };

    engine::Ref<engine::GameObject> championGrid;
    engine::Ref<engine::GameObject> wonPanel;
    engine::Ref<engine::GameObject> lostPanel;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;

    // Without a result there is nothing to show.
    void Open() override {}
    void Open(State state);
    void WonButtonClick();
    void LostButtonClick();

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
