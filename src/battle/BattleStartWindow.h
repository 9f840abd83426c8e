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

// The next battle before it is entered: its enemies as cards, their total
// attack and defense, their product, the reward and the enter button.
class BattleStartWindow : public WindowBase, public engine::SingleInstance<BattleStartWindow> {
public:
    engine::Ref<engine::GameObject> championGrid;
    engine::Ref<engine::Text> nextBattleText;
    engine::Ref<engine::Text> totalAttackText;
    engine::Ref<engine::Text> totalDefenseText;
    engine::Ref<engine::Image> productIcon;
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;

    // Filled for the next battle, then opened; only while there is one.
    void Open() override;
    void EnterBattleClick();

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
