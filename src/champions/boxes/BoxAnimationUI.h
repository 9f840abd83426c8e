#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Image;
}

// The chest of the box window: its base, lid and the lid's background.
// Opening lifts and tilts the lid away.
//
// Its template is built by content/windows/RewardPrefabs.cpp.
class BoxAnimationUI : public engine::Component {
public:
    static constexpr float kOpenS = 0.35f;

    engine::Ref<engine::Image> boxBottom;
    engine::Ref<engine::Image> boxTop;
    engine::Ref<engine::Image> boxTopBackground;

    // The three chest pictures of the box.
    void SetBoxSprites(const std::string& box);
    void OpenBox();
    // Back to the closed chest.
    void ResetBox();

    bool opened() const { return opened_; }

private:
    engine::Routine LiftLid();

    bool opened_ = false;
    engine::RoutineHandle lid_;
};

} // namespace vellora
