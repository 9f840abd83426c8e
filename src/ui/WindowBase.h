#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {

// The base of every window: a panel that is shown and hidden only through
// the operations below, each path ending in ActivateWindow or
// DeactivateWindow, which report to the window manager.
//
//   ShopWindow::instance->Open();
//   ShopWindow::instance->Close();
//
// Derived windows override Open (and some Close) to fill their content and
// then call one of these operations.
class WindowBase : public engine::Component {
public:
    // The window's root, shown and hidden as a whole and moved by the slides.
    // Unset means the window's own object.
    engine::Ref<engine::GameObject> windowPanel;
    // A full-screen panel with a button behind the window: a tap on it closes
    // the window. Optional.
    engine::Ref<engine::GameObject> backgroundClosePanel;
    engine::Ref<engine::Button> closeButton;

    static constexpr float kSlideTime = 0.2f;

    virtual void Open();
    virtual void OpenAndCloseIn(float closeDelay);
    virtual void OpenAfterAllClosed(float delay);
    virtual void OpenAfterSpecificClosed(std::vector<engine::Ref<WindowBase>> haveToBeClosed, float delay);
    virtual void OpenAfterSpecificClosed(WindowBase* hasToBeClosed, float delay);
    virtual void Close();
    virtual void CloseIn(float delay);
    virtual void OpenFullScreenFromBottomAnimated();
    virtual void CloseFullScreenFromBottomAnimated();

    // The panel is active itself and in the scene.
    bool IsOpen() const;
    // Open still, sliding out to close.
    bool IsSlidingOut() const;
    void ActivateWindow();
    void DeactivateWindow();

    engine::GameObject* panel() const;

private:
    // Waits on the persistent routine host, since the window is hidden.
    static engine::Routine OpenAfterAllClosedRoutine(engine::Ref<WindowBase> window, float delay);
    static engine::Routine OpenAfterSpecificClosedRoutine(engine::Ref<WindowBase> window,
                                                          std::vector<engine::Ref<WindowBase>> haveToBeClosed,
                                                          float delay);
    engine::Routine CloseInRoutine(float delay);
    // From `timer` seconds into the slide: a slide-out turned back goes on from where it is.
    engine::Routine SlideIn(float timer = 0.0f);
    engine::Routine SlideOut();
    void StartSlide(engine::Routine slide);

    engine::RoutineHandle slide_;
    bool slidingOut_ = false;
};

} // namespace vellora
