#include "core/economy/WelcomeBackWindow.h"

#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "engine/scene/GameObject.h"
#include "shop/AppLovinManager.h"

namespace vellora {

void WelcomeBackWindow::Awake() {
    // Created hidden by the window manager, so this runs at the first open.
    ClaimInstance(false, false);
}

void WelcomeBackWindow::Open(bool loadingWorld, Layout type) {
    currentType = type;
    openedLoadingWorld = loadingWorld;
    if (closeIn_) CancelInvoke(closeIn_);
    closeIn_ = {};
    WindowBase::Open();
    // The greeting layouts close through their own close, which grants nothing.
    if (type.first == WindowType::InitialNewUser || type.first == WindowType::InitialNewWorld) {
        if (closeButton) {
            closeButton->onClick.RemoveAllListeners();
            closeButton->onClick.AddListener(engine::Bind(this, &WelcomeBackWindow::BaseClose));
        }
        if (backgroundClosePanel)
            if (auto* button = backgroundClosePanel->GetComponent<engine::Button>()) {
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener(engine::Bind(this, &WelcomeBackWindow::BaseClose));
            }
    }
}

void WelcomeBackWindow::Close() {
    IdleCashManager::AddIdleCash(false);
    Hide();
}

void WelcomeBackWindow::BaseClose() {
    IdleCashManager::ReportInitWorldClose();
    Hide();
}

void WelcomeBackWindow::Hide() {
    // A close by hand before the delayed one: that one must not run again.
    if (closeIn_) CancelInvoke(closeIn_);
    closeIn_ = {};
    WindowBase::Close();
}

void WelcomeBackWindow::CollectClick() { Close(); }

void WelcomeBackWindow::AdCollectClick() {
    if (AppLovinManager::instance) AppLovinManager::instance->ShowWelcomeBackAd();
}

void WelcomeBackWindow::GemCollectClick() {
    if (CurrencyManager::CanBuyWithGems(IdleCashManager::IdleCashGemPrice)) IdleCashManager::PurchaseIdleWithGems();
}

void WelcomeBackWindow::UpdateAfterIdleCashAdded() {
    if (closeIn_) CancelInvoke(closeIn_);
    closeIn_ = Invoke(&WelcomeBackWindow::Close, 1.0f);
}

} // namespace vellora
