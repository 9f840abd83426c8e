/*
 * Turns save file bytes into a game record and back. Load starts from a default record and tries
 * the save, then its backup, each by decoding, parsing, checking and merging, and its report tells
 * where the record came from. Nothing is merged before the checks have passed, so a rejected file
 * leaves the record at its defaults for the next try. In the other direction Prepare stamps the
 * current world, writes the JSON and encodes it; Save does the same and then writes the file
 * itself.
 */
#include "core/save/SaveFilePipeline.h"

#include "core/save/DataLoader.h"
#include "core/LogHelper.h"
#include "core/save/NrbfStream.h"
#include "core/device/PlatformHelper.h"
#include "core/save/SaveFileStore.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveJsonReader.h"
#include "core/save/SaveRecordWriter.h"
#include "core/save/SaveText.h"
#include "engine/time/WallClock.h"

namespace vellora {
namespace fs = std::filesystem;
namespace {

// Reads one file into target. Missing: false with an empty reason.
bool LoadFile(const fs::path& file, SaveFilePipeline::Form form, GameDataModel& target, std::string& reason,
              int& skipped, bool& missing, bool* denied = nullptr) {
    const SaveFileStore::ReadResult read = SaveFileStore::Read(file);
    missing = read.status == SaveFileStore::ReadStatus::Missing;
    // Leaves reason and *denied as the caller set them, so callers start with an empty text and
    // false.
    if (missing) return false;
    if (denied) *denied = read.status == SaveFileStore::ReadStatus::Denied;
    if (read.status != SaveFileStore::ReadStatus::Ok) {
        reason = read.error;
        return false;
    }
    return SaveFilePipeline::MergeFile(read.bytes, form, target, reason, skipped);
}

// Members that every save written holds. Text that parses but lacks them (an
// empty object, a stray JSON file) would load as a new player and then be
// saved over the player's progress and its backup.
bool HoldsAPlayer(const SaveJsonReader::Json& root, const GameDataModel& record) {
    if (!SaveJsonReader::Find(root, "CurrentWorldID")) return false;
    const SaveJsonReader::Json* worlds = SaveJsonReader::Find(root, "Worlds");
    if (!worlds || !worlds->is_object()) return false;
    // One world the record knows is enough. With worlds 1 to 3, the keys "7" and "2" pass through
    // "2" if its value is an object; "7" alone fails, and so does "2" with null.
    for (auto it = worlds->begin(); it != worlds->end(); ++it) {
        const auto id = SaveJsonReader::ParseInt(it.key());
        if (id && record.Worlds.contains(*id) && it.value().is_object()) return true;
    }
    return false;
}

void MoveAside(const fs::path& file, SaveFilePipeline::LoadReport& report) {
    const SaveFileStore::MoveResult moved = SaveFileStore::MoveAside(file);
    if (moved.movedTo) {
        report.movedAside.push_back(*moved.movedTo);
        LogHelper::LogWarning("The unreadable save file is kept as " + moved.movedTo->string());
    } else {
        // A failed move is only logged and the load goes on; movedAside lists just the files that
        // were really moved.
        LogHelper::LogError("The unreadable save file could not be moved aside: " + moved.error);
    }
}

} // namespace

SaveFilePipeline::Form SaveFilePipeline::FormOfThisPlatform() {
    return PlatformHelper::IsDesktop() ? Form::Desktop : Form::Phone;
}

fs::path SaveFilePipeline::FilePath(const fs::path& saveDir) {
    fs::path file = saveDir;
    // += appends the name as plain text, which is why it brings its own slash. On POSIX systems
    // operator/ would take that name as an absolute path and drop saveDir.
    file += DataLoader::playerDataFileName;
    return file;
}

SaveFilePipeline::Decoded SaveFilePipeline::Decode(std::string_view fileBytes, Form form) {
    Decoded d;
    // The caller names the form; it is not detected from the bytes. This branch always gives a
    // text, so broken desktop content is first noticed by the JSON parse.
    if (form == Form::Desktop) {
        d.text = SaveText::FromFileBytes(fileBytes);
        return d;
    }
    NrbfStream::Unwrapped unwrapped = NrbfStream::Unwrap(fileBytes);
    if (unwrapped.Ok()) d.text = std::move(unwrapped.text);
    else d.reason = "not a save stream (" + unwrapped.reason + ")";
    return d;
}

std::optional<std::string> SaveFilePipeline::Encode(std::string_view json, Form form) {
    if (form == Form::Desktop) return std::string(json);
    return NrbfStream::Wrap(json);
}

bool SaveFilePipeline::MergeFile(std::string_view fileBytes, Form form, GameDataModel& target, std::string& reason,
                                 int& skippedValues) {
    const Decoded decoded = Decode(fileBytes, form);
    if (!decoded.text) {
        reason = decoded.reason;
        return false;
    }
    const SaveJsonReader::Parsed parsed = SaveJsonReader::Parse(*decoded.text);
    if (!parsed.Ok()) {
        reason = "not valid JSON (" + parsed.error + ")";
        return false;
    }
    if (!parsed.value->is_object()) {
        reason = "not a JSON object";
        return false;
    }
    if (!HoldsAPlayer(*parsed.value, target)) {
        reason = "no player's record (every save holds \"CurrentWorldID\" and a world under \"Worlds\")";
        return false;
    }
    // The only step that changes target. When an earlier check fails, skippedValues keeps the
    // value the caller gave it.
    skippedValues = SaveGameManager::UpdateFromParsed(*parsed.value, target).skippedValues;
    return true;
}

SaveFilePipeline::LoadResult SaveFilePipeline::Load(const fs::path& saveDir, Form form) {
    LoadResult result{SaveGameManager::CreateDefaultGameData(), {}};
    LoadReport& report = result.report;
    const fs::path file = FilePath(saveDir);
    const fs::path backup = SaveFileStore::BackupPath(file);

    std::string reason;
    bool missing = false, denied = false;
    if (LoadFile(file, form, result.data, reason, report.skippedValues, missing, &denied)) {
        report.source = Source::File;
        return result;
    }
    // Not corrupt, only out of reach (its permissions): moving it aside or
    // saving over it, or over its backup, could lose the player's progress.
    if (denied) {
        report.source = Source::Denied;
        report.problem = "The save file exists but cannot be opened (" + reason +
                         "). It is left as it is, with its backup, and this game is not saved.";
        LogHelper::LogError(report.problem);
        return result;
    }
    const bool hadFile = !missing;
    if (hadFile) {
        report.problem = "The save file could not be read: " + reason + ".";
        // Done before the backup is tried, so the unreadable file leaves the save's place
        // whichever record is loaded in the end, unless the move itself fails.
        MoveAside(file, report);
    }

    // A missing save next to a backup is one that was moved aside before the
    // next save could replace it.
    std::string backupReason;
    bool backupMissing = false, backupDenied = false;
    if (LoadFile(backup, form, result.data, backupReason, report.skippedValues, backupMissing, &backupDenied)) {
        report.source = Source::Backup;
        report.problem += hadFile ? " " : "The save file is missing. ";
        report.problem += "The previous save was loaded from its backup.";
        LogHelper::LogWarning(report.problem);
        return result;
    }
    // Both files are absent, so source keeps its initial value and no problem is noted. An
    // unreadable save without a backup goes on to the defaults instead.
    if (backupMissing && !hadFile) return result; // NoFile
    if (backupDenied) {
        // The backup may hold the only progress left, so this ends as Denied and not as Defaults,
        // even when the save itself is missing or was just moved aside.
        report.source = Source::Denied;
        if (hadFile) report.problem += ' ';
        report.problem += "The backup of the save exists but cannot be opened (" + backupReason +
                          "). It is left as it is, and this game is not saved.";
        LogHelper::LogError(report.problem);
        return result;
    }

    // From here on at least one of the two files existed but could not be read. An unreadable
    // backup is kept aside too, so that later saves do not replace it.
    if (!backupMissing) {
        if (hadFile) report.problem += ' ';
        report.problem += "The backup of the save could not be read: " + backupReason + ".";
        MoveAside(backup, report);
    }
    report.source = Source::Defaults;
    report.problem += " The game starts anew.";
    LogHelper::LogError(report.problem);
    return result;
}

SaveFilePipeline::Prepared SaveFilePipeline::Prepare(GameDataModel& data, Form form, bool idleCashInProgress) {
    Prepared prepared;
    // While idle cash is in progress the world keeps its earlier SaveTimeStamp, and that one goes
    // into the file. Otherwise the live record is stamped, and it stays stamped even if encoding
    // fails below.
    if (!idleCashInProgress) {
        const engine::DateTime now = engine::WallClock::Current().UtcNow();
        // The current world, also when the id went astray (as the facade reads it).
        auto world = data.Worlds.find(data.CurrentWorldID);
        // With worlds 1 to 3 and a current id of 9, world 1 is stamped, as the map is ordered by
        // id. The id itself is not corrected, and an empty map is left alone.
        if (world == data.Worlds.end()) world = data.Worlds.begin();
        if (world != data.Worlds.end()) world->second.SaveTimeStamp = now;
    }
    prepared.json = SaveRecordWriter::ToJson(data);
    prepared.bytes = Encode(prepared.json, form);
    // Happens only in the phone form, since Encode always gives bytes for the desktop.
    if (!prepared.bytes) prepared.error = "the save text is too long for the save stream";
    return prepared;
}

SaveFilePipeline::SaveResult SaveFilePipeline::Save(GameDataModel& data, const fs::path& saveDir, Form form,
                                                    bool idleCashInProgress, bool keepPreviousAsBackup) {
    Prepared prepared = Prepare(data, form, idleCashInProgress);
    SaveResult result;
    // Moved before the check, so the caller gets the JSON text even when it could not be encoded.
    result.json = std::move(prepared.json);
    if (!prepared.bytes) {
        result.error = prepared.error;
        return result;
    }
    // Writes on the calling thread, and the caller decides about the backup; in DataLoader's saves
    // writer_ keeps track of that instead.
    const SaveFileStore::Outcome written =
        SaveFileStore::Write(FilePath(saveDir), *prepared.bytes, keepPreviousAsBackup);
    result.ok = written.ok;
    result.error = written.error;
    result.warning = written.warning;
    return result;
}

} // namespace vellora
