#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// The box window: presents BoxManager::CurrentBoxContent, granting each
// element as it shows it, and plays the held flights once it closes. The
// progress locks read whether it is open (IsOpen). Until the window shows
// the elements one by one, Open grants them all at once and closes, so no
// box opened meanwhile loses its loot.
class BoxWindow : public WindowBase, public engine::SingleInstance<BoxWindow> {
public:
    void Open() override;
    // Held until the window closes (badge flights to the footer).
    void AddAnimationToExecutionStack(engine::Action<> action);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    std::vector<engine::Action<>> animationsAfterClose_;
};

} // namespace vellora
