/*
 * Checks that FileAttribution keeps one install id in a file across instances and sends its events
 * on to the analytics service. The id exists only after Start, which reads the file or makes a new
 * id when there is none it can use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "services/analytics/RecordingAnalytics.h"
#include "services/attribution/FileAttribution.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

class FileAttributionTest : public test::EngineTest {};

TEST_F(FileAttributionTest, TheInstallIdIsMadeOnceAndEventsGoBesideTheAnalytics) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    FileAttribution first(dataDir(), analytics);
    EXPECT_EQ(first.InstallId(), "") << "no id before the start";
    first.Start();
    const std::string id = first.InstallId();
    ASSERT_EQ(id.size(), 12u);
    FileAttribution later(dataDir(), analytics);
    later.Start();
    EXPECT_EQ(later.InstallId(), id);

    // A broken file gets a new id rather than its text.
    std::ofstream(std::filesystem::path(dataDir()) / FileAttribution::IdFileName) << "<script>\n";
    FileAttribution broken(dataDir(), analytics);
    broken.Start();
    EXPECT_EQ(broken.InstallId().size(), 12u);
    EXPECT_NE(broken.InstallId(), "<script>");

    first.SendEvent("tutorial", {{"step", "1"}, {"step_name", "world1_unlocked"}});
    // Three starts came before this, so a count of one shows that Start itself records no event.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].dump(),
              R"({"kind":"attribution","name":"tutorial","parameters":{"step":"1","step_name":"world1_unlocked"}})");
}

} // namespace
} // namespace vellora
