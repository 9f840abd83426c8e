/*
 * Ties the live game record to its file. Loading fills gameData through SaveFilePipeline; saving
 * turns it into bytes on the calling thread and hands them to writer_, whose results come back
 * through ReportWrites. A load has to come first, because loaded_ gates both Save and Autosave.
 * Save waits for the write, while Autosave returns at once and leaves the report to the
 * main-thread callback. Both paths end in NoteSaveOutcome, which keeps LastSaveFailed and raises
 * the failure event.
 */
#include "core/save/DataLoader.h"

#include <exception>
#include <string>
#include <utility>

#include "core/save/DoubleStringConverter.h"
#include "core/economy/IdleCashManager.h"
#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "core/save/SaveGameManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "services/NotificationManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"

namespace vellora {

DataLoader::DataLoader() {
    if (!instance) instance = this;
    // Reported on the main thread, by whichever owner is current then.
    writer_.SetOnWritten([] {
        // Captures nothing and looks up instance when it runs, so a post that outlives this owner
        // reaches the current one or does nothing.
        engine::MainThreadDispatcher::Post([] {
            if (instance) instance->ReportWrites();
        });
    });
}

void DataLoader::Awake() {
    // A copy that loses the claim leaves with gameFilePath empty, and Save and Autosave do nothing
    // while it is empty.
    if (!ClaimInstance(true)) return;
    gameFilePath = engine::Platform::Current().dataDirectory() + "/UserData";
}

void DataLoader::Load() {
    if (gameFilePath.empty()) gameFilePath = engine::Platform::Current().dataDirectory() + "/UserData";
    const SaveFilePipeline::LoadReport report = LoadFromDirectory(gameFilePath, SaveFilePipeline::FormOfThisPlatform());
    if (report.FirstStart()) {
        SaveGameManager::PlayerPrefs::DeleteAll();
        PlatformHelper::Performance::NewPlayerInit();
    }
    // Assigned on each load, so a second load that needs no recovery clears the text of the first.
    LoadProblem = report.Recovered() ? report.problem : std::string();
    switch (report.source) {
    case SaveFilePipeline::Source::Backup: LoadNotice = "The save could not be read: its backup was loaded."; break;
    case SaveFilePipeline::Source::Defaults:
        LoadNotice = "The save could not be read and is kept aside: a new game starts.";
        break;
    case SaveFilePipeline::Source::Denied:
        LoadNotice = "The save cannot be opened and is left as it is: this game is not saved.";
        break;
    default: LoadNotice.clear(); break;
    }
}

void DataLoader::Save() {
    // Before the load the record holds new-player defaults, not the player's progress.
    if (gameFilePath.empty() || !loaded_) return;
    if (SaveToDirectory(gameFilePath, SaveFilePipeline::FormOfThisPlatform(), IdleCashManager::IdleCashInProgress))
        engine::KeyValueStore::Current().Flush();
}

void DataLoader::Autosave() {
    if (gameFilePath.empty() || !loaded_) return;
    // With wait false, true means only that the bytes were handed over: the settings may be
    // flushed before the record is on disk, and a failed write shows up later in ReportWrites.
    if (SaveToDirectory(gameFilePath, SaveFilePipeline::FormOfThisPlatform(), IdleCashManager::IdleCashInProgress,
                        false))
        engine::KeyValueStore::Current().Flush();
}

bool DataLoader::WaitForWrites() {
    const std::optional<SaveWriter::Result> last = writer_.Wait();
    // Reported before returning, so LastSaveFailed is up to date when the caller gets the answer.
    // Having no result at all counts as success.
    ReportWrites();
    return !last || last->ok;
}

void DataLoader::NoteSaveOutcome(bool ok) {
    // Only the change from working to failing raises the event: for the outcomes ok, fail, fail,
    // ok, fail it is raised at the second and the fifth.
    const bool wasFailing = LastSaveFailed;
    LastSaveFailed = !ok;
    if (!ok && !wasFailing) OnSaveFailedEvent.Raise();
}

void DataLoader::ReportWrites() {
    for (const SaveWriter::Result& r : writer_.TakeResults()) {
        NoteSaveOutcome(r.ok);
        if (!r.ok) {
            LogHelper::LogError("Saving PlayerData failed, the previous save is kept: " + r.error);
            continue;
        }
        if (!r.warning.empty()) LogHelper::LogWarning("PlayerData saved with a problem: " + r.warning);
        LogHelper::Log("Saved PlayerData to File in " + DoubleStringConverter::ToText(r.milliseconds) + "ms");
    }
}

void DataLoader::TriggerSaveExternally() {
    // SaveToDirectory holds this flag only while it serialises and submits, so the check stops a
    // nested save, not one that is waiting for the disk.
    if (!CurrentlySaving) Save();
}

void DataLoader::TriggerSaveExternallyAsync(float waitS) { StartCoroutine(SaveAsync(waitS)); }

engine::Routine DataLoader::SaveAsync(float waitS) {
    co_await engine::EndOfFrame{};
    if (waitS > 0) co_await engine::WaitSeconds{waitS};
    // Checked after the waits, since the flag's state at the time of the call says nothing about
    // now.
    if (!CurrentlySaving) Save();
}

void DataLoader::StartSaveInvocation() {
    // Counted from this call, autosaves fall at 15, 25, 35 s and refreshes at 25, 50, 75 s. Ticks
    // before the load save nothing.
    InvokeRepeating(&DataLoader::Autosave, 15.0f, 10.0f);
    InvokeRepeating(&DataLoader::NotificationsRefreshTick, 25.0f, 25.0f);
}

void DataLoader::NotificationsRefresh(bool getLastIntent) {
    // A failing refresh must never take the save owner down with it.
    try {
        StartCoroutine(NotificationManager::RunScheduling(getLastIntent));
    } catch (const std::exception& e) {
        LogHelper::LogError(e.what());
    }
}

void DataLoader::OnApplicationQuit() {
    // On phones the pause handler saves.
    if (instance != this || !PlatformHelper::IsDesktop()) return;
    // Has to come before Save, which serialises the record: time processed afterwards would miss
    // the file.
    if (TimeReduceHelper::instance) TimeReduceHelper::instance->ProcessPendingTime();
    Save(); // waits for the writer: the quit save holds the whole time played
    // Save returns nothing, so the flag carries its outcome. A run in which saving is refused ends
    // up here too.
    if (LastSaveFailed) {
        LogHelper::LogError("The game could not be saved at quit; the last save that worked is kept.");
        if (auto* engine = engine::Engine::TryCurrent()) engine->ReportQuitFailure();
    }
}

SaveFilePipeline::LoadReport DataLoader::LoadFromDirectory(const std::filesystem::path& saveDir,
                                                           SaveFilePipeline::Form form) {
    // A write still under way would land over the file being loaded.
    WaitForWrites();
    if (PlatformHelper::IsDesktop()) engine::Log::Info(saveDir.string());
    SaveFilePipeline::LoadResult loaded = SaveFilePipeline::Load(saveDir, form);
    // The assignment also gives gameData.Identity a new number, which marks anything remembered
    // from the former record as outdated.
    gameData = std::move(loaded.data);
    NewPlayer = loaded.report.NewPlayer();
    // Only Source::File means that the file in place was itself read as a player's record. After a
    // load from the backup, the next write must not turn whatever is in place into the new backup.
    writer_.SetFileTrusted(loaded.report.source == SaveFilePipeline::Source::File);
    savingRefused_ = loaded.report.SavingRefused();
    // Earlier writes were already reported by the wait above, so none of them can set this again,
    // and the next failure raises the event anew.
    LastSaveFailed = false;
    loaded_ = true;
    if (PlatformHelper::IsDesktop()) LogHelper::Log(NewPlayer ? "New Player" : "Existing Player Loaded");
    return loaded.report;
}

bool DataLoader::SaveToDirectory(const std::filesystem::path& saveDir, SaveFilePipeline::Form form,
                                 bool idleCashInProgress, bool wait) {
    if (savingRefused_) {
        // Logged at the first refusal only: LastSaveFailed then stays set, and the repeating
        // autosave would otherwise add this line at each tick.
        if (!LastSaveFailed) LogHelper::LogError("Not saved: the save in place cannot be opened and is kept as it is");
        NoteSaveOutcome(false);
        return false;
    }
    SaveFilePipeline::Prepared prepared;
    {
        // Cleared on every way out, so a failed save never blocks the next.
        struct Saving {
            bool& flag;
            explicit Saving(bool& f) : flag(f) { flag = true; }
            ~Saving() { flag = false; }
        } saving(CurrentlySaving);
        prepared = SaveFilePipeline::Prepare(gameData, form, idleCashInProgress);
        if (prepared.bytes) writer_.Submit(SaveFilePipeline::FilePath(saveDir), std::move(*prepared.bytes));
    }
    // Moving the bytes out leaves the optional engaged, so this still tells whether they were
    // made.
    if (!prepared.bytes) {
        NoteSaveOutcome(false);
        LogHelper::LogError("Saving PlayerData failed, the previous save is kept: " + prepared.error);
        return false;
    }
    return !wait || WaitForWrites();
}

} // namespace vellora
