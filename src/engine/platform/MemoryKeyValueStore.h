/*
 * A map from key to either an integer or a text, with getters and setters that the file-backed
 * store inherits unchanged. Derived classes reach values_ and dirty_ directly; the setters raise
 * dirty_, and a store that writes the values out has to lower it.
 */
#pragma once
#include <string>
#include <variant>

#include "engine/platform/KeyValueStore.h"
#include "engine/OrderedMap.h"

namespace vellora::engine {

// Settings kept in memory: the store of tests, and the body of the file store.
class MemoryKeyValueStore : public KeyValueStore {
public:
    using Value = std::variant<int, std::string>;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing to write, so it only counts the call and leaves dirty_ alone.
    bool Flush() override {
        ++flushCount;
        return true;
    }

    const OrderedMap<std::string, Value>& values() const { return values_; }
    int flushCount = 0;

protected:
    OrderedMap<std::string, Value> values_;
    bool dirty_ = false;
};

} // namespace vellora::engine
