/*
 * Keeps the live game record and passes it to and from SaveFilePipeline, which does the file work.
 * Loading replaces gameData and NewPlayer together; saving reads gameData, raises CurrentlySaving
 * for the duration of the pipeline call and turns the result into log lines and a bool.
 */
#include "core/DataLoader.h"

#include <string>
#include <utility>

#include "core/DoubleStringConverter.h"
#include "core/LogHelper.h"
#include "core/PlatformHelper.h"
#include "core/SaveGameManager.h"
#include "engine/Log.h"
#include "engine/WallClock.h"

namespace vellora {

DataLoader::DataLoader() {
    // The first object constructed wins; later ones leave the pointer alone.
    if (!instance) instance = this;
}

void DataLoader::Load() {
    gameData = SaveGameManager::CreateDefaultGameData();
    NewPlayer = true;
}

SaveFilePipeline::LoadReport DataLoader::LoadFromDirectory(const std::filesystem::path& saveDir,
                                                           SaveFilePipeline::Form form) {
    if (PlatformHelper::IsDesktop()) engine::Log::Info(saveDir.string());
    SaveFilePipeline::LoadResult loaded = SaveFilePipeline::Load(saveDir, form);
    // Only the data is moved out, so the report can still be read and returned below.
    gameData = std::move(loaded.data);
    NewPlayer = loaded.report.NewPlayer();
    if (PlatformHelper::IsDesktop()) LogHelper::Log(NewPlayer ? "New Player" : "Existing Player Loaded");
    return loaded.report;
}

bool DataLoader::SaveToDirectory(const std::filesystem::path& saveDir, SaveFilePipeline::Form form,
                                 bool idleCashInProgress) {
    const engine::DateTime started = engine::WallClock::Current().UtcNow();
    SaveFilePipeline::SaveResult saved;
    {
        // Cleared on every way out, so a failed save never blocks the next.
        struct Saving {
            // A reference, so the destructor resets the member itself, even when the pipeline
            // throws.
            bool& flag;
            explicit Saving(bool& f) : flag(f) { flag = true; }
            ~Saving() { flag = false; }
        } saving(CurrentlySaving);
        saved = SaveFilePipeline::Save(gameData, saveDir, form, idleCashInProgress);
    }
    // The flag is already cleared here, and the JSON is logged for failed saves too.
    if (PlatformHelper::IsDesktop()) LogHelper::Log(saved.json);
    if (!saved.ok) {
        LogHelper::LogError("Saving PlayerData failed, the previous save is kept: " + saved.error);
        return false;
    }
    // A warning still counts as a successful save.
    if (!saved.warning.empty()) LogHelper::LogWarning("PlayerData saved with a problem: " + saved.warning);
    // The time includes the desktop JSON logging above, and a clock change during the save shifts
    // it.
    const double ms = (engine::WallClock::Current().UtcNow() - started).TotalMilliseconds();
    LogHelper::Log("Saved PlayerData to File in " + DoubleStringConverter::ToText(ms) + "ms");
    return true;
}

// Stand-in until the save file is written: nothing repeats yet.
void DataLoader::StartSaveInvocation() {}

} // namespace vellora
