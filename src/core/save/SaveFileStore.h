#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/BoundedFileReader.h"
#include "engine/time/DateTime.h"

namespace vellora {

// The save file on disk. A save is the player's only copy of the game, so a
// write never truncates the good file: the bytes go to a temporary file in the
// same directory, are flushed to the device, the previous file (when it is
// known to be a good save) is kept as "<name>.bak", and the new one is
// renamed into place.
class SaveFileStore {
public:
    struct Outcome {
        bool ok = false;
        std::string error;   // why it failed; the previous file is untouched
        std::string warning; // it worked, but, e.g., no backup could be kept
    };

    using ReadStatus = engine::BoundedFileReader::Status;
    using ReadResult = engine::BoundedFileReader::Result;

    struct MoveResult {
        std::optional<std::filesystem::path> movedTo;
        std::string error;
    };

    // Larger files are not save files; reading them would only exhaust memory.
    static constexpr size_t MaxFileBytes = size_t{256} << 20;

    // Creates the directory when missing, then writes durably. keepPrevious
    // false leaves the backup as it is: the file in place is not known to be
    // a good save, and must not replace a good backup.
    static Outcome Write(const std::filesystem::path& file, std::string_view bytes, bool keepPrevious = true);
    static ReadResult Read(const std::filesystem::path& file);
    // Renames an unreadable file to "<name>.corrupt-<UTC time>" beside it
    // (with "-2", "-3" ... when that name is taken), so it is kept for the
    // player but no longer loaded.
    static MoveResult MoveAside(const std::filesystem::path& file, engine::DateTime utcNow);
    static MoveResult MoveAside(const std::filesystem::path& file);

    static std::filesystem::path BackupPath(const std::filesystem::path& file);
    static std::filesystem::path TempPath(const std::filesystem::path& file);
    // ".corrupt-20240502T071531Z": basic ISO form, safe on every file system.
    static std::string CorruptSuffix(engine::DateTime utc);
};

} // namespace vellora
