#pragma once
#include <filesystem>
#include <string_view>

#include "core/GameDataModel.h"
#include "core/SaveFilePipeline.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace vellora {

// The save owner: holds the live root record for the life of the process. A
// persistent single instance of the first scene; a later copy destroys
// itself. The file work lives in SaveFilePipeline.
class DataLoader : public engine::Component, public engine::SingleInstance<DataLoader> {
public:
    // Appended to the save directory.
    static constexpr std::string_view playerDataFileName = "/PlayerData.dat";

    // Outside a scene (tests, benchmarks) the first one created is the instance.
    DataLoader();
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    // Builds the new-player record without reading a file.
    void Load();
    // Loads the save of saveDir into gameData. Never fails: what went wrong,
    // and whether the device settings must be wiped (a first start), is in
    // the report.
    SaveFilePipeline::LoadReport LoadFromDirectory(const std::filesystem::path& saveDir, SaveFilePipeline::Form form);
    // Writes gameData. CurrentlySaving is set meanwhile and always cleared; a
    // failure is logged, keeps the previous file and gives false, and the next
    // call simply tries again.
    bool SaveToDirectory(const std::filesystem::path& saveDir, SaveFilePipeline::Form form, bool idleCashInProgress);
    // The autosave (first after 15 s, then every 10 s) and the notification refresh.
    void StartSaveInvocation();

    GameDataModel gameData;
    bool NewPlayer = false;
    bool CurrentlySaving = false;

protected:
    void Awake() override { ClaimInstance(true); }
};

} // namespace vellora
