#pragma once
#include <string>
#include <string_view>

namespace vellora::engine {

// Device settings: integers and texts by key, outside the save file.
// A missing key (or one holding the other kind) reads as the given default.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The engine's store; a process-wide memory store when no engine runs.
    static KeyValueStore& Current();

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the values to the device; false when that failed.
    virtual bool Flush() = 0;
};

} // namespace vellora::engine
