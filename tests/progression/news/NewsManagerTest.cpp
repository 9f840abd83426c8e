/*
 * Checks how NewsManager turns the backend's raw title news into the item list and the unread
 * badge. Each fetch parses the JSON bodies, drops broken items one by one, compares version
 * notices with the installed version and composes their texts. Read marks are kept by id in the
 * save data, apart from the list, so they outlast a new fetch. The installed version, the platform
 * and the new-player flag feed into the result and must be set before the fetch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/GameServices.h"
#include "progression/news/NewsManager.h"
#include "services/PlayFabUserData.h"
#include "support/GameStateTest.h"
#include "support/ScriptedBackendClient.h"

namespace vellora {
namespace {

using Item = IBackendClient::TitleNewsItem;

Item News(const std::string& id, const std::string& body, const std::string& title = "Title") {
    return {id, engine::DateTime::FromCivil(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc), title, body};
}

class NewsManagerTest : public test::GameStateTest {
protected:
    // Version 1.2.0 is the baseline for the notices below. The new-player flag is cleared because
    // it would mark version notices as read on arrival.
    void SetUp() override {
        GameStateTest::SetUp();
        GameServices::Current().backend = backend;
        platform().mutableInfo().appVersion = "1.2.0";
        loader->NewPlayer = false;
    }
    // Replaces the backend's whole list. The items come by value, so a test may pass the backend's
    // own list back in. The Step lets the answer arrive.
    void Fetch(std::vector<Item> items) {
        backend->news = std::move(items);
        NewsManager::PlayFabGetTitleNews();
        Step();
    }
    // Needs an earlier fetch, as the list is dereferenced without a check.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const NewsManager::NewsItem& item : *NewsManager::NewsItems) ids.push_back(item.ServerID);
        return ids;
    }

    std::shared_ptr<test::ScriptedBackendClient> backend = std::make_shared<test::ScriptedBackendClient>();
};

// Each case is fetched together with a sound item behind it, so a broken body that stopped the
// whole parse would show up as a lost "b".
TEST_F(NewsManagerTest, ItemRulesSkipOnlyTheBrokenItems) {
    struct Case {
        const char* name;
        std::string body;
        bool devMode;
        bool listed;
    };
    // The presence of DEVTEST decides, not its value: 0 still hides the item outside dev mode. A
    // version needs at least two parts, and 99999999999 does not fit a 32-bit integer.
    const std::vector<Case> cases = {
        {"plain news", R"({"Type":"News","Text":"Hi"})", false, true},
        {"other type", R"({"Type":"Sale","Text":"Hi"})", false, true},
        {"empty body", "", false, false},
        {"no Type", R"({"Text":"Hi"})", false, false},
        {"no Text", R"({"Type":"News"})", false, false},
        {"empty type", R"({"Type":"","Text":"Hi"})", false, false},
        {"DEVTEST outside dev mode", R"({"Type":"News","Text":"Hi","DEVTEST":0})", false, false},
        {"DEVTEST in dev mode", R"({"Type":"News","Text":"Hi","DEVTEST":0})", true, true},
        {"NewVersion without Version", R"({"Type":"NewVersion","Text":"Hi"})", false, false},
        {"NewVersion with empty Version", R"({"Type":"NewVersion","Text":"Hi","Version":""})", false, false},
        {"NewVersion, one part", R"({"Type":"NewVersion","Text":"Hi","Version":"1"})", false, false},
        {"NewVersion, part too large", R"({"Type":"NewVersion","Text":"Hi","Version":"1.99999999999"})", false, false},
        {"array body", R"([{"Type":"News","Text":"Hi"}])", false, false},
        {"not JSON", "{nope", false, false},
    };
    for (const Case& c : cases) {
        // Set anew for each case because the flag is static; the last case leaves it off.
        PlayFabUserData::DevMode = c.devMode;
        Fetch({News("a", c.body), News("b", R"({"Type":"News","Text":"after"})")});
        const std::vector<std::string> expected =
            c.listed ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{"b"};
        EXPECT_EQ(Ids(), expected) << c.name;
    }
}

TEST_F(NewsManagerTest, OnlyTheFirstNewVersionCountsAndAnUnparsableInstalledVersionDropsIt) {
    // The first notice is kept although it equals the installed 1.2.0, and the second is dropped
    // although it is newer: order decides, not the version.
    Fetch({News("v1", R"({"Type":"NewVersion","Text":"a","Version":"1.2.0"})"),
           News("v2", R"({"Type":"NewVersion","Text":"b","Version":"1.3.0"})")});
    EXPECT_EQ(Ids(), std::vector<std::string>{"v1"});
    // With "dev" as the installed version there is nothing to compare against, so the notice is
    // dropped rather than shown as outdated.
    platform().mutableInfo().appVersion = "dev";
    Fetch({News("v1", R"({"Type":"NewVersion","Text":"a","Version":"1.2.0"})")});
    EXPECT_TRUE(NewsManager::NewsItems->empty());
}

TEST_F(NewsManagerTest, VersionsCompareByPartWithAnAbsentPartLower) {
    // Dereferences the parse result, so it may be given valid versions only.
    const auto v = [](const char* text) { return *NewsManager::ParseVersion(text); };
    EXPECT_LT(NewsManager::CompareVersions(v("1.2.0"), v("1.2.1")), 0);
    // An absent part ranks below 0, so "1.2" is older than "1.2.0" and not equal to it.
    EXPECT_LT(NewsManager::CompareVersions(v("1.2"), v("1.2.0")), 0);
    // Parts compare as numbers: 10 is above 9, where a text comparison would put "1.10" first.
    EXPECT_GT(NewsManager::CompareVersions(v("1.10"), v("1.9")), 0);
    EXPECT_EQ(NewsManager::CompareVersions(v("2.0.1.3"), v("2.0.1.3")), 0);
    // A version has two to four parts of plain digits; signs, letters and empty parts are refused.
    for (const char* bad : {"1", "1.2.3.4.5", "1..2", "1.-2", "1.2a", "", "+1.2"})
        EXPECT_FALSE(NewsManager::ParseVersion(bad)) << bad;
}

TEST_F(NewsManagerTest, NewVersionTextsAreComposed) {
    Fetch({News("v", R"({"Type":"NewVersion","Text":"Body","Version":"1.2.1"})")});
    // Refers into the current list, so it is used before the next fetch replaces the items.
    const NewsManager::NewsItem& outdated = NewsManager::NewsItems->front();
    EXPECT_FALSE(outdated.CanBeMarkedRead);
    EXPECT_EQ(outdated.TypeData, "1.2.1");
    EXPECT_EQ(outdated.Text, "To have the best experience, we highly recommend to download the new version from the "
                             "Apple App Store\n\nBody\n\n");

    platform().SetKind(engine::PlatformKind::Android);
    Fetch({News("v", R"({"Type":"NewVersion","Text":"Body","Version":"1.2.1"})")});
    EXPECT_NE(NewsManager::NewsItems->front().Text.find("Google Play Store\n\nBody\n\n"), std::string::npos);

    // The same version counts as up to date: the notice can be marked read, and its text has no
    // store hint and no trailing blank lines.
    Fetch({News("v", R"({"Type":"NewVersion","Text":"Body","Version":"1.2.0"})")});
    EXPECT_TRUE(NewsManager::NewsItems->front().CanBeMarkedRead);
    EXPECT_EQ(NewsManager::NewsItems->front().Text, "Great, you have the newest update!\n\nBody");
}

TEST_F(NewsManagerTest, OutsideMarkupKeepsColourTagsOnly) {
    // The tags go but the words between them stay, in the body as well as in the title.
    Fetch({News("n", R"({"Type":"News","Text":"<size=300>big</size> <color=red>red</color>"})", "<b>Hey</b>")});
    EXPECT_EQ(NewsManager::NewsItems->front().Text, "big <color=red>red</color>");
    EXPECT_EQ(NewsManager::NewsItems->front().Title, "Hey");
}

TEST_F(NewsManagerTest, BadgeCountsUnreadAndAnOutdatedNoticeWins) {
    // Before any fetch the badge is hidden and reads "0".
    EXPECT_EQ(NewsManager::GetMessageIconNumber(), std::make_pair(false, std::string("0")));
    Fetch({News("a", R"({"Type":"News","Text":"1"})"), News("b", R"({"Type":"News","Text":"2"})"),
           News("c", R"({"Type":"News","Text":"3"})")});
    // The number of items asked for, independent of the three that the backend holds.
    EXPECT_EQ(backend->newsCount, 5);
    EXPECT_EQ(NewsManager::GetMessageIconNumber(), std::make_pair(true, std::string("3")));
    NewsManager::MarkAsRead("b");
    EXPECT_EQ(NewsManager::GetMessageIconNumber(), std::make_pair(true, std::string("2")));
    EXPECT_TRUE(data().ReadMessages.count("b"));

    backend->news.push_back(News("v", R"({"Type":"NewVersion","Text":"x","Version":"9.0"})"));
    Fetch(backend->news);
    // Two plain messages, a and c, are still unread, yet the "!" takes the place of a count.
    EXPECT_EQ(NewsManager::GetMessageIconNumber(), std::make_pair(true, std::string("!")));
    NewsManager::MarkAsRead("a");
    NewsManager::MarkAsRead("c");
    // The manager accepts the mark even for an outdated notice, and the badge then clears.
    NewsManager::MarkAsRead("v");
    EXPECT_EQ(NewsManager::GetMessageIconNumber(), std::make_pair(false, std::string("0")));
}

TEST_F(NewsManagerTest, ANewPlayersNoticeIsReadAtOnce) {
    loader->NewPlayer = true;
    // Version 9.0 is far above the installed 1.2.0, so without the flag this notice would show
    // "!".
    Fetch({News("v", R"({"Type":"NewVersion","Text":"x","Version":"9.0"})")});
    EXPECT_TRUE(NewsManager::NewsItems->front().Read());
    EXPECT_EQ(NewsManager::GetMessageIconNumber(), std::make_pair(false, std::string("0")));
}

TEST_F(NewsManagerTest, AFailedFetchKeepsTheListAndRaisesNothing) {
    Fetch({News("a", R"({"Type":"News","Text":"1"})")});
    // Static because the handler is passed as a plain function pointer, which can't capture a
    // local. It is reset by hand since a static keeps its value when the test is repeated in one
    // process.
    static int raised;
    raised = 0;
    NewsManager::OnTitleNewsRefreshedEvent.Add(+[] { ++raised; });
    backend->Fail("GetTitleNews", test::ScriptedBackendClient::Http(500, 0));
    // The backend's list is now empty, so "a" can only come from the list kept before. The
    // scripted failure is used up by this call, and the next fetch empties the list and raises the
    // event once.
    Fetch({});
    EXPECT_EQ(Ids(), std::vector<std::string>{"a"});
    EXPECT_EQ(raised, 0);
    Fetch({});
    EXPECT_TRUE(NewsManager::NewsItems->empty());
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace vellora
