/*
 * Keeps each setting as an int or a text in values_ and raises dirty_ only when a call really
 * changed something, which lets a derived store skip needless writes. Lookups build a std::string
 * from the view first, as the map is keyed by it.
 */
#include "engine/platform/MemoryKeyValueStore.h"

namespace vellora::engine {

bool MemoryKeyValueStore::HasKey(std::string_view key) const { return values_.contains(std::string(key)); }

int MemoryKeyValueStore::GetInt(std::string_view key, int fallback) const {
    const Value* v = values_.Find(std::string(key));
    // A text "5" read as an integer gives fallback, not 5: kinds are not converted.
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : fallback;
}

// Storing the value a key already has changes nothing to write.
void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    std::string name(key);
    if (const Value* v = values_.Find(name); v && std::holds_alternative<int>(*v) && std::get<int>(*v) == value) return;
    // Replaces a value of the other kind too, so a key has one kind at a time.
    values_.insert_or_assign(std::move(name), value);
    dirty_ = true;
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* v = values_.Find(std::string(key));
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(fallback);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    std::string name(key);
    if (const Value* v = values_.Find(name);
        v && std::holds_alternative<std::string>(*v) && std::get<std::string>(*v) == value)
        return;
    values_.insert_or_assign(std::move(name), std::string(value));
    dirty_ = true;
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key))) dirty_ = true;
}

void MemoryKeyValueStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

} // namespace vellora::engine
