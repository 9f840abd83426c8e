/*
 * Runs the desktop notification layer against a schedule file in a temp directory of the test's
 * own. Layers made by the fixture share that directory and report into two lists, what was shown
 * and what was closed, so a second layer stands for the next run of the program reading the first
 * one's file. Time is passed in through Update, counted from a fixed date, so nothing here waits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/notifications/DesktopLocalNotifications.h"

namespace vellora {
namespace {

using engine::DateTime;

class DesktopLocalNotificationsTest : public ::testing::Test {
protected:
    // The test's name keeps the two tests apart. The directory is removed first because a file
    // left by an aborted run would be loaded as the schedule.
    void SetUp() override {
        dir = (std::filesystem::temp_directory_path() /
               ("vellora-notifications-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    DesktopLocalNotifications Layer() {
        // The callbacks hold this fixture's address, so a layer must not outlive the test. The
        // show callback answers true, as for a notification that was displayed.
        return DesktopLocalNotifications(
            dir,
            [this](int id, const std::string& title, const std::string&) {
                shown.push_back(std::to_string(id) + " " + title);
                return true;
            },
            [this](int id) { closed.push_back(id); });
    }
    static DateTime T0() { return DateTime::FromCivil(2025, 3, 1, 12, 0, 0); }
    static ILocalNotifications::Notification Box(double inSeconds) {
        return {1001, "Free Box ready!", "There is a free box waiting for you 🎁📦", T0().AddSeconds(inSeconds),
                1,    "velloramain"};
    }

    std::string dir;
    std::vector<std::string> shown;
    std::vector<int> closed;
};

TEST_F(DesktopLocalNotificationsTest, TheScheduleIsKeptInItsFileAndShownWhenDue) {
    {
        DesktopLocalNotifications layer = Layer();
        layer.Send(Box(45.0));
        layer.Send({9901, "Keep growing!", "You got a lot of cash left to invest 🤑🏝", T0().AddDays(1), 2,
                    "velloramain"});
        // Cancelling an id that was not scheduled changes nothing: the file still holds two
        // entries.
        layer.Cancel(4000011);
    }
    std::ifstream in(dir + "/notifications.json");
    const nlohmann::json file = nlohmann::json::parse(in);
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[0]["id"], 1001);
    EXPECT_EQ(file[0]["text"], "There is a free box waiting for you 🎁📦");

    // A new process reads the schedule back.
    DesktopLocalNotifications layer = Layer();
    ASSERT_EQ(layer.Schedule().size(), 2u);
    // The due time itself counts as due: nothing at 44 s, shown at 45 s, and not shown again at 46
    // s.
    layer.Update(T0().AddSeconds(44.0));
    EXPECT_TRUE(shown.empty());
    layer.Update(T0().AddSeconds(45.0));
    layer.Update(T0().AddSeconds(46.0));
    EXPECT_EQ(shown, std::vector<std::string>{"1001 Free Box ready!"});

    // Removing the shown ones closes them; the scheduled one stays.
    layer.RemoveShown();
    EXPECT_EQ(closed, std::vector<int>{1001});
    ASSERT_EQ(layer.Schedule().size(), 1u);
    EXPECT_EQ(layer.Schedule().begin()->first, 9901);
    EXPECT_EQ(layer.LastIntent(), std::nullopt);
    layer.Cancel(9901);
    // This layer is built while the previous one is still alive, so the cancel must be in the file
    // already and cannot wait for a destructor.
    EXPECT_TRUE(Layer().Schedule().empty());
}

TEST_F(DesktopLocalNotificationsTest, WithoutAServiceOrWithABrokenFileNothingFails) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/notifications.json") << "{ broken";
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied into a string because the pointer from getenv need not stay valid once the variable
    // is removed.
    const std::optional<std::string> saved = bus ? std::optional<std::string>(bus) : std::nullopt;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        DesktopLocalNotifications layer(dir);
        EXPECT_TRUE(layer.Schedule().empty());
        layer.Send(Box(10.0));
        layer.Update(T0().AddSeconds(20.0));
        // With no bus to reach, the entry still counts as shown once its time has passed, so
        // RemoveShown can drop it.
        EXPECT_TRUE(layer.Schedule().at(1001).shown);
        layer.RemoveShown();
        EXPECT_TRUE(layer.Schedule().empty());
    }
    if (saved) ::setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
}

} // namespace
} // namespace vellora
