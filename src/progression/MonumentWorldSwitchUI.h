#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

namespace engine {
class Image;
class Text;
} // namespace engine
class MonumentModel;

// One monument tile of a world's row in the islands window: the monument's
// picture, its stages built out of all ("2 / 4"), and "- Locked -" while the
// stars are short, the time left while a stage is being built, or a done
// mark once the build is complete. Written once, when the row is filled.
class MonumentWorldSwitchUI : public engine::Component {
public:
    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::Text> stageText;
    // "- Locked -" or the time left, on its panel.
    engine::Ref<engine::GameObject> statePanel;
    engine::Ref<engine::Text> stateText;
    engine::Ref<engine::GameObject> doneMark;

    void Init(const MonumentModel& monument);
};

} // namespace vellora
