/*
 * Switches an avatar between a highlighted and a dimmed look through border colour, icon opacity
 * and scale. Highlight and Lowlight share one coroutine handle and both stop a running pop, so two
 * pops never write the scale at once.
 */
#include "stations/orders/ExportOrderAvatarUI.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace vellora {

void ExportOrderAvatarUI::SetScale(float s) { transform()->SetLocalScale({s, s, 1.0f}); }

void ExportOrderAvatarUI::Init(const engine::Sprite* iconSprite, engine::Color background) {
    if (icon) icon->sprite = iconSprite;
    if (backgroundColor) backgroundColor->color = background;
    SetScale(1.0f);
}

void ExportOrderAvatarUI::Highlight(bool color, bool pop) {
    if (color && border) border->color = engine::Color::FromBytes(255, 178, 49, 255);
    StopCoroutine(pop_);
    if (pop) pop_ = StartCoroutine(Pop());
    if (icon) icon->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void ExportOrderAvatarUI::Lowlight() {
    StopCoroutine(pop_);
    if (border) border->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    SetScale(1.0f);
    if (icon) icon->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
}

// Grows from 1.0 to 1.5, then settles at 1.3, which stays until Lowlight or Init sets 1.0 again.
// The min caps a long frame: 0.2 s in the first step gives 1.5, not 1.59.
engine::Routine ExportOrderAvatarUI::Pop() {
    float t = 0.0f;
    while (t < PopGrowTime) {
        t += engine::Time::deltaTime();
        SetScale(1.0f + 0.5f * std::min(t / PopGrowTime, 1.0f));
        co_await engine::NextFrame{};
    }
    t = 0.0f;
    while (t < PopShrinkTime) {
        t += engine::Time::deltaTime();
        SetScale(1.5f - 0.2f * std::min(t / PopShrinkTime, 1.0f));
        co_await engine::NextFrame{};
    }
    SetScale(1.3f);
}

} // namespace vellora
