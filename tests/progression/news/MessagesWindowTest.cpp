/*
 * Checks the news inbox from the backend's answer to the list on screen. Scripted items are
 * fetched through NewsManager, the window lists them when opened, and scrolling them into view
 * records them as read in the save data. A read message loses its badge a little later than the
 * record changes, so the tests advance time between the two checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/GameServices.h"
#include "engine/ui/ScrollRect.h"
#include "progression/news/MessagesWindow.h"
#include "progression/news/NewsManager.h"
#include "progression/news/NewsMessageUI.h"
#include "support/HudTest.h"
#include "support/ScriptedBackendClient.h"

namespace vellora {
namespace {

class MessagesWindowTest : public test::HudTest {
protected:
    // The scripted backend goes in after the base set-up and before any fetch, so the news
    // requests reach it.
    void SetUp() override {
        HudTest::SetUp();
        GameServices::Current().backend = backend;
    }
    // Appends to the backend's list, with ids starting at n0 on each call; a second call in one
    // test would repeat them. The Step lets the answer arrive before the caller looks.
    void Fetch(int count) {
        for (int i = 0; i < count; ++i)
            backend->news.push_back({"n" + std::to_string(i),
                                     engine::DateTime::FromCivil(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc),
                                     "Title " + std::to_string(i), R"({"Type":"News","Text":"Body"})"});
        NewsManager::PlayFabGetTitleNews();
        Step();
    }
    static MessagesWindow& window() { return *MessagesWindow::instance; }
    // The listed messages top to bottom.
    static std::vector<NewsMessageUI*> Messages() {
        std::vector<NewsMessageUI*> list;
        for (engine::Transform* child : window().newsContentPanel->transform()->children())
            list.push_back(child->gameObject()->GetComponent<NewsMessageUI>());
        return list;
    }

    std::shared_ptr<test::ScriptedBackendClient> backend = std::make_shared<test::ScriptedBackendClient>();
};

TEST_F(MessagesWindowTest, WithoutNewsTheInboxIsUpToDate) {
    window().Open();
    Step();
    EXPECT_TRUE(window().upToDate->activeSelf());
    EXPECT_TRUE(window().NewsMessageUIs().empty());
}

TEST_F(MessagesWindowTest, ScrollingMarksOnlyTheMessagesThatCameIntoViewAndTheirBadgesFollow) {
    Fetch(5);
    window().Open();
    // Gives the window time to settle and to mark the messages in view, so the first is read and
    // the fifth is not.
    RunFor(0.5);
    ASSERT_EQ(Messages().size(), 5u);
    EXPECT_FALSE(window().upToDate->activeSelf());
    EXPECT_EQ(Messages()[0]->titleText->text, "Title 0");
    EXPECT_TRUE(Messages()[0]->IsRead());
    EXPECT_FALSE(Messages()[4]->IsRead()) << "the last message lies below the list's foot";
    EXPECT_EQ(NewsManager::GetMessageIconNumber().first, true);
    // Kept to compare with the badge after scrolling, since how many messages fit in view depends
    // on the layout.
    const std::string unread = NewsManager::GetMessageIconNumber().second;

    // Scrolled to the end: the last one is read at once, its badge 0.4 s later.
    window()
        .newsContentPanel->transform()
        ->parent()
        ->gameObject()
        ->GetComponent<engine::ScrollRect>()
        ->SetNormalizedPosition({0, 0});
    // Vertical position 0 is the foot of the list. The read mark is already in the save data here
    // while the badge still shows, and 0.42 s more carries it past the delay.
    Step(2);
    EXPECT_TRUE(data().ReadMessages.count("n4"));
    EXPECT_NE(NewsManager::GetMessageIconNumber().second, unread);
    EXPECT_TRUE(Messages()[4]->notificationIcon->activeSelf());
    RunFor(0.42);
    EXPECT_FALSE(Messages()[4]->notificationIcon->activeSelf());
}

TEST_F(MessagesWindowTest, AnOutdatedNoticeShowsItsStoreButtonAndOrangeTitleAndStaysUnread) {
    // Installed 1.2.0 against the notice's 1.2.1 makes the notice outdated.
    platform().mutableInfo().appVersion = "1.2.0";
    backend->news.push_back({"v", {}, "New version", R"({"Type":"NewVersion","Text":"Body","Version":"1.2.1"})"});
    NewsManager::PlayFabGetTitleNews();
    Step();
    window().Open();
    RunFor(0.5);
    NewsMessageUI& notice = *Messages()[0];
    EXPECT_TRUE(notice.iosStoreButton->activeSelf());
    EXPECT_FALSE(notice.androidStoreButton->activeSelf());
    EXPECT_EQ(notice.titleColor->color, engine::Color::FromBytes(243, 107, 46, 255));
    EXPECT_EQ(notice.notificationIconText->text, "!");
    // The notice has been in view for half a second, which would mark plain news as read. An
    // outdated notice stays unread so that it keeps calling for attention.
    EXPECT_FALSE(data().ReadMessages.count("v"));
    // The store address is a static setting, filled in here so that the click has something known
    // to open.
    NewsMessageUI::IOSStorePage = std::string("https://store.invalid/app");
    notice.IOSStoreButtonOnClick();
    EXPECT_EQ(platform().openedUrls, std::vector<std::string>{"https://store.invalid/app"});
}

} // namespace
} // namespace vellora
