#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// One stage marker on the monument window's bar: the stage number and, for
// a stage with a box, the box on a button that previews it.
class MonumentWindowStageElementUI : public engine::Component {
public:
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Button> rewardInfoButton;
    engine::Ref<engine::GameObject> shineEffect;

    // An empty key: a stage without a box.
    void Init(int number, const std::string& itemKey, bool claimed);
};

} // namespace vellora
