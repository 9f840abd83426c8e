#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "core/save/SaveFileStore.h"
#include "core/save/SaveWriter.h"

namespace vellora {
namespace {
namespace fs = std::filesystem;

class SaveWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "vellora-writer-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        file_ = root_ / "UserData" / "PlayerData.dat";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Large enough that writes overlap the submissions; its number is at
    // both ends, so a torn file shows.
    static std::string Snapshot(int n) {
        const std::string tag = std::to_string(n);
        return tag + ":" + std::string(200000 + n, 'x') + ":" + tag;
    }
    // The snapshot's number, or -1 when the text is not a whole snapshot.
    static int NumberOf(const std::string& text) {
        const size_t colon = text.find(':');
        if (colon == std::string::npos || colon == 0) return -1;
        const int n = std::atoi(text.substr(0, colon).c_str());
        return text == Snapshot(n) ? n : -1;
    }

    fs::path root_, file_;
};

TEST_F(SaveWriterTest, WritesTheLatestSnapshotAndReportsEachWrite) {
    SaveWriter writer;
    EXPECT_FALSE(writer.Wait()); // nothing written yet
    for (int n = 1; n <= 20; ++n) writer.Submit(file_, Snapshot(n));
    const auto last = writer.Wait();
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->ok) << last->error;
    EXPECT_EQ(last->id, 20u);
    EXPECT_EQ(NumberOf(Slurp(file_)), 20);
    // Replaced snapshots are never written, and writes land in order.
    const auto results = writer.TakeResults();
    ASSERT_FALSE(results.empty());
    for (size_t i = 1; i < results.size(); ++i) EXPECT_LT(results[i - 1].id, results[i].id);
    EXPECT_EQ(results.back().id, 20u);
    EXPECT_TRUE(writer.TakeResults().empty());
    // The first write had no trusted file to keep; from then on each one keeps its predecessor.
    writer.Submit(file_, Snapshot(21));
    writer.Wait();
    EXPECT_EQ(NumberOf(Slurp(SaveFileStore::BackupPath(file_))), 20);

    // The destructor still writes what waits.
    {
        SaveWriter closing;
        closing.Submit(file_, Snapshot(22));
    }
    EXPECT_EQ(NumberOf(Slurp(file_)), 22);
}

// A kill at any point leaves a whole save no older than the last write
// reported done, and a whole backup.
TEST_F(SaveWriterTest, AKillDuringAStreamOfSavesLosesAtMostTheWaitingSnapshot) {
    for (const int killAt : {1, 2, 3, 8, 40, 150}) {
        SCOPED_TRACE("killed after snapshot " + std::to_string(killAt));
        std::error_code ec;
        fs::remove_all(file_.parent_path(), ec);
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            SaveWriter writer;
            for (int n = 1;; ++n) {
                writer.Submit(file_, Snapshot(n));
                for (const SaveWriter::Result& r : writer.TakeResults()) {
                    const int id = r.ok ? static_cast<int>(r.id) : -1;
                    if (::write(done[1], &id, sizeof id) != sizeof id) ::_exit(3);
                }
                if (n == killAt) ::raise(SIGKILL);
            }
        }
        ::close(done[1]);
        int lastDone = 0, id = 0;
        while (::read(done[0], &id, sizeof id) == sizeof id) {
            ASSERT_GT(id, lastDone) << "a failed or reordered write";
            lastDone = id;
        }
        ::close(done[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        if (!fs::exists(file_)) {
            EXPECT_EQ(lastDone, 0);
            continue;
        }
        const int onDisk = NumberOf(Slurp(file_));
        EXPECT_GE(onDisk, std::max(lastDone, 1));
        EXPECT_LE(onDisk, killAt);
        if (fs::exists(SaveFileStore::BackupPath(file_))) {
            const int backup = NumberOf(Slurp(SaveFileStore::BackupPath(file_)));
            EXPECT_GE(backup, 1);
            EXPECT_LE(backup, onDisk); // equal: killed between keeping the backup and the rename
        }
    }
}

} // namespace
} // namespace vellora
