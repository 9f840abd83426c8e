/*
 * Tests the whole way of a save: from the game record to JSON text, into the desktop or phone
 * form, onto disk and back into a record. Most tests save through the fixture's loader or plant
 * raw bytes with Spit, then load through a fresh DataLoader or SaveFilePipeline::Load and compare
 * JSON texts or the load report. Broken, missing and half-written files have to end in the backup
 * or in defaults, and ExpectPlayable states what a damaged save may still load as. Each test works
 * in its own temporary directory, and those that loop over broken files or kills empty the save
 * directory between rounds.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/save/NrbfStream.h"
#include "core/save/SaveFilePipeline.h"
#include "core/save/SaveFileStore.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveRecordWriter.h"
#include "engine/Random.h"
#include "support/FileSizeLimit.h"
#include "support/GameDataFixture.h"
#include "support/LateGameRecord.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;
using Form = SaveFilePipeline::Form;
using Source = SaveFilePipeline::Source;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the parent directory because the fixture only names the save directory. Writing goes
// straight to the final name, with no temporary file or backup, so a test can plant any content
// there.
void Spit(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

// What any loaded record must satisfy for the game to run on it.
void ExpectPlayable(const GameDataModel& d) {
    // A failed ASSERT leaves only this helper, and the calling test carries on. It comes first
    // because the checks below rely on the worlds being there.
    ASSERT_EQ(d.Worlds.size(), 3u);
    EXPECT_TRUE(d.Worlds.contains(d.CurrentWorldID));
    for (const auto& [id, w] : d.Worlds) {
        EXPECT_EQ(w.ID, id);
        EXPECT_GE(w.Export.Level, 1);
        for (const auto& [o, c] : w.Carriers) EXPECT_GE(c.Level, 1);
        for (const auto& [o, f] : w.Factories) EXPECT_GE(f.Level, 1);
        for (const auto& [o, dock] : w.Docks)
            for (const auto& [s, ship] : dock.Deliveries) EXPECT_GE(ship.Level, 1);
        for (const auto& [o, m] : w.Monuments) {
            EXPECT_GE(m.CurrentStage, 0);
            EXPECT_LE(m.CurrentStage, m.MaxStage);
        }
    }
    // These comparisons also fail for NaN, since NaN >= 0 is false, so a damaged amount can't pass
    // as a number here or in the coin check below.
    EXPECT_GE(d.Statistics.AdRevenue, 0.0f);
    EXPECT_GE(d.Gems, 0);
    EXPECT_GE(d.Tokens, 0);
    EXPECT_GE(d.TokensEvent, 0);
    EXPECT_GE(d.Credibility, 0);
    for (const auto& [id, w] : d.Worlds) EXPECT_GE(w.Coins, 0.0);
}

class SaveFile : public testing::GameDataFixture {
protected:
    // mkdtemp replaces the X characters in the buffer itself, so the path is taken from tmpl after
    // the call. The save directory below it is left uncreated, which lets a test start with no
    // directory at all.
    SaveFile() {
        std::string tmpl = (fs::temp_directory_path() / "vellora-savefile-XXXXXX").string();
        EXPECT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        dir = root / "UserData";
        file = SaveFilePipeline::FilePath(dir);
    }
    ~SaveFile() override {
        // The error_code overload doesn't throw, which matters in a destructor, where an escaping
        // exception would end the process.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The record as loaded from bytes, on a fresh new-player record.
    GameDataModel FromText(std::string_view json) {
        // Loading merges into an existing record, so each call starts from new defaults, and two
        // calls with the same text can't affect each other.
        GameDataModel d = SaveGameManager::CreateDefaultGameData();
        EXPECT_TRUE(SaveGameManager::UpdateFromLoaded(json, d).ok);
        return d;
    }
    std::vector<fs::path> CorruptFiles() const {
        // The directory has to exist, because this iterator constructor throws otherwise. The
        // order of the entries is unspecified, so comparing the result with another list is only
        // sound for at most one file.
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(e.path());
        return found;
    }

    fs::path root, dir, file;
};

TEST_F(SaveFile, NewPlayerGoldenBytes) {
    const std::string golden = Slurp(fs::path(VELLORA_SOURCE_DIR) / "tests/core/data/NewPlayerSave.json");
    ASSERT_FALSE(golden.empty());
    const std::string json = SaveRecordWriter::ToJson(data());
    EXPECT_EQ(json, golden);

    // Phone form: the fixed header, the 7-bit length of 15329 bytes, the text, the end record.
    ASSERT_EQ(json.size(), 15329u);
    // The text starts at 24 because the length takes two bytes after the 22 fixed ones: 15329 is
    // 119 * 128 + 97, so the bytes are 0x80 | 97 = 0xE1 and 119 = 0x77. A change to the golden
    // file's size changes this prefix too.
    const std::string phone = *SaveFilePipeline::Encode(json, Form::Phone);
    EXPECT_EQ(phone.substr(0, 24), Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0xE1, 0x77}));
    EXPECT_EQ(phone.substr(24, json.size()), json);
    EXPECT_EQ(phone.back(), '\x0B');
    EXPECT_EQ(phone.size(), 24 + json.size() + 1);
    EXPECT_EQ(*SaveFilePipeline::Encode(json, Form::Desktop), json);
}

TEST_F(SaveFile, SaveLoadSaveGivesTheSameBytes) {
    // Coin amounts keep 15 digits in the file, so the first text is already
    // the fixed point; everything else reads back exactly.
    data() = testing::LateGameRecord();
    const std::string first = SaveRecordWriter::ToJson(data());
    GameDataModel loaded = FromText(first);
    EXPECT_EQ(SaveRecordWriter::ToJson(loaded), first);

    // A new record's untouched worlds come back unlocked from their first load
    // (they count as new); from then on the text is stable too.
    data() = SaveGameManager::CreateDefaultGameData();
    const std::string fresh = SaveRecordWriter::ToJson(data());
    const std::string once = SaveRecordWriter::ToJson(FromText(fresh));
    EXPECT_EQ(FromText(fresh).Worlds.at(2).Unlocked, true);
    EXPECT_EQ(SaveRecordWriter::ToJson(FromText(once)), once);
}

TEST_F(SaveFile, BothFormsThroughTheDisk) {
    data() = testing::LateGameRecord();
    for (Form form : {Form::Desktop, Form::Phone}) {
        // Moving the clock before each save gives each pass a new expected time, so a stamp left
        // from the pass before would fail the check below. The second pass also writes the phone
        // form over the desktop file.
        clock->AdvanceSeconds(60);
        ASSERT_TRUE(loader->SaveToDirectory(dir, form, false));
        EXPECT_FALSE(loader->CurrentlySaving);
        EXPECT_TRUE(data().Worlds.at(3).SaveTimeStamp.Identical(clock->UtcNow()));
        const std::string bytes = Slurp(file);
        EXPECT_EQ(bytes.front(), form == Form::Desktop ? '{' : '\0');

        // A separate loader shares no record with the one that saved, so equal texts show that the
        // values came through the file.
        DataLoader other;
        const auto report = other.LoadFromDirectory(dir, form);
        EXPECT_EQ(report.source, Source::File);
        EXPECT_FALSE(other.NewPlayer);
        EXPECT_EQ(report.skippedValues, 0);
        EXPECT_EQ(SaveRecordWriter::ToJson(other.gameData), SaveRecordWriter::ToJson(data()));
    }
    // While idle income waits to be collected the stamp keeps its time.
    const engine::DateTime stamp = data().Worlds.at(3).SaveTimeStamp;
    // Without this step the clock would still equal the stamp, and the check couldn't tell a kept
    // stamp from a renewed one.
    clock->AdvanceSeconds(60);
    ASSERT_TRUE(loader->SaveToDirectory(dir, Form::Desktop, true));
    EXPECT_TRUE(data().Worlds.at(3).SaveTimeStamp.Identical(stamp));
}

TEST_F(SaveFile, NoFileIsAFirstStart) {
    DataLoader other;
    // The save directory doesn't exist yet, and that counts as a first start rather than a
    // problem: the record holds defaults and the report doesn't claim a recovery.
    const auto report = other.LoadFromDirectory(dir, Form::Desktop);
    EXPECT_EQ(report.source, Source::NoFile);
    EXPECT_TRUE(report.FirstStart());
    EXPECT_TRUE(other.NewPlayer);
    EXPECT_FALSE(report.Recovered());
    EXPECT_EQ(SaveRecordWriter::ToJson(other.gameData), SaveRecordWriter::ToJson(data()));
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldFileAndTheNextOneRetries) {
    data().Gems = 1;
    ASSERT_TRUE(loader->SaveToDirectory(dir, Form::Desktop, false));
    const std::string good = Slurp(file);
    // The file cannot grow past a size limit, as on a full disk.
    test::FileSizeLimit full(1024);
    // The new value tells the two saves apart: the old bytes must survive the failure, and the
    // final load must give 2 from the retry. The limit of 1024 bytes is far below even a new
    // player's text of 15329 bytes, and it has to be lifted before the retry.
    data().Gems = 2;
    const bool saved = loader->SaveToDirectory(dir, Form::Desktop, false);
    full.Lift();
    EXPECT_FALSE(saved);
    EXPECT_FALSE(loader->CurrentlySaving);
    EXPECT_TRUE(loader->LastSaveFailed);
    EXPECT_EQ(Slurp(file), good);
    EXPECT_TRUE(loader->SaveToDirectory(dir, Form::Desktop, false));
    EXPECT_FALSE(loader->LastSaveFailed);
    EXPECT_EQ(SaveFilePipeline::Load(dir, Form::Desktop).data.Gems, 2);
}

TEST_F(SaveFile, BrokenFilesAreMovedAsideAndTheBackupOrDefaultsLoad) {
    const std::string json = SaveRecordWriter::ToJson(testing::LateGameRecord());
    const std::string phone = *SaveFilePipeline::Encode(json, Form::Phone);
    std::string flipped = json;
    flipped[json.find("\"Worlds\"")] ^= 0x04; // the key's quote becomes '&'
    std::string phoneFlipped = phone;
    phoneFlipped[9] ^= 0x01; // major version 1 -> 0
    // This stream is well formed and only its text has the wrong root, so the refusal has to come
    // from reading the JSON, not from the stream layer.
    std::string phoneArray = *NrbfStream::Wrap("[1,2]");
    std::string phoneNotText = phone;
    phoneNotText[17] = 0x0C; // a library record where the text should be
    // The fifth prefix byte still has its top bit set and a sixth follows, one more than a 32-bit
    // length can use. The next case has a valid five-byte prefix, 2147483647, but only two bytes
    // of text behind it.
    std::string hugePrefix = phone.substr(0, 22) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}) + json;
    std::string pastTheEnd = phone.substr(0, 22) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}) + "{}";

    const struct {
        const char* name;
        Form form;
        std::string bytes;
    } cases[] = {
        {"truncated", Form::Desktop, json.substr(0, json.size() / 2)},
        {"bit-flipped", Form::Desktop, flipped},
        {"empty", Form::Desktop, ""},
        {"wrong root", Form::Desktop, "[1,2,3]"},
        {"a phone file", Form::Desktop, phone},
        {"truncated", Form::Phone, phone.substr(0, phone.size() - 40)},
        {"bit-flipped", Form::Phone, phoneFlipped},
        {"empty", Form::Phone, ""},
        {"root not a text", Form::Phone, phoneNotText},
        {"wrong JSON root", Form::Phone, phoneArray},
        {"huge length prefix", Form::Phone, hugePrefix},
        {"length past the end", Form::Phone, pastTheEnd},
        {"a desktop file", Form::Phone, json},
    };
    GameDataModel backupRecord = SaveGameManager::CreateDefaultGameData();
    backupRecord.Gems = 777;
    for (const auto& c : cases) {
        for (bool withBackup : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (c.form == Form::Phone ? " (phone)" : " (desktop)") +
                         (withBackup ? " with backup" : ""));
            // A file moved aside in an earlier pass would stay in the directory and break the
            // check for exactly one such file. 13 cases, each without and with a backup, make 26
            // passes.
            fs::remove_all(dir);
            Spit(file, c.bytes);
            if (withBackup)
                Spit(SaveFileStore::BackupPath(file),
                     *SaveFilePipeline::Encode(SaveRecordWriter::ToJson(backupRecord), c.form));

            DataLoader other;
            const auto report = other.LoadFromDirectory(dir, c.form);
            ExpectPlayable(other.gameData);
            EXPECT_FALSE(report.FirstStart()); // device settings stay
            EXPECT_TRUE(report.Recovered());
            EXPECT_FALSE(report.problem.empty());
            EXPECT_FALSE(fs::exists(file));
            ASSERT_EQ(report.movedAside.size(), 1u);
            EXPECT_EQ(Slurp(report.movedAside[0]), c.bytes);
            EXPECT_EQ(CorruptFiles(), report.movedAside);
            EXPECT_EQ(report.source, withBackup ? Source::Backup : Source::Defaults);
            // 777 can only come from the backup, as the default is 0. With defaults the loader
            // reports a new player although the load isn't a first start: the two flags differ
            // once a broken file was found.
            EXPECT_EQ(other.gameData.Gems, withBackup ? 777 : 0);
            EXPECT_EQ(other.NewPlayer, !withBackup);

            // The next save puts a good file back in place.
            ASSERT_TRUE(other.SaveToDirectory(dir, c.form, false));
            EXPECT_EQ(SaveFilePipeline::Load(dir, c.form).report.source, Source::File);
        }
    }
}

TEST_F(SaveFile, AMissingSaveFallsBackToItsBackup) {
    data().Gems = 5;
    const fs::path backup = SaveFileStore::BackupPath(file);
    // Only the backup is planted, without a main file. That is not a new player, unlike a
    // directory with neither file.
    Spit(backup, SaveRecordWriter::ToJson(data()));
    auto loaded = SaveFilePipeline::Load(dir, Form::Desktop);
    EXPECT_EQ(loaded.report.source, Source::Backup);
    EXPECT_EQ(loaded.data.Gems, 5);
    EXPECT_FALSE(loaded.report.NewPlayer());

    // An unreadable backup alone: defaults, the backup kept aside, settings kept.
    Spit(backup, "{\"Gems\":");
    loaded = SaveFilePipeline::Load(dir, Form::Desktop);
    EXPECT_EQ(loaded.report.source, Source::Defaults);
    // The record is the same as on a first start, but the broken backup shows that the game ran
    // here before, so the report must keep the two apart.
    EXPECT_FALSE(loaded.report.FirstStart());
    EXPECT_EQ(loaded.data.Gems, 0);
    EXPECT_EQ(loaded.report.movedAside.size(), 1u);
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(SaveFile, KilledMidSaveTheFileAlwaysLoads) {
    engine::Random rng(20240502);
    for (int round = 0; round < 16; ++round) {
        const Form form = round % 2 == 0 ? Form::Desktop : Form::Phone;
        fs::remove_all(dir);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The child saves in an endless loop and sends one byte through the pipe after each
        // finished save. The parent waits for two or three of them and then kills the child during
        // later work, so the number of saves known to be complete is a lower bound for what must
        // be on disk.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            data() = testing::LateGameRecord(static_cast<uint64_t>(round));
            for (int i = 0;; ++i) {
                data().Gems = i;
                // _exit skips the exit handlers and stream buffers copied from the parent, so a
                // failing child doesn't run the test program's own cleanup or print its output
                // twice.
                if (!SaveFilePipeline::Save(data(), dir, form, false).ok) ::_exit(1);
                const char done = 1;
                if (::write(ready[1], &done, 1) != 1) ::_exit(1);
            }
        }
        ::close(ready[1]);
        // The parent has closed its copy of the write end, so if the child exits early, read
        // returns 0 and the assert fails instead of waiting for good.
        const int saves = 2 + static_cast<int>(rng.NextBelow(2));
        for (int k = 0; k < saves; ++k) {
            char done = 0;
            ASSERT_EQ(::read(ready[0], &done, 1), 1);
        }
        // A seeded spin puts the kill at a different point of the save under
        // way; about half of them land while the file is being written.
        volatile uint32_t spin = 0;
        // The volatile counter keeps the compiler from dropping the loop. The bound is drawn once,
        // in the initialiser, so each round takes one value for its delay.
        for (uint32_t n = rng.NextBelow(3'000'000); n > 0; --n) spin = spin + 1;
        ::kill(child, SIGKILL);
        // Waiting for the child also makes sure that it is gone before the load, so nothing writes
        // to the directory while it is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);

        const auto loaded = SaveFilePipeline::Load(dir, form);
        EXPECT_EQ(loaded.report.source, Source::File) << "round " << round << ": " << loaded.report.problem;
        EXPECT_TRUE(loaded.report.movedAside.empty());
        // Gems counts from 0, so after 3 reported saves the file holds at least 2. It may hold
        // more, because the child went on saving until the kill arrived.
        EXPECT_GE(loaded.data.Gems, saves - 1) << "round " << round;
        EXPECT_EQ(loaded.data.Tokens, 56789);
        // After two saves there is always a backup, whatever step the kill interrupted.
        GameDataModel previous = SaveGameManager::CreateDefaultGameData();
        std::string reason;
        int skipped = 0;
        // The load above took the main file and so says nothing about the backup. It is read and
        // merged on its own here, to show that it is a complete save and not merely present.
        const auto backup = SaveFileStore::Read(SaveFileStore::BackupPath(SaveFilePipeline::FilePath(dir)));
        ASSERT_EQ(backup.status, SaveFileStore::ReadStatus::Ok) << "round " << round;
        EXPECT_TRUE(SaveFilePipeline::MergeFile(backup.bytes, form, previous, reason, skipped)) << reason;
    }
}

TEST_F(SaveFile, OnlyAGoodSaveReplacesTheBackup) {
    data().Gems = 777;
    const fs::path backup = SaveFileStore::BackupPath(file);
    const std::string good = SaveRecordWriter::ToJson(data());
    Spit(backup, good);
    // The save is missing: the backup loads, and the first save leaves it.
    DataLoader other;
    // The loader remembers where its record came from, so the same object has to do the load and
    // both saves. After a load from the backup, the first save must not touch the one good copy.
    EXPECT_EQ(other.LoadFromDirectory(dir, Form::Desktop).source, Source::Backup);
    other.gameData.Gems = 5;
    ASSERT_TRUE(other.SaveToDirectory(dir, Form::Desktop, false));
    EXPECT_EQ(Slurp(backup), good);
    // What this owner wrote is a good save: the next one keeps it.
    const std::string written = Slurp(file);
    // Now the main file is this loader's own save, so it moves into the backup and replaces the
    // record with 777 gems.
    ASSERT_TRUE(other.SaveToDirectory(dir, Form::Desktop, false));
    EXPECT_EQ(Slurp(backup), written);
}

// Byte damage of a real save in both forms, and values of the wrong kind put
// anywhere in its tree: every result loads into a playable record.
TEST_F(SaveFile, MutatedSavesAlwaysLoad) {
    using Json = SaveJsonReader::Json;
    const std::string json = SaveRecordWriter::ToJson(testing::LateGameRecord());
    engine::Random rng(99);
    for (Form form : {Form::Desktop, Form::Phone}) {
        const std::string bytes = *SaveFilePipeline::Encode(json, form);
        for (int n = 0; n < 120; ++n) {
            std::string m = bytes;
            // One to four edits build on each other: flip one bit, cut the tail, insert a run of
            // up to 8 equal bytes, or erase up to 63. A cut at 0 leaves nothing, and the loop then
            // stops, as there is no position left to draw.
            for (int k = 1 + static_cast<int>(rng.NextBelow(4)); k > 0 && !m.empty(); --k) {
                const size_t at = rng.NextBelow(static_cast<uint32_t>(m.size()));
                switch (rng.NextBelow(4)) {
                case 0: m[at] = static_cast<char>(m[at] ^ (1 << rng.NextBelow(8))); break;
                case 1: m.resize(at); break;
                case 2: m.insert(at, std::string(1 + rng.NextBelow(8), static_cast<char>(rng.NextBelow(256)))); break;
                default: m.erase(at, rng.NextBelow(64)); break;
                }
            }
            GameDataModel d = SaveGameManager::CreateDefaultGameData();
            std::string reason;
            int skipped = 0;
            // The result is ignored on purpose: a refusal is as good as a merge here, as long as
            // the record is playable after either.
            SaveFilePipeline::MergeFile(m, form, d, reason, skipped);
            ExpectPlayable(d);
        }
    }

    // Besides wrong types, these hold values at the edge of what a field can take: 2147483648 is
    // one more than a signed 32-bit integer holds, 1e300 is beyond a float, and some numbers are
    // written as strings.
    const Json replacements[] = {nullptr,
                                 true,
                                 -1,
                                 2147483648LL,
                                 1e300,
                                 "x",
                                 "",
                                 Json::array(),
                                 Json::object(),
                                 Json::array({1, "a"}),
                                 Json{{"1", Json::object()}},
                                 -0.5,
                                 "-7",
                                 "1E-05"};
    const Json tree = *SaveJsonReader::Parse(json).value;
    for (int n = 0; n < 100; ++n) {
        Json mutated = tree;
        for (int k = 1 + static_cast<int>(rng.NextBelow(6)); k > 0; --k) {
            // The nodes are collected anew for each replacement, because overwriting one destroys
            // its children and would leave pointers to them dangling. The root is in the list too,
            // so a whole save can turn into a single value such as null.
            std::vector<Json*> nodes;
            std::vector<Json*> open{&mutated};
            while (!open.empty()) {
                Json* node = open.back();
                open.pop_back();
                nodes.push_back(node);
                if (node->is_structured())
                    for (Json& child : *node) open.push_back(&child);
            }
            *nodes[rng.NextBelow(static_cast<uint32_t>(nodes.size()))] =
                replacements[rng.NextBelow(static_cast<uint32_t>(std::size(replacements)))];
        }
        GameDataModel d = SaveGameManager::CreateDefaultGameData();
        // The dumped text is valid JSON each time, so this part tests how values are read, where
        // the byte damage above mostly tests the parser and the stream.
        SaveGameManager::UpdateFromLoaded(mutated.dump(), d);
        ExpectPlayable(d);
    }
}

} // namespace
} // namespace vellora
