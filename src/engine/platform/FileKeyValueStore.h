#pragma once
#include <cstddef>
#include <string>

#include "engine/platform/MemoryKeyValueStore.h"

namespace vellora::engine {

// Settings in a text file of the data directory. Read once when created (a
// broken line is skipped with a warning); Flush writes the whole file to a
// temporary name and renames it over the old one, so a crash leaves either
// the old or the new file, never half of one. The engine flushes at quit.
//
// Only a regular file of at most MaxFileBytes is read. Anything else (a FIFO,
// a link to a device, a huge file) is refused with a warning: every setting
// keeps its default, and the file is left as it is, never written over.
class FileKeyValueStore final : public MemoryKeyValueStore {
public:
    static constexpr size_t MaxFileBytes = size_t{1} << 20;

    explicit FileKeyValueStore(std::string path);
    bool Flush() override;
    const std::string& path() const { return path_; }
    // The file was there but could not be read.
    bool refused() const { return refused_; }

private:
    void Load();
    std::string path_;
    bool refused_ = false;
    bool refusalLogged_ = false;
};

} // namespace vellora::engine
