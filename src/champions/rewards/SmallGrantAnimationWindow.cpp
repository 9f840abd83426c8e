/*
 * Shows a granted amount with a short pop-in and then closes itself. Open sets the icons, starts
 * the counter and hands the close action to the PopIn routine, which animates the icon, holds,
 * runs the action and closes. The UI parts are optional: without an icon the timing still runs, so
 * the action and the close still follow.
 */
#include "champions/rewards/SmallGrantAnimationWindow.h"

#include <algorithm>
#include <utility>

#include "champions/items/ItemCatalog.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/Vec3.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {
constexpr float kGrowS = 0.13f;
constexpr float kShrinkS = 0.1f;
constexpr float kHoldS = 0.4f;
} // namespace

void SmallGrantAnimationWindow::Open(double amount, const engine::Sprite* iconSprite,
                                     const engine::Sprite* currencySprite, engine::Action<> runOnClose) {
    StopCoroutine(currentAnimation_);
    if (centralIcon) {
        centralIcon->sprite = iconSprite;
        // Hidden until PopIn grows it; a finished show has left it at full size.
        centralIcon->transform()->SetLocalScale({0, 0, 0});
    }
    if (currencyIcon) currencyIcon->sprite = currencySprite;
    WindowBase::Open();
    if (currencyAmount) {
        // Put to 0 first, so the second call counts up from there and not from the last amount.
        currencyAmount->SetAmount(0, false, true, false, "", "", true, false);
        currencyAmount->SetAmount(amount, true, true, false, "", "", true, false);
    }
    currentAnimation_ = StartCoroutine(PopIn(std::move(runOnClose)));
}

void SmallGrantAnimationWindow::OpenCoins(double amount, const engine::Sprite* sourceSprite,
                                          engine::Action<> runOnClose) {
    Open(amount, sourceSprite, ItemCatalog::GetSpriteForItem(ItemCatalog::Items::Coins, true), std::move(runOnClose));
}

engine::Routine SmallGrantAnimationWindow::PopIn(engine::Action<> runOnClose) {
    engine::Transform* icon = centralIcon ? centralIcon->transform() : nullptr;
    float t = 0.0f;
    while (t < kGrowS) {
        t += engine::Time::deltaTime();
        // Capped, so a long frame cannot push the scale beyond 1.5; at half the time it is 0.75.
        const float s = 1.5f * std::min(t / kGrowS, 1.0f);
        if (icon) icon->SetLocalScale({s, s, 0});
        co_await engine::NextFrame{};
    }
    if (icon) icon->SetLocalScale({1.5f, 1.5f, 0});
    t = 0.0f;
    while (t < kShrinkS) {
        t += engine::Time::deltaTime();
        const float k = std::min(t / kShrinkS, 1.0f);
        // Back from 1.5 to 1: after 0.05 s, k is 0.5 and the scale 1.25.
        const float s = 1.5f + (1.0f - 1.5f) * k;
        if (icon) icon->SetLocalScale({s, s, k});
        co_await engine::NextFrame{};
    }
    if (icon) icon->SetLocalScale({1, 1, 1});
    co_await engine::WaitSeconds{kHoldS};
    if (runOnClose) runOnClose();
    Close();
}

} // namespace vellora
