/*
 * Switches a box between lit and dark by changing only its sprite's alpha, at once or through a
 * fade coroutine. Both ways record the wanted state in `active` first and stop the fade held in
 * `fade_`, so at most one fade drives the alpha.
 */
#include "stations/parts/BoxUI.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vellora {

engine::SpriteRenderer* BoxUI::Renderer() const { return GetComponent<engine::SpriteRenderer>(); }

void BoxUI::SetAlpha(float alpha) {
    if (auto* renderer = Renderer()) renderer->color.a = alpha;
}

void BoxUI::SetActive(bool active) {
    this->active = active;
    StopCoroutine(fade_);
    fade_ = {};
    SetAlpha(active ? 1.0f : 0.0f);
}

void BoxUI::SetActiveAnimated(bool active) {
    // Holds the target, not what is visible yet: it is already true while the box is still fading
    // in.
    this->active = active;
    StopCoroutine(fade_);
    fade_ = {};
    if (!gameObject()->activeInHierarchy()) {
        SetAlpha(active ? 1.0f : 0.0f);
        return;
    }
    fade_ = StartCoroutine(active ? FadeIn() : FadeOut());
}

void BoxUI::SetSprite(const engine::Sprite* sprite) {
    if (auto* renderer = Renderer(); renderer && sprite) renderer->sprite = sprite;
}

engine::Routine BoxUI::FadeIn() {
    while (true) {
        engine::SpriteRenderer* renderer = Renderer();
        // A fade starts from the present alpha, so turning back at 0.4 takes 0.2 s at speed 2. The
        // renderer is looked up again each frame, and the fade ends if it is gone.
        if (!renderer || renderer->color.a >= 1.0f) co_return;
        renderer->color.a += fadeSpeed * engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine BoxUI::FadeOut() {
    while (true) {
        engine::SpriteRenderer* renderer = Renderer();
        if (!renderer || renderer->color.a <= 0.0f) co_return;
        renderer->color.a -= fadeSpeed * engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

} // namespace vellora
