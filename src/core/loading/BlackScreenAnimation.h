#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"

namespace vellora {

namespace engine {
class Image;
}

// The fade to black and back: the screen darkens over animationTime, the
// queued actions run while it is dark, and after pauseTime (with the
// transition sound) it clears again. The image is switched off when idle, so
// "a fade runs" reads from the image being on.
//
//   BlackScreenAnimation::instance->RunAnimation({[] { ShowArena(); }});
class BlackScreenAnimation : public engine::Component, public engine::SingleInstance<BlackScreenAnimation> {
public:
    // The full-screen image that is faded; the one on this object when unset.
    engine::Ref<engine::Image> target;
    engine::Color transparent = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    engine::Color full = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // Seconds of the fade in and of the fade out.
    float animationTime = 0.25f;
    // Seconds of the dark pause between them.
    float pauseTime = 0.1f;

    // Stops the fade that the previous RunAnimation started (its actions not
    // yet run are dropped) and starts a new one from transparent.
    void RunAnimation(std::vector<engine::Action<>> actions);
    // A fade without actions, only when none runs; a later RunAnimation does
    // not stop it.
    void RunAnimationOptional();

    bool running() const;

protected:
    void Awake() override;

private:
    engine::Routine Fade(std::vector<engine::Action<>> actions);
    void SetImage(bool on);

    engine::RoutineHandle animationRoutine_;
};

} // namespace vellora
