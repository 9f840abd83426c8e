#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The islands: one row per world of the save, rebuilt at every open, where
// the player sees each world's state, income and requirements and travels.
// Worlds from 4 on are listed only in developer mode.
class WorldSwitchWindow : public WindowBase, public engine::SingleInstance<WorldSwitchWindow> {
public:
    // Worlds from this id on are for developers.
    static constexpr int FirstDeveloperWorld = 4;

    engine::Ref<engine::GameObject> worldElementsParentPanel;
    // The row's template name.
    std::string worldSwitchPrefab;

    // Rebuilds the rows, notes the visit and slides in from the bottom.
    void Open() override;
    void Close() override { CloseFullScreenFromBottomAnimated(); }

    // Whether the window lists the world: below FirstDeveloperWorld, or in developer mode.
    static bool Lists(int worldID);

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
