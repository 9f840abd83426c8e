#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/GameData.h"
#include "core/boot/GameScenes.h"
#include "core/save/SaveFilePipeline.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveRecordWriter.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/AppRunner.h"
#include "engine/StaticReset.h"
#include "engine/time/Time.h"
#include "support/BootedGameTest.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;
using Form = SaveFilePipeline::Form;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every way out of the game quits through the engine's shutdown, whose
// first step is the quit save: the file then holds all the time played.
class QuitSave : public test::BootedGameTest {
protected:
    // Boots to the world, noting when the local tick began to count play time.
    void Boot() {
        Launch();
        ASSERT_TRUE(StepUntil([] { return TimeReduceHelper::instance; }));
        tickFrom = engine::Time::time();
        ASSERT_TRUE(StepToWorld());
    }
    // Quits (the engine shuts down) and reads what the file holds.
    GameDataModel QuitAndLoad() {
        playedTo = engine::Time::time();
        ShutdownEngine();
        const auto loaded = SaveFilePipeline::Load(fs::path(dataDir()) / "UserData", Form::Desktop);
        EXPECT_EQ(loaded.report.source, SaveFilePipeline::Source::File);
        return loaded.data;
    }
    void ExpectWholePlayTime(const GameDataModel& saved) {
        EXPECT_NEAR(saved.Statistics.ScreenTimeH.ToDouble() * 3600.0, playedTo - tickFrom, kDt);
    }

    double tickFrom = 0.0;
    double playedTo = 0.0;
};

TEST_F(QuitSave, TheTimeLimit) {
    Boot();
    engine::RunOptions run;
    run.seconds = 24.9; // the last autosave ran some seconds before
    run.fixedDeltaTime = kDt;
    engine().Run(run);
    GameData::Data().Gems = 321;
    const GameDataModel saved = QuitAndLoad();
    EXPECT_EQ(saved.Gems, 321);
    ExpectWholePlayTime(saved);
}

TEST_F(QuitSave, ClosingTheWindow) {
    Boot();
    RunFor(7.3);
    GameData::Data().Gems = 654;
    window().Push({engine::PlatformEvent::Type::Quit});
    engine::RunOptions run;
    run.fixedDeltaTime = kDt;
    engine().Run(run); // ends after the frame that sees the event
    const GameDataModel saved = QuitAndLoad();
    EXPECT_EQ(saved.Gems, 654);
    ExpectWholePlayTime(saved);
}

// Quitting before the save was loaded must not write new-player defaults
// over the player's file.
TEST_F(QuitSave, NothingIsSavedBeforeTheLoad) {
    const fs::path file = fs::path(dataDir()) / "UserData" / "PlayerData.dat";
    fs::create_directories(file.parent_path());
    GameDataModel record = SaveGameManager::CreateDefaultGameData();
    record.Gems = 99;
    const std::string bytes = SaveRecordWriter::ToJson(record);
    std::ofstream(file, std::ios::binary) << bytes;
    Launch(); // scene 0 exists, InitGame has not started yet
    ShutdownEngine();
    EXPECT_EQ(Slurp(file), bytes);
}

// The game as the executable runs it, in a child process.
class GameProcess : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "vellora-process-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Starts the game with these options; its console goes to `console` when
    // given (read it to the end before Wait), else nowhere.
    void Start(std::vector<std::string> args, const std::function<void()>& inChild = {}, int* console = nullptr) {
        int out[2] = {-1, -1};
        if (console) {
            ASSERT_EQ(::pipe(out), 0);
        }
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int target = console ? out[1] : ::open("/dev/null", O_WRONLY);
            ::dup2(target, 2);
            engine::StaticReset::ResetAll();
            if (inChild) inChild();
            std::vector<const char*> argv{"vellora"};
            for (const std::string& a : args) argv.push_back(a.c_str());
            engine::AppHooks hooks;
            hooks.registerScenes = [] { GameScenes::Register(); };
            ::_exit(engine::AppRunner::Main(static_cast<int>(argv.size()), argv.data(), hooks));
        }
        if (console) {
            ::close(out[1]);
            *console = out[0];
        }
    }
    // The exit status; the child is gone afterwards.
    int Wait() {
        int status = 0;
        ::waitpid(child, &status, 0);
        child = -1;
        return status;
    }
    // Polls the child's log (real time, bounded: the child runs on its own).
    bool WaitForLog(const std::string& text) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            if (Slurp(dir / "vellora.log").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    fs::path SaveFile() const { return dir / "UserData" / "PlayerData.dat"; }

    fs::path dir;
    pid_t child = -1;
};

TEST_F(GameProcess, SigtermQuitsAndSavesAfterTheSignal) {
    Start({"--headless", "--dt", "0.015625", "--data-dir", dir.string()});
    const bool loaded = WaitForLog("Loading done");
    ::kill(child, SIGTERM);
    const int status = Wait();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = Slurp(dir / "vellora.log");
    const auto stopped = log.find("Stopped by a signal");
    ASSERT_NE(stopped, std::string::npos);
    EXPECT_NE(log.find("Saved PlayerData to File", stopped), std::string::npos);
    const auto saved = SaveFilePipeline::Load(SaveFile().parent_path(), Form::Desktop);
    EXPECT_EQ(saved.report.source, SaveFilePipeline::Source::File);
    EXPECT_GT(saved.data.Statistics.ScreenTimeH.ToDouble(), 0.0);
}

TEST_F(GameProcess, AFileSizeLimitFailsTheSaveLikeAFullDisk) {
    GameDataModel record = SaveGameManager::CreateDefaultGameData();
    record.Gems = 55;
    const std::string good = SaveRecordWriter::ToJson(record);
    fs::create_directories(SaveFile().parent_path());
    std::ofstream(SaveFile(), std::ios::binary) << good;

    int console = -1;
    Start(
        {"--headless", "--dt", "0.015625", "--seconds", "2", "--data-dir", dir.string()},
        [] {
            const rlimit small{4096, 4096}; // the save needs about 15 KB
            ::setrlimit(RLIMIT_FSIZE, &small);
        },
        &console);
    std::string printed;
    char buf[4096];
    for (ssize_t n; (n = ::read(console, buf, sizeof buf)) > 0;) printed.append(buf, static_cast<size_t>(n));
    ::close(console);
    const int status = Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1); // the quit save failed: no normal stop
    EXPECT_NE(printed.find("Saving PlayerData failed, the previous save is kept"), std::string::npos) << printed;
    EXPECT_NE(printed.find("could not be saved at quit"), std::string::npos) << printed;
    EXPECT_EQ(Slurp(SaveFile()), good);
}

// FIFOs at the temporary names (which once hung the game in open for good)
// neither hang it nor stop its saves.
TEST_F(GameProcess, FifosAtTheTemporaryNamesDoNotHangTheGame) {
    fs::create_directories(SaveFile().parent_path());
    const fs::path saveTemp = SaveFile().string() + ".tmp";
    ASSERT_EQ(::mkfifo(saveTemp.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "settings.txt.tmp").c_str(), 0600), 0);
    Start({"--headless", "--dt", "0.015625", "--seconds", "20", "--data-dir", dir.string()});
    const int status = Wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto saved = SaveFilePipeline::Load(SaveFile().parent_path(), Form::Desktop);
    EXPECT_EQ(saved.report.source, SaveFilePipeline::Source::File);
    EXPECT_TRUE(fs::is_regular_file(dir / "settings.txt"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(saveTemp)));
}

} // namespace
} // namespace vellora
