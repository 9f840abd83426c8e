#pragma once
#include <cstring>
#include <deque>
#include <type_traits>
#include <utility>

#include "engine/Action.h"
#include "engine/InstanceList.h"

namespace vellora::engine {

namespace detail {
// Identity of a subscribed function, so that it can be removed again.
struct MethodKey {
    const void* owner = nullptr;
    const void* type = nullptr; // null: a callable removable only by owner
    unsigned char bytes[16] = {};

    template <class M>
    static MethodKey Of(const void* owner, M method) {
        static_assert(sizeof(M) <= sizeof(bytes));
        static const char tag = 0;
        MethodKey k;
        k.owner = owner;
        k.type = &tag;
        std::memcpy(k.bytes, &method, sizeof(M));
        return k;
    }
    bool operator==(const MethodKey& o) const {
        return owner == o.owner && type == o.type && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
    }
};
} // namespace detail

// Every event links itself into one list so that tests can clear them all.
class EventBase : public detail::InstanceList<EventBase> {
public:
    EventBase() = default;
    virtual ~EventBase() = default;

    virtual void Clear() = 0;
    // Clears every event of the process (StaticReset::ResetAll calls it).
    static void ClearAll() {
        ForEachInstance([](EventBase& e) { e.Clear(); });
    }
};

// A static event with zero or one argument, the way classes announce changes
// (CurrencyManager::OnCoinsChangedEvent). Listeners are called synchronously,
// in subscription order, over a snapshot: one added during a raise is first
// called at the next raise, one removed during a raise is skipped. A listener
// whose owner is destroyed is dropped by itself.
//
//   static inline Event<> OnCoinsChangedEvent;
//   CurrencyManager::OnCoinsChangedEvent.Add(this, &TitleBarUI::Refresh);     // in OnEnable
//   CurrencyManager::OnCoinsChangedEvent.Remove(this, &TitleBarUI::Refresh);  // in OnDisable
//   CurrencyManager::OnCoinsChangedEvent.Raise();
//
// Adding the same listener twice calls it twice; Remove takes away the last
// one added, as delegates do.
template <class... Args>
class Event final : public EventBase {
    static_assert(sizeof...(Args) <= 1, "events carry at most one argument");

public:
    Event() = default;

    template <class O, class C>
    void Add(O* owner, void (C::*method)(Args...)) {
        Push(detail::MethodKey::Of(owner, method), Bind(owner, method));
    }
    template <class O, class C>
    void Add(O* owner, void (C::*method)(Args...) const) {
        Push(detail::MethodKey::Of(owner, method), Bind(owner, method));
    }
    void Add(void (*function)(Args...)) { Push(detail::MethodKey::Of(nullptr, function), Action<Args...>(function)); }
    // A callable owned by an object; removed with RemoveAll(owner) or when the owner dies.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    void Add(const Object* owner, F f) {
        detail::MethodKey key;
        key.owner = owner;
        Push(key, Action<Args...>(owner, std::move(f)));
    }

    template <class O, class C>
    void Remove(O* owner, void (C::*method)(Args...)) {
        RemoveKey(detail::MethodKey::Of(owner, method));
    }
    template <class O, class C>
    void Remove(O* owner, void (C::*method)(Args...) const) {
        RemoveKey(detail::MethodKey::Of(owner, method));
    }
    void Remove(void (*function)(Args...)) { RemoveKey(detail::MethodKey::Of(nullptr, function)); }
    // Every listener of this owner.
    void RemoveAll(const void* owner) {
        for (auto& e : entries_)
            if (!e.removed && e.key.owner == owner) Drop(e);
        Compact();
    }

    void Raise(Args... args) {
        const size_t count = entries_.size();
        ++depth_;
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i]; // a deque keeps references through appends
            if (e.removed) continue;
            if (!e.action.OwnerAlive()) {
                Drop(e);
                continue;
            }
            e.action(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    // Listeners whose owners are alive.
    int Count() const {
        int n = 0;
        for (const auto& e : entries_) n += !e.removed && e.action.OwnerAlive();
        return n;
    }
    bool HasListeners() const { return Count() > 0; }
    void Clear() override {
        for (auto& e : entries_) Drop(e);
        Compact();
    }

private:
    struct Entry {
        detail::MethodKey key;
        Action<Args...> action;
        bool removed = false;
    };

    void Push(const detail::MethodKey& key, Action<Args...> action) {
        // Drop the entries of dead owners now and then, so rarely raised
        // events do not collect them.
        if (depth_ == 0 && entries_.size() >= 16 && (entries_.size() & 15) == 0) {
            for (auto& e : entries_)
                if (!e.removed && !e.action.OwnerAlive()) Drop(e);
            Compact();
        }
        entries_.push_back(Entry{key, std::move(action), false});
    }
    void RemoveKey(const detail::MethodKey& key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (!it->removed && it->key == key) {
                Drop(*it);
                break;
            }
        }
        Compact();
    }
    void Drop(Entry& e) {
        e.removed = true;
        dirty_ = true;
    }
    void Compact() {
        if (depth_ != 0 || !dirty_) return;
        dirty_ = false;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::deque<Entry> entries_;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace vellora::engine
