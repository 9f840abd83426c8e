#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/save/GameDataModel.h"
#include "core/save/SaveFilePipeline.h"
#include "core/save/SaveWriter.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/scene/SingleInstance.h"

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

    // Builds the root record and merges the save file of gameFilePath into
    // it; no file is a new player (device settings wiped, new-player graphics).
    // An unreadable file is moved aside and the backup or the defaults load,
    // so the boot always goes on; LoadProblem then says what happened.
    void Load();
    // Writes the whole record and waits for the disk, then flushes the
    // device settings. Nothing before Load: the record is not the player's yet.
    void Save();
    // The autosave: the record is serialised now and written by the writer
    // thread, so the frame never waits on the disk.
    void Autosave();
    // Blocks until the writer has written the latest snapshot and reports
    // what it did; false when that write failed.
    bool WaitForWrites();
    // Save now unless a save is already running.
    void TriggerSaveExternally();
    // Save at the end of this frame, waitS seconds later when waitS > 0.
    void TriggerSaveExternallyAsync(float waitS);
    void NotificationsRefresh() { NotificationsRefresh(false); }
    void NotificationsRefresh(bool getLastIntent);
    // Loads the save of saveDir into gameData. Never fails: what went wrong,
    // and whether the device settings must be wiped (a first start), is in
    // the report.
    SaveFilePipeline::LoadReport LoadFromDirectory(const std::filesystem::path& saveDir, SaveFilePipeline::Form form);
    // Writes gameData. CurrentlySaving is set meanwhile and always cleared; a
    // failure is logged, keeps the previous file and gives false, and the next
    // call simply tries again. The file in place becomes the backup only when
    // this owner loaded it as a player's record or wrote it.
    // wait false hands the bytes to the writer and returns at once (true
    // unless they could not be made); the outcome is reported when it lands.
    bool SaveToDirectory(const std::filesystem::path& saveDir, SaveFilePipeline::Form form, bool idleCashInProgress,
                         bool wait = true);
    // The autosave (first after 15 s, then every 10 s) and the notification refresh.
    void StartSaveInvocation();

    // The save directory: the per-app data directory followed by "/UserData".
    std::string gameFilePath;
    GameDataModel gameData;
    bool NewPlayer = false;
    bool CurrentlySaving = false;
    // Set when the last load had to recover from an unreadable file.
    std::string LoadProblem;
    // The same for the player, in a line; empty after a clean load.
    std::string LoadNotice;
    // The last save did not reach the disk (or saving is refused this run).
    bool LastSaveFailed = false;
    // A save failed after the one before had worked: the player should know.
    static inline engine::Event<> OnSaveFailedEvent;

protected:
    void Awake() override;
    // The desktop quit save: the engine calls it before anything is torn down.
    void OnApplicationQuit() override;

private:
    // Logs the writes that finished since the last call.
    void ReportWrites();
    void NoteSaveOutcome(bool ok);

    // Knows whether the file in place is a good save (loaded as a player's
    // record or written here): only such a file may replace the backup.
    SaveWriter writer_;
    bool loaded_ = false;
    // The save in place may not be opened: never written over this run.
    bool savingRefused_ = false;

    engine::Routine SaveAsync(float waitS);
    void NotificationsRefreshTick() { NotificationsRefresh(false); }
};

} // namespace vellora
