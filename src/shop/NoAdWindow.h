#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Button;
class Text;
} // namespace engine

// Shown when the player asked for an ad and none was ready: its retry waits
// and asks again for the same placement.
class NoAdWindow : public WindowBase, public engine::SingleInstance<NoAdWindow> {
public:
    static constexpr float retryWaitTime = 1.8f;
    static constexpr float dotStepS = 0.3f;

    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::GameObject> infoText;
    engine::Ref<engine::GameObject> loadingButton;
    engine::Ref<engine::Text> loadingText;

    // For the rewarded-ad manager's current placement.
    void Open() override;
    void Open(const std::string& placementID);
    void Retry(const std::string& placementID);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    engine::Routine RetryRoutine(std::string placementID);
};

} // namespace vellora
