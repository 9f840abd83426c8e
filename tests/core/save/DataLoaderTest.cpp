/*
 * Checks the life of the save file: loading, saving on demand, autosaving, recovering from broken
 * files and reporting failures. The first fixture drives a DataLoader on its own in a temporary
 * game, while BrokenSaveBoot starts the whole game on prepared files. Save writes before it
 * returns, whereas Autosave hands the record to a writer behind the frames, so tests call
 * WaitForWrites before they look at the disk. Load sorts what it finds into no file, a good file,
 * a broken one that is put aside, and one that cannot be opened and must stay untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/save/SaveFileStore.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveRecordWriter.h"
#include "engine/platform/KeyValueStore.h"
#include "core/boot/GameServices.h"
#include "services/NotificationManager.h"
#include "services/notifications/RecordingLocalNotifications.h"
#include "ui/PopUpInfoBarManager.h"
#include "support/BootedGameTest.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"

namespace vellora {
namespace {

class DataLoaderTest : public test::EngineTest {
protected:
    // Adds the component but loads nothing; a test prepares the files and settings it needs and
    // then calls Load itself.
    DataLoader* Owner() {
        auto* go = Create("DataLoader");
        return go->AddComponent<DataLoader>();
    }
    std::filesystem::path SaveFile() const { return std::filesystem::path(dataDir()) / "UserData" / "PlayerData.dat"; }
    // Reads the raw bytes. A missing file gives an empty string, so compare with a known content
    // or check first that the file exists.
    std::string ReadSave() const {
        std::ifstream in(SaveFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(DataLoaderTest, FirstStartWipesSettingsAndLaterStartsLoadTheFile) {
    store().SetInt("SoundDisabled", 1);
    DataLoader* owner = Owner();
    owner->Load();
    EXPECT_TRUE(owner->NewPlayer);
    EXPECT_FALSE(store().HasKey("SoundDisabled"));
    // Loading alone does not create the file; that is left to the first save.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    owner->gameData.Gems = 42;
    owner->Save();
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(ReadSave().front(), '{');

    store().SetInt("SoundDisabled", 1);
    // Overwritten in memory, so the 42 expected below can come only from the file.
    owner->gameData.Gems = 0;
    owner->Load();
    EXPECT_FALSE(owner->NewPlayer);
    EXPECT_EQ(owner->gameData.Gems, 42);
    EXPECT_TRUE(store().HasKey("SoundDisabled")); // only a first start wipes them
    EXPECT_TRUE(owner->LoadProblem.empty());
}

TEST_F(DataLoaderTest, AnUnreadableFileIsPutAsideAndTheGameStillLoads) {
    std::filesystem::create_directories(SaveFile().parent_path());
    // Cut off after the colon, so it cannot be parsed as JSON.
    std::ofstream(SaveFile()) << "{\"Gems\":";
    store().SetInt("MusicDisabled", 1);
    DataLoader* owner = Owner();
    owner->Load();
    EXPECT_FALSE(owner->LoadProblem.empty());
    EXPECT_EQ(owner->gameData.CurrentWorldID, 1);
    // A broken file still shows that the game was played before, so the settings are kept, unlike
    // on a first start.
    EXPECT_TRUE(store().HasKey("MusicDisabled"));
    int corrupt = 0;
    for (const auto& e : std::filesystem::directory_iterator(SaveFile().parent_path()))
        corrupt += e.path().filename().string().rfind("PlayerData.dat.corrupt-", 0) == 0;
    EXPECT_EQ(corrupt, 1);
}

TEST_F(DataLoaderTest, SavesWhileIdleIncomeWaitsKeepTheWorldsSaveTime) {
    DataLoader* owner = Owner();
    owner->Load();
    const auto before = GameData::SaveTimeStamp();
    clock().AdvanceSeconds(600);
    // A static flag that outlives this loader, so it has to be reset. The check before the reset
    // is an EXPECT, which lets the test go on to that line even when it fails.
    IdleCashManager::IdleCashInProgress = true;
    owner->Save();
    // Ten minutes have passed on the clock, yet the stamp must not move while the flag is set;
    // otherwise the time away would be lost to the waiting income.
    EXPECT_TRUE(GameData::SaveTimeStamp().Identical(before));
    IdleCashManager::IdleCashInProgress = false;
    owner->Save();
    EXPECT_EQ(GameData::SaveTimeStamp(), clock().UtcNow());
}

// The autosaves are written behind the frames; the quit waits for the
// writer, so the file holds the very last frame.
TEST_F(DataLoaderTest, TheQuitSaveHoldsTheLastFrame) {
    DataLoader* owner = Owner();
    owner->Load();
    owner->StartSaveInvocation();
    int gems = 0;
    // Runs 40 * 64 = 2560 frames and raises the gems in each. Autosaves come at 15, 25 and 35 s,
    // the last at about 2240 gems, so only the save made at the quit can hold 2560.
    for (double t = 0; t < 40; t += 1.0 / 64) {
        owner->gameData.Gems = ++gems;
        Step();
    }
    ShutdownEngine();
    const auto parsed = SaveJsonReader::Parse(ReadSave());
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.value->at("Gems").get<int>(), gems);
}

// A full disk: the autosave's failure is logged, the previous file stays,
// and the next save tries again.
TEST_F(DataLoaderTest, AFullDiskKeepsThePreviousFileAndTheNextSaveRetries) {
    DataLoader* owner = Owner();
    owner->Load();
    owner->gameData.Gems = 1;
    owner->Save();
    const std::string good = ReadSave();

    // Caps files at 1024 bytes. The record is longer than that, so the write fails partway as it
    // would on a full disk.
    test::FileSizeLimit full(1024);
    owner->gameData.Gems = 2;
    owner->Autosave();
    // The result is kept and the limit lifted first, so that the checks run without it.
    const bool written = owner->WaitForWrites();
    full.Lift();
    EXPECT_FALSE(written);
    // Byte for byte the old save: a failed write must not leave a shortened file in its place.
    EXPECT_EQ(ReadSave(), good);
    EXPECT_TRUE(logs().Contains("Saving PlayerData failed, the previous save is kept"));

    owner->Autosave();
    EXPECT_TRUE(owner->WaitForWrites());
    EXPECT_NE(ReadSave(), good);
}

// A save that is there but may not be opened is not corrupt: nothing is
// moved aside or written over in that run, and the player hears why.
TEST_F(DataLoaderTest, ASaveThatCannotBeOpenedIsLeftAloneAndNeverOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
    namespace fs = std::filesystem;
    for (const bool lockedBackup : {false, true}) {
        SCOPED_TRACE(lockedBackup ? "the backup locked, no save" : "the save locked");
        fs::remove_all(SaveFile().parent_path());
        {
            // A separate loader in its own scope, gone before the one under test starts. It saves
            // twice with different gems so that both a save file and a backup exist.
            DataLoader writer;
            writer.Load();
            writer.gameData.Gems = 42;
            writer.Save();
            writer.gameData.Gems = 43;
            writer.Save();
        }
        const fs::path locked = lockedBackup ? SaveFileStore::BackupPath(SaveFile()) : SaveFile();
        if (lockedBackup) fs::remove(SaveFile());
        // Read before the permissions are taken away, since afterwards this test could not open
        // the file either.
        const std::string before = [&] {
            std::ifstream in(locked, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        // The file still exists but cannot be opened, which the loader has to tell apart both from
        // a missing save and from an unreadable one.
        fs::permissions(locked, fs::perms::none);

        DataLoader owner;
        owner.Load();
        EXPECT_NE(owner.LoadProblem.find("cannot be opened"), std::string::npos) << owner.LoadProblem;
        EXPECT_NE(owner.LoadNotice.find("not saved"), std::string::npos);
        // The game goes on with a new record, which is why saving has to be blocked: a save with 1
        // gem would replace the player's 42 or 43.
        EXPECT_TRUE(owner.NewPlayer);
        owner.gameData.Gems = 1;
        owner.Save();
        owner.Autosave();
        // True means only that no write failed. That nothing was saved is told by LastSaveFailed.
        EXPECT_TRUE(owner.WaitForWrites()); // nothing was handed to the writer
        EXPECT_TRUE(owner.LastSaveFailed);

        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
        std::ifstream in(locked, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
        // With the backup locked, the save file had been removed, and it must not be created
        // either.
        EXPECT_EQ(fs::exists(SaveFile()), !lockedBackup);
        for (const auto& e : fs::directory_iterator(SaveFile().parent_path()))
            EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
    }
}

// Saves come every ten seconds: each says it saved in one line, never the record.
TEST_F(DataLoaderTest, ASaveLogsOneLineNotTheRecord) {
    DataLoader* owner = Owner();
    owner->Load();
    const size_t before = logs().Lines().size();
    owner->Save();
    ASSERT_EQ(logs().Lines().size(), before + 1);
    EXPECT_EQ(logs().Lines().back().text.rfind("Saved PlayerData to File in ", 0), 0u) << logs().Lines().back().text;
    // "Worlds" is a key of the saved record, so finding it in the log would mean that the record
    // had been printed.
    EXPECT_EQ(logs().Count("\"Worlds\""), 0);
}

TEST_F(DataLoaderTest, AsyncTriggerSavesAtTheEndOfTheFrameAndTheAutosaveKeepsItsSchedule) {
    DataLoader* owner = Owner();
    owner->Load();
    owner->TriggerSaveExternallyAsync(0);
    // Even a delay of 0 does not save inside the call; the file appears with the next step.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    Step();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    std::filesystem::remove(SaveFile());

    owner->TriggerSaveExternallyAsync(1.0f);
    RunFor(0.9);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    RunFor(0.2);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    std::filesystem::remove(SaveFile());

    // The autosave is written behind the frame: waited for before looking.
    owner->StartSaveInvocation();
    RunFor(14.9);
    // Needed for the checks that expect no file as well: without the wait, a save made too early
    // could still be on its way and go unseen.
    owner->WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    RunFor(0.2);
    owner->WaitForWrites();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    std::filesystem::remove(SaveFile());
    // The first autosave comes after 15 s and the next 10 s later. The checks fall at 14.9, 15.1,
    // 24.9 and 25.2 s, just before and just after each one.
    RunFor(9.8);
    owner->WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    RunFor(0.3);
    owner->WaitForWrites();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(DataLoaderTest, TriggersSkipWhileASaveRunsAndNotificationsRefreshEvery25s) {
    DataLoader* owner = Owner();
    owner->Load();
    // Set by hand to look like a save in progress. Both triggers must then give up, the delayed
    // one too, so no file appears after the step.
    owner->CurrentlySaving = true;
    owner->TriggerSaveExternally();
    owner->TriggerSaveExternallyAsync(0);
    Step();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    owner->CurrentlySaving = false;

    // Every rescheduling clears the tray first, also while notifications are off.
    auto notifications = std::make_shared<RecordingLocalNotifications>();
    GameServices::Current().localNotifications = notifications;
    owner->StartSaveInvocation();
    // StartSaveInvocation also starts the refresh of the notifications. The checks fall at 24.9,
    // 25.1 and 50.1 s, around its first two runs.
    RunFor(24.9);
    EXPECT_EQ(notifications->removeShownCount, 0);
    RunFor(0.2);
    EXPECT_EQ(notifications->removeShownCount, 1);
    RunFor(25.0);
    EXPECT_EQ(notifications->removeShownCount, 2);
}

// Broken save files met by the whole start-up: the game always reaches its
// world, keeps the broken file aside and says what happened.
class BrokenSaveBoot : public test::BootedGameTest {
protected:
    std::filesystem::path SaveFile() const { return std::filesystem::path(dataDir()) / "UserData" / "PlayerData.dat"; }
};

// A save that fails in play is told in the info bar (once, not every ten
// seconds), and a quit whose save failed is no normal stop.
TEST_F(BrokenSaveBoot, AFailedSaveIsToldAndFailsTheQuit) {
    ASSERT_TRUE(BootToWorld());
    test::FileSizeLimit full(1024);
    int told = 0;
    // Counts the event through an object and a member function. It lives on the stack while the
    // event is static, so the same pair must be removed before the test ends.
    struct Counter {
        int* n;
        void Count() { ++*n; }
    } counter{&told};
    DataLoader::OnSaveFailedEvent.Add(&counter, &Counter::Count);
    // Thirty seconds hold more than one autosave, and all of them fail, so a count of 1 shows that
    // only the first failure is told.
    for (int i = 0; i < 3; ++i) {
        RunFor(10.0);
        DataLoader::instance->WaitForWrites();
        Step(); // the writer's report arrives on the main thread
    }
    EXPECT_TRUE(DataLoader::instance->LastSaveFailed);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "The game could not be saved. The last save is kept.");
    // The limit is still in force here on purpose; lifting it earlier would let the quit save
    // succeed.
    engine().Shutdown(); // the quit save fails as well
    full.Lift();
    DataLoader::OnSaveFailedEvent.Remove(&counter, &Counter::Count);
    EXPECT_TRUE(engine().quitFailed());
}

TEST_F(BrokenSaveBoot, EveryBrokenFileBootsToTheWorld) {
    namespace fs = std::filesystem;
    GameDataModel backupRecord = SaveGameManager::CreateDefaultGameData();
    // A marker that a new game does not have: 777 after the start means the backup was loaded, 0
    // means a new game.
    backupRecord.Gems = 777;
    const std::string backup = SaveRecordWriter::ToJson(backupRecord);
    // Valid JSON with a required part taken out, so parsing succeeds and the loader has to notice
    // the gap itself.
    SaveGameManager::Json noWorlds = *SaveJsonReader::Parse(backup).value;
    noWorlds.erase("Worlds");
    SaveGameManager::Json noCurrentWorld = *SaveJsonReader::Parse(backup).value;
    noCurrentWorld.erase("CurrentWorldID");

    const struct {
        const char* name;
        std::string bytes; // empty with fifo
        bool fifo;
        bool withBackup;
    } cases[] = {
        {"empty object", "{}", false, true},
        {"empty object alone", "{}", false, false},
        {"no worlds", noWorlds.dump(), false, true},
        {"no current world", noCurrentWorld.dump(), false, true},
        {"truncated", backup.substr(0, backup.size() / 3), false, true},
        {"not an object", "[1]", false, true},
        {"a FIFO", "", true, true},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once for the whole test, but each case needs a newly started
        // game. So the fixture is rebuilt by hand, except before the first case, where that has
        // just been done.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        store().SetInt("SoundDisabled", 1);
        fs::create_directories(SaveFile().parent_path());
        // Opening a FIFO for reading normally blocks until a writer appears, so a loader that
        // simply opened the path would hang the start-up.
        if (c.fifo) ASSERT_EQ(::mkfifo(SaveFile().c_str(), 0600), 0);
        else std::ofstream(SaveFile(), std::ios::binary) << c.bytes;
        if (c.withBackup) std::ofstream(SaveFileStore::BackupPath(SaveFile()), std::ios::binary) << backup;

        ASSERT_TRUE(BootToWorld(64 * 60, false));
        EXPECT_EQ(GameData::CurrentWorldID(), 1);
        EXPECT_EQ(GameData::Data().Gems, c.withBackup ? 777 : 0);
        EXPECT_FALSE(DataLoader::instance->LoadProblem.empty());
        // The player is told, in a line of the info bar.
        ASSERT_TRUE(PopUpInfoBarManager::instance && PopUpInfoBarManager::instance->messageText);
        EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, DataLoader::instance->LoadNotice);
        EXPECT_NE(DataLoader::instance->LoadNotice.find(c.withBackup ? "backup was loaded" : "new game starts"),
                  std::string::npos);
        EXPECT_EQ(DataLoader::instance->NewPlayer, !c.withBackup);
        // Holds even without a backup, where NewPlayer is true: settings are wiped when there was
        // no save at all, not when one was broken.
        EXPECT_TRUE(store().HasKey("SoundDisabled")); // not a first start
        int corrupt = 0;
        for (const auto& e : fs::directory_iterator(SaveFile().parent_path()))
            if (e.path().filename().string().rfind("PlayerData.dat.corrupt-", 0) == 0) {
                ++corrupt;
                // The broken file must be kept byte for byte. The FIFO is left out, since it has
                // no content and opening it here would block.
                if (!c.fifo) {
                    std::ifstream in(e.path(), std::ios::binary);
                    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
                }
            }
        // Exactly one, so the file was put aside once and the cases do not see each other's files.
        EXPECT_EQ(corrupt, 1);
        // The good backup outlives the next saves' first one.
        DataLoader::instance->Save();
        if (c.withBackup) {
            std::ifstream in(SaveFileStore::BackupPath(SaveFile()), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), backup);
        }
    }
}

} // namespace
} // namespace vellora
