#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The champion collection: three panels of collection cards, owned ones,
// findable ones and those that need more stars. The champion manager builds
// the cards and moves them between the panels; the badge counters, section
// headers and sorting come with the window.
class CollectiblesWindow : public WindowBase, public engine::SingleInstance<CollectiblesWindow> {
public:
    engine::Ref<engine::GameObject> unlockedContentPanel;
    engine::Ref<engine::GameObject> notFoundContentPanel;
    engine::Ref<engine::GameObject> lockedContentPanel;

    // Slides in from the bottom and out again.
    void Open() override {
        UpdateBadges();
        OpenFullScreenFromBottomAnimated();
    }
    void Close() override { CloseFullScreenFromBottomAnimated(); }

    // The player's badge counts; the counters come with the window.
    void UpdateBadges() {}
    // Destroys every card of the three panels.
    void PanelReset() {
        for (engine::GameObject* panel :
             {unlockedContentPanel.get(), notFoundContentPanel.get(), lockedContentPanel.get()})
            if (panel) panel->DestroyChildren();
    }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
