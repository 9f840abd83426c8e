#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {

// Switches scene objects on or off by the better-graphics setting, whenever
// the setting changes after loading; until then they keep the activity the
// scene gives them. It keeps listening while the objects it switched off
// (its own among them) are inactive, and stops only when destroyed.
class PerformanceObjectActivationHelper : public engine::Component {
public:
    enum class Type {
        activate_performer = 0,   // on only with better graphics
        deactivate_performer = 1, // on only without
    };

    Type currentType = Type::activate_performer;
    bool controlThisObject = false;
    std::vector<engine::Ref<engine::GameObject>> objects;
    // Each direct child of these is switched.
    std::vector<engine::Ref<engine::GameObject>> panels;

    void UpdateState();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetActive(bool active);

    bool subscribed_ = false;
};

} // namespace vellora
