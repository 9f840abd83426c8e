/*
 * Dresses a chest in the sprites of a box and animates its lid. SetBoxSprites also closes the
 * chest, so it belongs before OpenBox, which starts the lift as a coroutine; ResetBox stops that
 * coroutine and puts the lid back.
 */
#include "champions/boxes/BoxAnimationUI.h"

#include <algorithm>

#include "champions/boxes/BoxCatalog.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vellora {
namespace {
constexpr float kLidRise = 170.0f;
constexpr float kLidTiltDegrees = 24.0f;
} // namespace

void BoxAnimationUI::SetBoxSprites(const std::string& box) {
    const auto sprites = BoxCatalog::GetBoxAnimationSprites(box);
    if (boxBottom) boxBottom->sprite = sprites[0];
    if (boxTop) boxTop->sprite = sprites[1];
    if (boxTopBackground) boxTopBackground->sprite = sprites[2];
    ResetBox();
}

void BoxAnimationUI::ResetBox() {
    // Must come before the lid is moved back, or a running lift would raise it again on the next
    // frame.
    StopCoroutine(lid_);
    opened_ = false;
    if (!boxTop) return;
    auto* rt = engine::RectTransform::For(boxTop->gameObject());
    rt->SetAnchoredPosition({0, 0});
    rt->transform()->SetLocalRotationZ(0.0f);
}

void BoxAnimationUI::OpenBox() {
    opened_ = true;
    StopCoroutine(lid_);
    lid_ = StartCoroutine(LiftLid());
}

engine::Routine BoxAnimationUI::LiftLid() {
    float t = 0.0f;
    while (t < kOpenS) {
        t += engine::Time::deltaTime();
        // The clamp makes the last step land exactly on the full height and tilt. Halfway through,
        // k = 0.5 gives e = 0.75: 127.5 up and 18 degrees.
        const float k = std::min(t / kOpenS, 1.0f);
        // Eases out: fast off the chest, settling at the top.
        const float e = 1.0f - (1.0f - k) * (1.0f - k);
        if (boxTop) {
            auto* rt = engine::RectTransform::For(boxTop->gameObject());
            rt->SetAnchoredPosition({0, kLidRise * e});
            rt->transform()->SetLocalRotationZ(kLidTiltDegrees * e);
        }
        co_await engine::NextFrame{};
    }
}

} // namespace vellora
