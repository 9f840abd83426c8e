#pragma once
#include <string>

#include "engine/platform/MemoryKeyValueStore.h"

namespace vellora::engine {

// Settings in a text file of the data directory. Read once when created (a
// broken line is skipped with a warning); Flush writes the whole file to a
// temporary name and renames it over the old one, so a crash leaves either
// the old or the new file, never half of one. The engine flushes at quit.
class FileKeyValueStore final : public MemoryKeyValueStore {
public:
    explicit FileKeyValueStore(std::string path);
    bool Flush() override;
    const std::string& path() const { return path_; }

private:
    void Load();
    std::string path_;
};

} // namespace vellora::engine
