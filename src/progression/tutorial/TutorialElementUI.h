#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "presentation/camera/ViewManager.h"
#include "progression/tutorial/TutorialCatalog.h"

namespace vellora {
namespace engine {
class GameObject;
}
class WindowBase;

// A tutorial highlight on a world object or in a window template: shows its
// highlight while its element's predicate holds and asks the dialog panel
// for its dialog, re-evaluating on every event that may change the answer.
class TutorialElementUI : public engine::Component {
public:
    TutorialCatalog::TutorialElementType type = TutorialCatalog::TutorialElementType::None;
    engine::Ref<engine::GameObject> activationObject; // may be absent
    bool isDialogType = false;                        // fixed at start

    void CheckActivation();
    void CheckActivation(WindowBase*) { CheckActivation(); }
    void CheckActivation(ViewManager::ViewMode) { CheckActivation(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace vellora
