#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "production/StationType.h"
#include "ui/WindowBase.h"

namespace vellora {

// Picks the champion that manages a station. The champion manager fills its
// grid with one small card per owned champion; the station, the upgrade
// panel and the taps come with the window.
class ChampionAssignWindow : public WindowBase, public engine::SingleInstance<ChampionAssignWindow> {
public:
    engine::Ref<engine::GameObject> championCardGrid;
    // The station the champion is picked for.
    StationType stationType = StationType::Delivery;
    int dockOrd = 0;

    // Opens the window for a station's champion.
    void Open(StationType type, int dock) {
        stationType = type;
        dockOrd = dock;
        WindowBase::Open();
    }
    using WindowBase::Open;

    // Destroys every card of the grid.
    void ChampionGridReset() {
        if (championCardGrid) championCardGrid->DestroyChildren();
    }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
