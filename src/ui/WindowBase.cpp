/*
 * Shows and hides a window's panel: at once, after a delay, once other windows have closed, or
 * with a slide from the bottom edge. The paths here meet in ActivateWindow and DeactivateWindow,
 * which switch the panel first and report to the window manager last. Delayed closes and slides
 * run as routines of the window itself, while the waits for other windows run on CoroutineHelper.
 * The slides share one handle and one flag, which StartSlide resets before it starts the next one.
 */
#include "ui/WindowBase.h"

#include <algorithm>
#include <utility>

#include "core/media/AudioManager.h"
#include "core/CoroutineHelper.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/Vec2.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {
// Without a manager the count is zero, so a window waiting for all others to close waits only for
// its delay.
int WindowsOpened() { return WindowManager::instance ? WindowManager::instance->AmountWindowsOpened() : 0; }

// An empty reference counts as closed, so a window destroyed in the meantime cannot hold up the
// wait. An empty list is never open.
bool AnyOpen(const std::vector<engine::Ref<WindowBase>>& windows) {
    return std::any_of(windows.begin(), windows.end(),
                       [](const engine::Ref<WindowBase>& w) { return w && w->IsOpen(); });
}

// With zero offsets the panel's edges lie exactly on its anchors, so the anchors alone place it:
// (0,0) to (1,1) fills the parent, (0,-1) to (1,0) is one full height below it.
void PlaceAnchors(engine::RectTransform* rt, engine::Vec2 min, engine::Vec2 max) {
    rt->SetAnchors(min, max);
    rt->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
}
} // namespace

engine::GameObject* WindowBase::panel() const { return windowPanel ? windowPanel.get() : gameObject(); }

bool WindowBase::IsOpen() const {
    const engine::GameObject* p = panel();
    return p->activeSelf() && p->activeInHierarchy();
}

// A slide-out that stops before its last lines leaves slidingOut_ set, so the flag counts only
// while the routine still runs.
bool WindowBase::IsSlidingOut() const { return IsOpen() && slidingOut_ && IsRunning(slide_); }

void WindowBase::Open() { ActivateWindow(); }

void WindowBase::OpenAndCloseIn(float closeDelay) {
    ActivateWindow();
    StartCoroutine(CloseInRoutine(closeDelay));
}

void WindowBase::OpenAfterAllClosed(float delay) {
    CoroutineHelper::StartCoroutine(OpenAfterAllClosedRoutine(this, delay));
}

void WindowBase::OpenAfterSpecificClosed(std::vector<engine::Ref<WindowBase>> haveToBeClosed, float delay) {
    // The list moves into the routine's own parameter, which the coroutine keeps across its waits,
    // so nothing of the caller's is referred to later.
    CoroutineHelper::StartCoroutine(OpenAfterSpecificClosedRoutine(this, std::move(haveToBeClosed), delay));
}

void WindowBase::OpenAfterSpecificClosed(WindowBase* hasToBeClosed, float delay) {
    OpenAfterSpecificClosed(std::vector<engine::Ref<WindowBase>>{hasToBeClosed}, delay);
}

void WindowBase::Close() { DeactivateWindow(); }

void WindowBase::CloseIn(float delay) { StartCoroutine(CloseInRoutine(delay)); }

void WindowBase::OpenFullScreenFromBottomAnimated() {
    if (IsOpen()) {
        // Asked for again while it slides out: it comes back instead of
        // vanishing under the tap that wanted it.
        if (IsSlidingOut()) {
            // The anchors tell how far out the window is. At y = -0.25 a quarter of the way is
            // left, so the slide-in starts at 0.2 * 0.75 = 0.15 s and needs only 0.05 s more.
            const float below = -engine::RectTransform::For(panel())->anchorMin().y; // 0 in place, 1 out
            StartSlide(SlideIn(kSlideTime * (1.0f - below)));
        }
        return;
    }
    // Activation comes before the slide, so the manager lists the window while it is still moving
    // in.
    ActivateWindow();
    StartSlide(SlideIn());
}

void WindowBase::CloseFullScreenFromBottomAnimated() {
    if (!IsOpen()) return;
    // A second close tap while the window slides out is the same close.
    if (IsSlidingOut()) return;
    // The close is reported only when the slide ends; until then the window still counts as open.
    StartSlide(SlideOut());
}

void WindowBase::ActivateWindow() {
    panel()->SetActive(true);
    if (closeButton) {
        // This runs at each opening. Without the clearing, listeners would pile up and one tap
        // would run Close several times. Close is virtual, so a derived window's own version is
        // what the tap reaches.
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener(engine::Bind(this, &WindowBase::Close));
    }
    if (backgroundClosePanel) {
        backgroundClosePanel->SetActive(true);
        if (auto* button = backgroundClosePanel->GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(engine::Bind(this, &WindowBase::Close));
        }
    }
    AudioManager::PlayWindowOpen(this);
    if (WindowManager::instance) WindowManager::instance->WindowOpened(this);
}

// Does not ask whether the window is open: for a hidden one the sound is still requested, and the
// manager logs an error and raises its closed event.
void WindowBase::DeactivateWindow() {
    if (backgroundClosePanel) backgroundClosePanel->SetActive(false);
    panel()->SetActive(false);
    AudioManager::PlayWindowClose(this);
    if (WindowManager::instance) WindowManager::instance->WindowClosed(this);
}

engine::Routine WindowBase::OpenAfterAllClosedRoutine(engine::Ref<WindowBase> window, float delay) {
    while (window && WindowsOpened() > 0) co_await engine::NextFrame{};
    // Another window may open during the delay, so the count is read again afterwards. If one did,
    // the whole wait starts over, delay included.
    co_await engine::WaitSeconds{delay};
    if (!window) co_return;
    if (WindowsOpened() <= 0) window->Open();
    else window->OpenAfterAllClosed(delay);
}

engine::Routine WindowBase::OpenAfterSpecificClosedRoutine(engine::Ref<WindowBase> window,
                                                           std::vector<engine::Ref<WindowBase>> haveToBeClosed,
                                                           float delay) {
    while (window && AnyOpen(haveToBeClosed)) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{delay};
    if (!window) co_return;
    if (!AnyOpen(haveToBeClosed)) window->Open();
    else window->OpenAfterSpecificClosed(std::move(haveToBeClosed), delay);
}

engine::Routine WindowBase::CloseInRoutine(float delay) {
    co_await engine::WaitSeconds{delay};
    Close();
}

void WindowBase::StartSlide(engine::Routine slide) {
    // One slide owns the anchors at a time.
    StopCoroutine(slide_);
    // A slide-out stopped halfway never reaches its own reset. The flag is cleared before the new
    // routine starts, because SlideOut sets it again itself.
    slidingOut_ = false;
    slide_ = StartCoroutine(std::move(slide));
}

engine::Routine WindowBase::SlideIn(float timer) {
    engine::Ref<engine::RectTransform> rt = engine::RectTransform::For(panel());
    while (timer < kSlideTime) {
        const float t = timer / kSlideTime;
        // Both corners rise together, so the size stays the same. At t = 0.25 the panel spans y
        // from -0.75 to 0.25.
        PlaceAnchors(rt, engine::Vec2::Lerp({0, -1}, {0, 0}, t), engine::Vec2::Lerp({1, 0}, {1, 1}, t));
        co_await engine::NextFrame{};
        // The window may have been destroyed during the frame's wait.
        if (!rt) co_return;
        timer += engine::Time::deltaTime();
    }
    PlaceAnchors(rt, {0, 0}, {1, 1});
}

engine::Routine WindowBase::SlideOut() {
    engine::Ref<engine::RectTransform> rt = engine::RectTransform::For(panel());
    slidingOut_ = true;
    float timer = 0.0f;
    while (timer < kSlideTime) {
        const float t = timer / kSlideTime;
        PlaceAnchors(rt, engine::Vec2::Lerp({0, 0}, {0, -1}, t), engine::Vec2::Lerp({1, 1}, {1, 0}, t));
        co_await engine::NextFrame{};
        if (!rt) co_return;
        timer += engine::Time::deltaTime();
    }
    slidingOut_ = false;
    // Goes past the virtual Close, so an override of it does not run at the end of a slide.
    // Listeners of the closed event may destroy the window, hence the check of rt afterwards.
    DeactivateWindow();
    // Back in place for the next slide-in.
    if (rt) PlaceAnchors(rt, {0, 0}, {1, 1});
}

} // namespace vellora
