/*
 * Shows one news item as a row and turns it read once it has scrolled far enough up. Init fills
 * the row, the window's scroll updates reach SetIsRead through ReceiveScrollUpdate, and UpdateUI
 * redraws the badge a little later. The saved ids decide what the badge shows, while isRead_ only
 * stops the row from reporting itself twice.
 */
#include "progression/news/NewsMessageUI.h"

#include "core/NumberFormat.h"
#include "engine/platform/Platform.h"
#include "progression/news/MessagesWindow.h"
#include "services/GameAnalyticsLaunchHelper.h"

namespace vellora {

engine::Static<std::string> NewsMessageUI::AndroidStoreDeepLink = std::string("market://details?id=");
engine::Static<std::string> NewsMessageUI::IOSStorePage;

namespace {
constexpr engine::Color kNewVersionTitle = engine::Color::FromBytes(243, 107, 46, 255);
}

// The row keeps its own copy of the item, so a later fetch that empties the news list does not
// affect it. Both store buttons are hidden before UpdateUI, which can only turn one on.
void NewsMessageUI::Init(const NewsManager::NewsItem& newsItem) {
    newsItem_ = newsItem;
    isRead_ = newsItem_.Read();
    if (titleText) titleText->text = newsItem_.Title;
    if (messageText) messageText->text = newsItem_.Text;
    if (androidStoreButton) androidStoreButton->SetActive(false);
    if (iosStoreButton) iosStoreButton->SetActive(false);
    if (dateText) dateText->text = NumberFormat::UtcTimeToSpecialLocalFormatting(newsItem_.Timestamp);
    UpdateUI();
}

void NewsMessageUI::UpdateUI() {
    const bool read = newsItem_.Read();
    // An item that cannot be marked read keeps its "!" until its id is among the saved ones. A
    // version item of this kind also gets the store button for the platform; one whose id is
    // already saved falls through to the ordinary badge below.
    if (!newsItem_.CanBeMarkedRead && !read) {
        if (notificationIcon) notificationIcon->SetActive(true);
        if (notificationIconText) notificationIconText->text = "!";
        if (newsItem_.Type == NewsManager::NewsType::NewVersion) {
            if (titleColor) titleColor->color = kNewVersionTitle;
            const bool android = engine::Platform::Current().kind() == engine::PlatformKind::Android;
            engine::GameObject* button = android ? androidStoreButton.get() : iosStoreButton.get();
            if (button) button->SetActive(true);
        }
        return;
    }
    if (notificationIcon) notificationIcon->SetActive(!read);
    if (!read && notificationIconText) notificationIconText->text = "1";
}

void NewsMessageUI::ReceiveScrollUpdate(float refPositionY) {
    // World height grows upwards, so the row counts as read once it lies above the threshold.
    if (refPositionY < MessagesWindow::WorldHeight(*gameObject())) SetIsRead(true);
}

void NewsMessageUI::SetIsRead(bool value) {
    if (!isRead_) {
        // An item that cannot be marked is not saved, yet isRead_ is still set below: the row
        // stops reacting to scrolls while the delayed UpdateUI goes on showing the "!".
        if (newsItem_.CanBeMarkedRead) NewsManager::MarkAsRead(newsItem_.ServerID);
        // The redraw waits for RefreshDelay, so the badge stays for a moment after the row is
        // read.
        Invoke(&NewsMessageUI::UpdateUI, RefreshDelay);
    }
    isRead_ = value;
}

void NewsMessageUI::AndroidStoreButtonOnClick() {
    if (AndroidStoreDeepLink.empty()) return;
    engine::Platform::Current().OpenURL(static_cast<const std::string&>(AndroidStoreDeepLink) +
                                        GameAnalyticsLaunchHelper::BundleIdentifier);
}

void NewsMessageUI::IOSStoreButtonOnClick() {
    if (IOSStorePage.empty()) return;
    engine::Platform::Current().OpenURL(IOSStorePage);
}

} // namespace vellora
