/*
 * Shows one grant or a list of them in a single reused window. Filling the UI from a Config also
 * replaces the tap listeners and the pending close action; closing takes that action and runs it.
 * A single grant without a button closes by a timer, while a list is paced by time or by taps in a
 * routine that runs outside the window. Listeners of a list must be added after the fill, since
 * the fill clears them.
 */
#include "champions/rewards/GrantAnimationWindow.h"

#include <utility>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxWindow.h"
#include "core/CoroutineHelper.h"
#include "core/device/PlatformHelper.h"
#include "core/LogHelper.h"
#include "core/media/AudioManager.h"
#include "core/NumberFormat.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vellora {

void GrantAnimationWindow::Open() { LogHelper::LogError("Window opened without config \u2013 Does nothing!"); }

void GrantAnimationWindow::Evaluate(const Config& config) {
    if (!PlatformHelper::IsDesktop()) return;
    if (!config.sprite && config.spriteName.empty()) LogHelper::LogError("Grant Animation \u2013\u00a0Sprite Missing!");
    if (config.titleText.empty()) LogHelper::LogError("Grant Animation \u2013\u00a0Title Missing!");
    if (config.usesButton && !config.clickAction)
        LogHelper::LogError("Grant Animation \u2013\u00a0Button use indicated but no Action!");
}

std::string GrantAnimationWindow::AmountText(const Config& config) {
    if (config.optionalAmount > 1) return "x" + std::to_string(config.optionalAmount);
    if (config.optionalDoubleAmount > 1.0) return NumberFormat::Default(config.optionalDoubleAmount, false);
    return "";
}

void GrantAnimationWindow::Open(const Config& config) {
    Evaluate(config);
    // A timed close belongs to the grant that started it.
    StopCoroutine(selfClose_);
    BuildUIFromConfig(config);
    // Qualified, because the class's own Open() without arguments only logs an error.
    WindowBase::Open();
    if (!config.usesButton) selfClose_ = StartCoroutine(CloseAfter(kSelfCloseS));
    HandleBackgroundClick();
}

void GrantAnimationWindow::Open(std::vector<Config> configs, bool autoPlay, bool openBoxes) {
    StopCoroutine(selfClose_);
    CoroutineHelper::StopCoroutine(list_);
    WindowBase::Open();
    // On the persistent host: the window closes between the grants.
    list_ = CoroutineHelper::StartCoroutine(ShowList(this, std::move(configs), autoPlay, openBoxes));
}

// The timer, the claim button, the background tap and the list all end here. A second call finds
// the action already taken and does not run it again.
void GrantAnimationWindow::Close() {
    StopCoroutine(selfClose_);
    // Taken first: the action may open the next grant.
    const engine::Action<> action = std::exchange(executeOnCloseAction_, nullptr);
    if (action) action();
    WindowBase::Close();
    AudioManager::Play(AudioManager::Type::ItemClaim);
}

void GrantAnimationWindow::BuildUIFromConfig(const Config& config) {
    if (mainImage)
        mainImage->sprite = config.spriteName.empty() ? config.sprite : engine::Sprite::Get(config.spriteName);
    if (titleText) titleText->text = config.titleText;
    if (subtitleText) {
        subtitleText->gameObject()->SetActive(!config.subtitleText.empty());
        subtitleText->text = config.subtitleText;
    }
    if (optionalAmountText) {
        const std::string amount = AmountText(config);
        optionalAmountText->gameObject()->SetActive(!amount.empty());
        optionalAmountText->text = amount;
    }
    const engine::Action<> close = engine::Bind(this, &GrantAnimationWindow::Close);
    // The window is reused, so the listeners of the previous grant must go, or its click action
    // would run again for this one.
    if (backgroundClick) backgroundClick->onClick.RemoveAllListeners();
    if (claimButton) {
        claimButton->onClick.RemoveAllListeners();
        claimButton->gameObject()->SetActive(config.usesButton);
        if (config.usesButton) {
            claimButton->onClick.AddListener(config.clickAction);
            claimButton->onClick.AddListener(close);
        }
    }
    if (backgroundClick) {
        if (config.usesButton) backgroundClick->onClick.AddListener(config.clickAction);
        backgroundClick->onClick.AddListener(close);
    }
    executeOnCloseAction_ = config.executeOnCloseAction;
}

void GrantAnimationWindow::HandleBackgroundClick() {
    if (!backgroundClick) return;
    backgroundClick->interactable = false;
    // An unlock still pending from an earlier show would end this lock early: reopened after 0.3
    // s, the background would accept taps 0.2 s later instead of 0.5 s.
    StopCoroutine(unlock_);
    unlock_ = StartCoroutine(Unlock(kBackgroundLockS));
}

engine::Routine GrantAnimationWindow::CloseAfter(float delay) {
    co_await engine::WaitSeconds{delay};
    Close();
}

engine::Routine GrantAnimationWindow::Unlock(float delay) {
    co_await engine::WaitSeconds{delay};
    if (backgroundClick) backgroundClick->interactable = true;
}

// Static and with parameters by value, so the configs live in the routine itself, and the window
// is reached through a Ref that is checked again after each wait.
engine::Routine GrantAnimationWindow::ShowList(engine::Ref<GrantAnimationWindow> window, std::vector<Config> configs,
                                               bool autoPlay, bool openBoxes) {
    for (const Config& config : configs) {
        if (!window) co_return;
        Evaluate(config);
        // Tested before the box key, so an automatic show presents a box as a plain picture and
        // does not open it. Three grants take 4.5 s.
        if (autoPlay) {
            window->BuildUIFromConfig(config);
            window->WindowBase::Open();
            co_await engine::WaitSeconds{kSlideShowS};
            continue;
        }
        // Cleared before the new grant can be tapped; a tap left from the previous one would skip
        // it.
        window->nextClicked_ = false;
        if (openBoxes && BoxCatalog::Boxes::IsBox(config.itemKey)) {
            window->Close();
            BoxManager::OpenLootBox(config.itemKey);
            while (BoxWindow::instance && BoxWindow::instance->IsOpen()) co_await engine::NextFrame{};
            continue;
        }
        window->BuildUIFromConfig(config);
        window->WindowBase::Open();
        window->HandleBackgroundClick();
        // Must follow BuildUIFromConfig, which drops the background's listeners.
        if (window->backgroundClick)
            window->backgroundClick->onClick.AddListener(
                engine::Bind(window.get(), &GrantAnimationWindow::HandleNextClick));
        while (window && !window->nextClicked_) co_await engine::NextFrame{};
    }
    // A tapped grant has already closed the window through its listener; an automatic show still
    // has it open.
    if (autoPlay && window) window->Close();
}

} // namespace vellora
