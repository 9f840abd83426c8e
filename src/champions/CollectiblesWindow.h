#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The champion collection.
// Its content comes with the window; until then it shows its frame.
class CollectiblesWindow : public WindowBase, public engine::SingleInstance<CollectiblesWindow> {
public:
    // Slides in from the bottom and out again.
    void Open() override { OpenFullScreenFromBottomAnimated(); }
    void Close() override { CloseFullScreenFromBottomAnimated(); }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
