#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace vellora::engine {

// Reads a file from outside the game (a save, the settings, a picture that
// replaces a generated one) without trusting it: only a regular file, opened
// without blocking (a FIFO cannot hang the game) and never more than maxBytes
// (a link to /dev/zero cannot exhaust memory).
class BoundedFileReader {
public:
    // Denied: the file is there but may not be opened (its permissions).
    enum class Status { Ok, Missing, Failed, Denied };
    struct Result {
        Status status = Status::Failed;
        std::string bytes;
        std::string error; // for the log: what the file is and why it was refused
    };

    static Result Read(const std::filesystem::path& file, size_t maxBytes);
};

} // namespace vellora::engine
