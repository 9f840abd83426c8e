#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The shop.
// Its content comes with the window; until then it shows its frame.
class ShopWindow : public WindowBase, public engine::SingleInstance<ShopWindow> {
public:
    // Slides in from the bottom and out again.
    void Open() override { OpenFullScreenFromBottomAnimated(); }
    void Close() override { CloseFullScreenFromBottomAnimated(); }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
