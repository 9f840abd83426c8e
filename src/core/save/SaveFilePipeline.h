#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameDataModel.h"

namespace vellora {

// The save file from disk to the record and back, without the scene parts of
// the save owner (timers, the platform's data directory, device settings).
// DataLoader calls it with its save directory.
//
// Loading never fails: a file that cannot be read, is not the expected stream,
// is not one JSON object or holds no player's record is moved aside (it is the player's only copy) and
// the backup of the previous save is tried; without a readable one the game
// starts from the new-player record. Saving writes durably through
// SaveFileStore, so a failed or interrupted save leaves the previous file.
class SaveFilePipeline {
public:
    // Desktop files hold the JSON text; phone files wrap it in the binary
    // record stream.
    enum class Form { Desktop, Phone };

    // Where the loaded record came from.
    enum class Source {
        NoFile,   // no save and no backup: a first start on this device
        File,     // the save file
        Backup,   // the save was missing or unreadable; its backup loaded
        Defaults, // nothing readable: new-player record, device settings kept
        Denied,   // a save that may not be opened: nothing moved, new-player record, no saving this run
    };

    struct LoadReport {
        Source source = Source::NoFile;
        std::vector<std::filesystem::path> movedAside; // unreadable files, kept under these names
        std::string problem;   // what was wrong, for the log and the player; empty after a clean load
        int skippedValues = 0; // malformed values that kept their defaults

        // The record holds the new-player defaults.
        bool NewPlayer() const { return source != Source::File && source != Source::Backup; }
        // No save ever existed here: the device settings are wiped and the
        // new-player graphics applied. Not after a lost save.
        bool FirstStart() const { return source == Source::NoFile; }
        // The player should hear that progress was lost or rolled back.
        bool Recovered() const { return source != Source::NoFile && source != Source::File; }
        // The files in place are the player's and cannot be read: this run
        // must not write over them.
        bool SavingRefused() const { return source == Source::Denied; }
    };

    struct LoadResult {
        GameDataModel data;
        LoadReport report;
    };

    struct SaveResult {
        bool ok = false;
        std::string error;   // the previous save is untouched
        std::string warning; // saved, but e.g. no backup could be kept
        std::string json;    // the text written (also on failure)
    };

    struct Decoded {
        std::optional<std::string> text; // UTF-8 JSON text
        std::string reason;              // why there is none
    };

    static Form FormOfThisPlatform();
    // saveDir followed by "/PlayerData.dat".
    static std::filesystem::path FilePath(const std::filesystem::path& saveDir);

    // The save of saveDir merged into a new record.
    static LoadResult Load(const std::filesystem::path& saveDir, Form form);
    // Stamps the current world's save time (unless idle income waits to be
    // collected, which must measure from the old stamp), writes the record.
    // keepPreviousAsBackup: the file in place is a good save (loaded as one
    // or written by this run) and becomes the backup.
    static SaveResult Save(GameDataModel& data, const std::filesystem::path& saveDir, Form form,
                           bool idleCashInProgress, bool keepPreviousAsBackup = true);
    // Save's work before the disk: stamps the record and makes the file's
    // bytes (nothing, with error set, when they cannot be made).
    struct Prepared {
        std::string json;
        std::optional<std::string> bytes;
        std::string error;
    };
    static Prepared Prepare(GameDataModel& data, Form form, bool idleCashInProgress);

    // The steps, for the loader, tests and fuzzing.
    static Decoded Decode(std::string_view fileBytes, Form form);
    // Nothing for a text too long for the phone stream's length prefix.
    static std::optional<std::string> Encode(std::string_view json, Form form);
    // Decodes, parses and merges into target; target is untouched unless the
    // bytes are a readable save holding a player's record (then true).
    // reason says why not.
    static bool MergeFile(std::string_view fileBytes, Form form, GameDataModel& target, std::string& reason,
                          int& skippedValues);
};

} // namespace vellora
