/*
 * Switches a footer button between its selected and dimmed looks and shows the remaining boost
 * time on it. SetActive picks the look, and UpdateEnabledState chooses between the two selected
 * panels by the unlock state. UpdateAdSlider refreshes the bars and the time, both when the
 * unlocked panel is chosen and on each local time event while the component is enabled.
 */
#include "ui/FooterButtonMain.h"

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/text/Text.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/locks/ProgressLockCatalog.h"
#include "ui/FooterUI.h"

namespace vellora {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

void FooterButtonMain::OnEnable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &FooterButtonMain::UpdateAdSlider);
}

void FooterButtonMain::OnDisable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &FooterButtonMain::UpdateAdSlider);
}

void FooterButtonMain::Init(FooterUI* footer, int amountNotifications) {
    footerUI = footer;
    SetActive(true);
    SetNotificationAmount(amountNotifications);
}

void FooterButtonMain::SetActive(bool active) {
    IsActive = active;
    if (active) {
        // Hidden first, because UpdateEnabledState returns early while this panel is active.
        Show(panelDisabled, false);
        UpdateEnabledState();
        return;
    }
    Show(panelEnabled, false);
    Show(panelEnabledPreAds, false);
    Show(panelDisabled, true);
}

void FooterButtonMain::UpdateEnabledState() {
    // The dimmed panel marks the button as unselected, so a change of the unlock state must not
    // bring up a selected panel beside it.
    if (panelDisabled && panelDisabled->activeSelf()) return;
    const bool unlocked = ProgressLockCatalog::CanShowAdsDouble();
    Show(panelEnabled, unlocked);
    Show(panelEnabledPreAds, !unlocked);
    if (unlocked) UpdateAdSlider();
}

void FooterButtonMain::UpdateAdSlider() {
    const float r = BoostManager::DoubleAdTimeRemaining();
    const float full = static_cast<float>(BoostCatalog::MaxDoubleAdTimeS);
    // The bar takes a fraction of the maximum: with ten hours as the maximum and three left, 10800
    // / 36000 fills it to 0.3.
    if (adSlider) adSlider->FillBarInstant(r / full);
    if (adNextSlider) adNextSlider->FillBarInstant((r + static_cast<float>(BoostCatalog::DoubleAdTimeS())) / full);
    if (!adTimeText) return;
    adTimeText->text = NumberFormat::TimeStringFromSecondsAbb(r);
    // At zero the time stays white until the free boost has been used.
    const bool expired = r <= 0.0f && GameData::Data().Statistics.UsedFreeDouble;
    adTimeText->color = expired ? kExpiredColor : engine::Color::white();
}

void FooterButtonMain::SetNotificationAmount(int amount) {
    FooterUI::WriteNotificationAmount(notificationObject.get(), notificationAmount.get(), amount);
}

void FooterButtonMain::OnClick() {
    if (footerUI) footerUI->OnButtonClick(type);
}

} // namespace vellora
