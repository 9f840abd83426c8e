/*
 * Checks the key-value settings store in memory and on disk: typed values with defaults, and a
 * file that changes only on Flush. The file tests usually flush one store and open another on the
 * same path, so what they read back has passed through the file. Several of them delete the file
 * first and use its reappearance as the sign that a flush wrote something. The rest feed the store
 * damaged lines, a path it cannot write, and obstacles at its temporary name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "engine/platform/FileKeyValueStore.h"
#include "engine/platform/KeyValueStore.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {
class KeyValueStoreTest : public vellora::test::EngineTest {
public:
    std::string Path() const { return dataDir() + "/settings.txt"; }
    std::string Read() const {
        std::ifstream in(Path());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
} // namespace

TEST_F(KeyValueStoreTest, KindsAndDefaults) {
    KeyValueStore& s = KeyValueStore::Current(); // the fixture's memory store
    EXPECT_EQ(&s, &store());
    EXPECT_FALSE(s.HasKey("SoundDisabled"));
    EXPECT_EQ(s.GetInt("SoundDisabled"), 0);
    EXPECT_EQ(s.GetInt("SoundDisabled", 5), 5);
    s.SetInt("SoundDisabled", 2);
    s.SetString("PlayFabID", "ABC");
    EXPECT_EQ(s.GetInt("SoundDisabled"), 2);
    EXPECT_EQ(s.GetString("PlayFabID"), "ABC");
    EXPECT_EQ(s.GetInt("PlayFabID", -1), -1); // the other kind reads as the default
    EXPECT_EQ(s.GetString("SoundDisabled", "x"), "x");
    s.DeleteKey("PlayFabID");
    EXPECT_FALSE(s.HasKey("PlayFabID"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("SoundDisabled"));
}

TEST_F(KeyValueStoreTest, FileStoreWritesAtomicallyAndReloads) {
    {
        FileKeyValueStore s(Path());
        EXPECT_FALSE(s.HasKey("a"));
        s.SetInt("a", -42);
        // Tabs separate the fields and newlines end the entries in the file, so these characters,
        // and the backslash that escapes them, must survive the round trip.
        s.SetString("odd key\twith\\tab", "line one\nline two\\");
        // An empty string is a stored value and not an absent key, which HasKey confirms after the
        // reload.
        s.SetString("empty", "");
        EXPECT_FALSE(std::filesystem::exists(Path())); // nothing written before a flush
        ASSERT_TRUE(s.Flush());
        EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
    }
    FileKeyValueStore again(Path());
    EXPECT_EQ(again.GetInt("a"), -42);
    EXPECT_EQ(again.GetString("odd key\twith\\tab"), "line one\nline two\\");
    EXPECT_TRUE(again.HasKey("empty"));
    // An unchanged store leaves the file alone, and so does storing the
    // values it already has; a changed value, a new key or a deletion is written.
    std::filesystem::remove(Path());
    ASSERT_TRUE(again.Flush());
    again.SetInt("a", -42);
    again.SetString("empty", "");
    ASSERT_TRUE(again.Flush());
    EXPECT_FALSE(std::filesystem::exists(Path()));
    // The changes build on one another, so their order matters: "new" must be set before it can be
    // deleted, and "a" must hold the number 7 before the text "7" tests a change of kind alone.
    const std::function<void()> changes[] = {
        [&] { again.SetInt("a", 7); },   [&] { again.SetString("empty", "now set"); },
        [&] { again.SetInt("new", 0); }, [&] { again.SetString("a", "7"); }, // the same text, another kind
        [&] { again.DeleteKey("new"); }, [&] { again.DeleteAll(); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        std::filesystem::remove(Path());
        changes[i]();
        ASSERT_TRUE(again.Flush());
        EXPECT_TRUE(std::filesystem::exists(Path()));
    }
    std::filesystem::remove(Path());
    // The store is empty by now, so neither deletion changes anything and the flush must leave the
    // file missing.
    again.DeleteKey("gone");
    again.DeleteAll();
    ASSERT_TRUE(again.Flush());
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(KeyValueStoreTest, BrokenLinesAreSkippedWithAWarning) {
    {
        std::ofstream out(Path());
        // Three lines are broken: one has no fields, one has a number that starts with a letter,
        // and one has the unknown escape \q. Each costs only its own entry, so the good lines
        // before and after them still load.
        out << "vellora-settings 1\ni\tgood\t3\ngarbage\ni\tbad\tx1\ns\tname\tok\\q\ns\ttext\tfine\n";
    }
    FileKeyValueStore s(Path());
    EXPECT_EQ(s.GetInt("good"), 3);
    EXPECT_EQ(s.GetString("text"), "fine");
    EXPECT_FALSE(s.HasKey("bad"));
    EXPECT_FALSE(s.HasKey("name"));
    EXPECT_EQ(logs().Count("unreadable line", LogLevel::Warning), 3);
}

TEST_F(KeyValueStoreTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    {
        FileKeyValueStore s(Path());
        s.SetInt("v", 1);
        ASSERT_TRUE(s.Flush());
    }
    // The parent directory does not exist and Flush does not create it, so the write fails with
    // one logged error.
    FileKeyValueStore s(dataDir() + "/missing-dir/settings.txt");
    s.SetInt("v", 2);
    EXPECT_FALSE(s.Flush());
    EXPECT_EQ(logs().Count("Could not write the settings file", LogLevel::Error), 1);
    EXPECT_EQ(FileKeyValueStore(Path()).GetInt("v"), 1);
}

// A FIFO, a link or a directory at the temporary name neither hangs the write
// in open nor redirects or stops it.
TEST_F(KeyValueStoreTest, ThingsAtTheTemporaryNameDoNotHangOrRedirectTheWrite) {
    const std::string temp = Path() + ".tmp";
    const std::string elsewhere = dataDir() + "/elsewhere";
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); }},
        {"link", [&] { std::filesystem::create_symlink(elsewhere, temp); }},
        {"directory", [&] { std::filesystem::create_directories(temp + "/busy"); }},
    };
    int value = 0;
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Clears what the previous case may have left. For a link this removes the link itself and
        // not the file it points to.
        std::filesystem::remove_all(temp);
        std::ofstream(elsewhere) << "not the game's";
        make();
        FileKeyValueStore s(Path());
        // The value rises with each case, so reading it back proves that this case's flush reached
        // the file and not an earlier one.
        s.SetInt("v", ++value);
        EXPECT_TRUE(s.Flush());
        EXPECT_EQ(FileKeyValueStore(Path()).GetInt("v"), value);
        // symlink_status does not follow links, so a link moved into the place of the settings
        // file would fail here.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Path())));
        std::ifstream in(elsewhere);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
    }
}
