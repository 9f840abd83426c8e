#pragma once
#include <string>

#include "engine/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "progression/news/NewsManager.h"

namespace vellora {

// One message of the news inbox.
class NewsMessageUI : public engine::Component {
public:
    static constexpr float RefreshDelay = 0.4f;
    // The store addresses (settings): the Android store's deep link, followed
    // by the app's bundle identifier, and the app's iOS store page; an empty
    // one opens nothing.
    static engine::Static<std::string> AndroidStoreDeepLink;
    static engine::Static<std::string> IOSStorePage;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> titleColor;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::GameObject> notificationIcon;
    engine::Ref<engine::Text> notificationIconText;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::GameObject> androidStoreButton;
    engine::Ref<engine::GameObject> iosStoreButton;

    void Init(const NewsManager::NewsItem& newsItem);
    void UpdateUI();
    void ReceiveScrollUpdate(float refPositionY);
    bool IsRead() const { return isRead_; }
    void SetIsRead(bool value);
    void AndroidStoreButtonOnClick();
    void IOSStoreButtonOnClick();

    const NewsManager::NewsItem& newsItem() const { return newsItem_; }

private:
    NewsManager::NewsItem newsItem_;
    bool isRead_ = false;
};

} // namespace vellora
