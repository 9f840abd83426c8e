#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

class FreeBoxUI;

// The shop. It holds the free-box widget; the articles come with the shop.
class ShopWindow : public WindowBase, public engine::SingleInstance<ShopWindow> {
public:
    engine::Ref<FreeBoxUI> freeBoxUI;

    // Slides in from the bottom and out again.
    void Open() override { OpenFullScreenFromBottomAnimated(); }
    void Close() override { CloseFullScreenFromBottomAnimated(); }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
