#include "engine/platform/MemoryKeyValueStore.h"

namespace vellora::engine {

bool MemoryKeyValueStore::HasKey(std::string_view key) const { return values_.contains(std::string(key)); }

int MemoryKeyValueStore::GetInt(std::string_view key, int fallback) const {
    const Value* v = values_.Find(std::string(key));
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : fallback;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* v = values_.Find(std::string(key));
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(fallback);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key))) dirty_ = true;
}

void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

} // namespace vellora::engine
