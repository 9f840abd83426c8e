#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
class FogPrefabUI;
class LockedPanelUI;

// The fog over one dock that is not open yet: its clouds, the star sign on
// them and, on the same object, the tap area over them (a ButtonHandler).
// A fog never opens straight from locked: once the stars suffice it waits,
// unlockable, for a tap on its sign or for the next quest collected.
//
//   fog->Init(FogGroupHelper::LockedState::Locked, 3);  // clouds on, the sign "3"
//   fog->SetLockedState(FogGroupHelper::LockedState::Unlocked);  // now unlockable
//
// Its template is built by content/world/WorldBackgroundPrefabs.cpp.
class FogGroupHelper : public engine::Component {
public:
    enum class LockedState : int32_t { None = 0, Unlocked = 1, Unlockable = 2, Locked = 3 };

    // Take the clouds from the children of fogAnimatorPanel at Init.
    bool usePanelInsteadOfArray = false;
    engine::Ref<engine::GameObject> fogAnimatorPanel;
    std::vector<engine::Ref<FogPrefabUI>> fog_animators;
    engine::Ref<LockedPanelUI> lockedPanel;
    int starsNeededForUnlock = 0;
    LockedState currentLockedState = LockedState::None;

    void Init(LockedState lockedState, int starsNeededForUnlock);
    void SetLockedState(LockedState newLockedState);
    // Every cloud on or off.
    void FogSetActive(bool active);
    // The tap: the stars still needed while locked; the unlock once unlockable.
    void OnCloudClick();
    void ReportUnlockAnimationFinished();

private:
    void TapAreaSetActive(bool active);
};

} // namespace vellora
