#pragma once
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

// One box of a goods pile, on the box's own sprite object: lit at alpha 1,
// dark at alpha 0, switched at once or faded at `fadeSpeed` per second. Its
// red, green and blue are left as they are.
//
//   box->SetActiveAnimated(true);   // fades in over 0.5 s
//   box->SetActive(false);          // dark now, a running fade stopped
//
// Its template is built by content/PrefabParts.cpp and content/stations/DeliveryPrefabs.cpp.
class BoxUI : public engine::Component {
public:
    // Whether the box counts as lit.
    bool active = false;
    // Alpha change per second of a fade: a whole fade takes 0.5 s.
    float fadeSpeed = 2.0f;

    // Lit or dark at once; stops a running fade, which would otherwise undo it.
    void SetActive(bool active);
    // Stops a running fade and fades in or out; a box that is not shown
    // cannot fade and is set at once.
    void SetActiveAnimated(bool active);
    // Shows the sprite; nothing without a sprite or a renderer.
    void SetSprite(const engine::Sprite* sprite);

    bool fading() const { return IsRunning(fade_); }

private:
    engine::SpriteRenderer* Renderer() const;
    void SetAlpha(float alpha);
    engine::Routine FadeIn();
    engine::Routine FadeOut();

    engine::RoutineHandle fade_;
};

} // namespace vellora
