#pragma once
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vellora::engine {

// Hash for std::pair and std::tuple keys, e.g. (world, dock, slot).
struct TupleHash {
    template <class... T>
    size_t operator()(const std::tuple<T...>& t) const {
        return std::apply([](const auto&... v) { return Combine({std::hash<std::decay_t<decltype(v)>>{}(v)...}); }, t);
    }
    template <class A, class B>
    size_t operator()(const std::pair<A, B>& p) const {
        return Combine({std::hash<A>{}(p.first), std::hash<B>{}(p.second)});
    }

private:
    static size_t Combine(std::initializer_list<size_t> hashes) {
        size_t h = 0x9e3779b97f4a7c15ULL;
        for (size_t v : hashes) h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

template <class K>
struct OrderedMapHash {
    using type = std::hash<K>;
};
template <class... T>
struct OrderedMapHash<std::tuple<T...>> {
    using type = TupleHash;
};
template <class A, class B>
struct OrderedMapHash<std::pair<A, B>> {
    using type = TupleHash;
};

// A map that iterates in insertion order, as every map the game walks must.
//
//   OrderedMap<std::string, int> m;
//   m["b"] = 2; m["a"] = 1;
//   for (auto& [key, value] : m) ...   // "b" first
//   if (auto* v = m.Find("a")) ...
//
// Entries are std::pair<K, V>; change values freely, never keys. Erase keeps
// the order of the rest (it is linear, the maps of the game are small).
template <class K, class V, class Hash = typename OrderedMapHash<K>::type>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const auto& e : init) insert_or_assign(e.first, e.second);
    }

    // The value of key, appended with a default value when absent.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    V& at(const K& key) {
        auto* v = Find(key);
        if (!v) throw std::out_of_range("OrderedMap::at");
        return *v;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<ptrdiff_t>(it->second);
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    bool ContainsKey(const K& key) const { return contains(key); }
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    // The value, or fallback when absent.
    V GetValueOr(const K& key, V fallback) const {
        const V* v = Find(key);
        return v ? *v : fallback;
    }

    // Adds a new key at the end; an existing key keeps its value and false is returned.
    bool Add(const K& key, V value) {
        if (contains(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // Replaces the value of an existing key in place, or appends.
    V& insert_or_assign(const K& key, V value) {
        V& slot = (*this)[key];
        slot = std::move(value);
        return slot;
    }
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const size_t pos = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(pos));
        for (size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }
    bool Remove(const K& key) { return erase(key); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    void Clear() { clear(); }

    size_t size() const { return entries_.size(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }

    // Entry by insertion position.
    value_type& EntryAt(size_t i) { return entries_[i]; }
    const value_type& EntryAt(size_t i) const { return entries_[i]; }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& e : entries_) keys.push_back(e.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const auto& e : entries_) values.push_back(e.second);
        return values;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& o) const { return entries_ == o.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_t, Hash> index_;
};

} // namespace vellora::engine
