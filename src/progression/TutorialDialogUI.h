#pragma once
#include <set>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "progression/TutorialCatalog.h"

namespace vellora {

// The tutorial's dialog panel (may be absent). So far the dialogs shown
// since the app started; opening dialogs comes with the tutorial.
class TutorialDialogUI : public engine::Component, public engine::SingleInstance<TutorialDialogUI> {
public:
    // Each time a tutorial dialog opens.
    static inline engine::Event<> OnTutorialDialogOpenedEvent;

    // In memory only.
    std::set<TutorialCatalog::TutorialDialogType> alreadyShown;

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
