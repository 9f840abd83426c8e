#pragma once
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The dialog of a rewarded-ad offer.
// Its content comes with the window; until then it shows its frame.
class AdOfferWindow : public WindowBase, public engine::SingleInstance<AdOfferWindow> {
protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
