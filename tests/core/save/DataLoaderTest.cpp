#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "engine/platform/KeyValueStore.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

class DataLoaderTest : public test::EngineTest {
protected:
    DataLoader* Owner() {
        auto* go = Create("DataLoader");
        return go->AddComponent<DataLoader>();
    }
    std::filesystem::path SaveFile() const { return std::filesystem::path(dataDir()) / "UserData" / "PlayerData.dat"; }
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
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    owner->gameData.Gems = 42;
    owner->Save();
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(ReadSave().front(), '{');

    store().SetInt("SoundDisabled", 1);
    owner->gameData.Gems = 0;
    owner->Load();
    EXPECT_FALSE(owner->NewPlayer);
    EXPECT_EQ(owner->gameData.Gems, 42);
    EXPECT_TRUE(store().HasKey("SoundDisabled")); // only a first start wipes them
    EXPECT_TRUE(owner->LoadProblem.empty());
}

TEST_F(DataLoaderTest, AnUnreadableFileIsPutAsideAndTheGameStillLoads) {
    std::filesystem::create_directories(SaveFile().parent_path());
    std::ofstream(SaveFile()) << "{\"Gems\":";
    store().SetInt("MusicDisabled", 1);
    DataLoader* owner = Owner();
    owner->Load();
    EXPECT_FALSE(owner->LoadProblem.empty());
    EXPECT_EQ(owner->gameData.CurrentWorldID, 1);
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
    IdleCashManager::IdleCashInProgress = true;
    owner->Save();
    EXPECT_TRUE(GameData::SaveTimeStamp().Identical(before));
    IdleCashManager::IdleCashInProgress = false;
    owner->Save();
    EXPECT_EQ(GameData::SaveTimeStamp(), clock().UtcNow());
}

TEST_F(DataLoaderTest, AsyncTriggerSavesAtTheEndOfTheFrameAndTheAutosaveKeepsItsSchedule) {
    DataLoader* owner = Owner();
    owner->Load();
    owner->TriggerSaveExternallyAsync(0);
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

    owner->StartSaveInvocation();
    RunFor(14.9);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    RunFor(0.2);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    std::filesystem::remove(SaveFile());
    RunFor(9.8);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    RunFor(0.3);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

} // namespace
} // namespace vellora
