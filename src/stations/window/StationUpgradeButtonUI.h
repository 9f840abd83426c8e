#pragma once
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class Text;
} // namespace engine

// The buy button of a station window: "Upgrade +n" or "UNLOCK" over the
// price, white when the coins suffice and red when not. It refuses an
// unaffordable purchase before the window's command runs.
//
// Its template is built by content/windows/StationWindowPrefabs.cpp.
class StationUpgradeButtonUI : public engine::Component {
public:
    engine::Ref<engine::Text> topText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Button> button;

    void InitForUpgrade(double cost, int levelToUpgrade, engine::Action<int> upgradeFunction);
    void InitForUnlock(double cost, engine::Action<> unlockFunction);

    void LevelUpClick(double cost, int levelToUpgrade, const engine::Action<int>& upgradeFunction);
    void UnlockOnClick(double cost, const engine::Action<>& unlockFunction);

    static constexpr const char* NoFunctionMessage = "Upgrade/Unlock Button \u2013\u00a0No Function found.";

private:
    void SetCost(double cost);
};

} // namespace vellora
