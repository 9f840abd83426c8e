/*
 * Shows an overlay for a fixed time and then hides it again. PlayAddonAnimation fills it and
 * starts the RunFor coroutine, which waits and clears `IsRunning`; FirstFree reads that flag to
 * find an overlay that can be used.
 */
#include "stations/delivery/DeliveryShipAddonCanvasAnimationUI.h"

#include "core/media/SpriteLoader.h"
#include "engine/scene/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "ui/RotateConstantlyHelper.h"

namespace vellora {

void DeliveryShipAddonCanvasAnimationUI::PlayAddonAnimation(const engine::Sprite* sprite, const std::string& text) {
    if (!sprite) return;
    if (addonImage) addonImage->sprite = sprite;
    if (animator) animator->SetTrigger("play");
    // A replay restarts the full time. Played at 0 s and again at 1.5 s, the overlay hides at 3.5
    // s; with the first timer still running it would vanish at 2 s.
    if (IsRunning) StopCoroutine(timer_);
    IsRunning = true;
    if (visual) visual->SetActive(true);
    timer_ = StartCoroutine(RunFor(Duration));
    if (title) title->text = text;
    SetRotating(true);
}

void DeliveryShipAddonCanvasAnimationUI::PlayAddonAnimation(std::string_view spriteName, const std::string& text) {
    if (const engine::Sprite* sprite = SpriteLoader::GetSpriteByName(spriteName, true))
        PlayAddonAnimation(sprite, text);
}

DeliveryShipAddonCanvasAnimationUI* DeliveryShipAddonCanvasAnimationUI::FirstFree(
    const std::vector<engine::Ref<DeliveryShipAddonCanvasAnimationUI>>& overlays) {
    for (const auto& overlay : overlays)
        if (overlay && !overlay->IsRunning) return overlay.get();
    return nullptr;
}

void DeliveryShipAddonCanvasAnimationUI::SetRotating(bool active) {
    for (const auto& rotation : rotateAnimations)
        if (rotation) rotation->isActive = active;
}

engine::Routine DeliveryShipAddonCanvasAnimationUI::RunFor(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // From here on FirstFree can hand out this overlay again.
    IsRunning = false;
    if (visual) visual->SetActive(false);
    SetRotating(false);
}

} // namespace vellora
