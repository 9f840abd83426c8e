#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/save/SaveFileStore.h"
#include "support/FileSizeLimit.h"

using vellora::SaveFileStore;
using vellora::engine::DateTime;
using vellora::engine::DateTimeKind;
namespace fs = std::filesystem;

namespace {

class SaveFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "vellora-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        dir_ = root_ / "UserData";
        file_ = dir_ / "PlayerData.dat";
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root_, dir_, file_;
};

} // namespace

TEST_F(SaveFileStoreTest, KeepsThePreviousFileAsBackup) {
    auto first = SaveFileStore::Write(file_, "one"); // also creates the directory
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(Slurp(file_), "one");
    EXPECT_FALSE(fs::exists(SaveFileStore::BackupPath(file_)));

    ASSERT_TRUE(SaveFileStore::Write(file_, "two").ok);
    ASSERT_TRUE(SaveFileStore::Write(file_, std::string("thr\0ee", 6)).ok);
    EXPECT_EQ(Slurp(file_), std::string("thr\0ee", 6));
    EXPECT_EQ(SaveFileStore::BackupPath(file_).filename(), "PlayerData.dat.bak");
    EXPECT_EQ(Slurp(SaveFileStore::BackupPath(file_)), "two");
    EXPECT_FALSE(fs::exists(SaveFileStore::TempPath(file_)));

    const auto read = SaveFileStore::Read(file_);
    ASSERT_EQ(read.status, SaveFileStore::ReadStatus::Ok);
    EXPECT_EQ(read.bytes, std::string("thr\0ee", 6));

    // A kill between the backup's two steps leaves its new name behind; the
    // old backup is still there, and the next save goes on over the leftover.
    const fs::path leftover = SaveFileStore::TempPath(SaveFileStore::BackupPath(file_));
    std::ofstream(leftover) << "half";
    ASSERT_TRUE(SaveFileStore::Write(file_, "four").ok);
    EXPECT_EQ(Slurp(SaveFileStore::BackupPath(file_)), std::string("thr\0ee", 6));
    EXPECT_FALSE(fs::exists(leftover));
    // Not known to be a good save: the backup stays as it is.
    ASSERT_TRUE(SaveFileStore::Write(file_, "five", false).ok);
    EXPECT_EQ(Slurp(SaveFileStore::BackupPath(file_)), std::string("thr\0ee", 6));
    EXPECT_EQ(Slurp(file_), "five");
}

TEST_F(SaveFileStoreTest, FailedWritesLeaveTheOldFile) {
    ASSERT_TRUE(SaveFileStore::Write(file_, "old").ok);
    ASSERT_TRUE(SaveFileStore::Write(file_, "good").ok);
    auto expectIntact = [&](const char* what) {
        EXPECT_EQ(Slurp(file_), "good") << what;
        EXPECT_EQ(Slurp(SaveFileStore::BackupPath(file_)), "old") << what;
    };

    // The device fills up halfway through the write.
    vellora::test::FileSizeLimit full(4096);
    auto r = SaveFileStore::Write(file_, std::string(100000, 'x'));
    full.Lift();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cannot write"), std::string::npos) << r.error;
    expectIntact("device full");
    EXPECT_FALSE(fs::exists(SaveFileStore::TempPath(file_)));

    // Without write permission on the directory (root ignores permissions).
    if (::geteuid() != 0) {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        r = SaveFileStore::Write(file_, "new");
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_FALSE(r.ok);
        expectIntact("read-only directory");
    }

    // The save directory cannot be created.
    std::ofstream(root_ / "blocker") << "x";
    r = SaveFileStore::Write(root_ / "blocker" / "UserData" / "PlayerData.dat", "new");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

// What is put at a temporary name is never opened, followed or filled: a
// FIFO once hung the save in open for good, a link made the backup point at
// itself, a directory failed every save of the run.
TEST_F(SaveFileStoreTest, ThingsAtTheTemporaryNamesNeitherHangNorRedirectNorStopASave) {
    const fs::path temp = SaveFileStore::TempPath(file_);
    const fs::path backupTemp = SaveFileStore::TempPath(SaveFileStore::BackupPath(file_));
    const fs::path elsewhere = root_ / "elsewhere";
    struct Case {
        const char* name;
        fs::path at;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"FIFO", temp, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to the backup", temp,
         [&](const fs::path& p) { fs::create_symlink(SaveFileStore::BackupPath(file_).filename(), p); }},
        {"link outside", temp, [&](const fs::path& p) { fs::create_symlink(elsewhere, p); }},
        {"directory", temp, [](const fs::path& p) { fs::create_directories(p / "busy"); }},
        {"FIFO at the backup's", backupTemp, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"directory at the backup's", backupTemp, [](const fs::path& p) { fs::create_directories(p / "busy"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        std::ofstream(elsewhere) << "not the game's";
        ASSERT_TRUE(SaveFileStore::Write(file_, "old").ok);
        ASSERT_TRUE(SaveFileStore::Write(file_, "good").ok);
        c.make(c.at);
        const auto r = SaveFileStore::Write(file_, "new");
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(Slurp(file_), "new");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
        EXPECT_EQ(Slurp(SaveFileStore::BackupPath(file_)), "good");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SaveFileStore::BackupPath(file_))));
        EXPECT_EQ(Slurp(elsewhere), "not the game's");
        // A directory is someone's: left as it is, with what it holds.
        if (std::string(c.name).find("directory") != std::string::npos) {
            EXPECT_TRUE(fs::exists(c.at / "busy"));
        }
    }
}

TEST_F(SaveFileStoreTest, ReadTellsMissingFromFailed) {
    EXPECT_EQ(SaveFileStore::Read(file_).status, SaveFileStore::ReadStatus::Missing);
    fs::create_directories(file_);
    const auto r = SaveFileStore::Read(file_);
    EXPECT_EQ(r.status, SaveFileStore::ReadStatus::Failed);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(SaveFileStoreTest, MovesAnUnreadableFileAside) {
    const DateTime now = DateTime::FromCivil(2024, 5, 2, 7, 15, 31, DateTimeKind::Utc, 2'390'000);
    ASSERT_TRUE(SaveFileStore::Write(file_, "broken 1").ok);
    auto moved = SaveFileStore::MoveAside(file_, now);
    ASSERT_TRUE(moved.movedTo) << moved.error;
    EXPECT_EQ(moved.movedTo->filename(), "PlayerData.dat.corrupt-20240502T071531Z");
    EXPECT_EQ(Slurp(*moved.movedTo), "broken 1");
    EXPECT_FALSE(fs::exists(file_));

    // A second one in the same second does not replace the first.
    ASSERT_TRUE(SaveFileStore::Write(file_, "broken 2").ok);
    moved = SaveFileStore::MoveAside(file_, now);
    ASSERT_TRUE(moved.movedTo) << moved.error;
    EXPECT_EQ(moved.movedTo->filename(), "PlayerData.dat.corrupt-20240502T071531Z-2");
    EXPECT_EQ(Slurp(dir_ / "PlayerData.dat.corrupt-20240502T071531Z"), "broken 1");

    moved = SaveFileStore::MoveAside(file_, now); // nothing left to move
    EXPECT_FALSE(moved.movedTo);
    EXPECT_FALSE(moved.error.empty());
}
