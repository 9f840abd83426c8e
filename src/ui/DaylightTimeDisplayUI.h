#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimerHandle.h"

namespace vellora {

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The clock panel below the title bar: the world's time of day, shown once
// night is unlocked and not in battle; a tap tells how long day or night lasts.
//
// Its template is built by content/hud/HudPrefabs.cpp.
class DaylightTimeDisplayUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::Text> timeText;

    void CheckActivation();
    void UpdateDaylightTime();
    void PanelOnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::TimerHandle timer_;
    bool subscribed_ = false;
};

} // namespace vellora
