#pragma once
#include <filesystem>
#include <string_view>

#include "core/GameDataModel.h"
#include "core/SaveFilePipeline.h"

namespace vellora {

// The save owner: holds the live root record for the life of the process.
// The file work lives in SaveFilePipeline; the timers, the platform's data
// directory and the device settings join with the scene component.
class DataLoader {
public:
    // The one save owner: the first one created; cleared when it goes.
    static DataLoader* instance;
    // Appended to the save directory.
    static constexpr std::string_view playerDataFileName = "/PlayerData.dat";

    DataLoader();
    ~DataLoader();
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

    GameDataModel gameData;
    bool NewPlayer = false;
    bool CurrentlySaving = false;
};

} // namespace vellora
