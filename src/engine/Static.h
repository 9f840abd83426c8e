#pragma once
#include <type_traits>
#include <utility>

#include "engine/InstanceList.h"

namespace vellora::engine {

namespace detail {
// Every Static links itself into one list, the way events do, so that
// StaticReset::ResetAll can put them all back.
class StaticNode : public InstanceList<StaticNode> {
public:
    StaticNode() = default;
    explicit StaticNode(Unlisted u) : InstanceList(u) {}
    virtual ~StaticNode() = default;

    virtual void RestoreInitialValue() = 0;
    // Every Static of the process back to its initial value.
    static void RestoreAll() {
        ForEachInstance([](StaticNode& s) { s.RestoreInitialValue(); });
    }
};

// Arguments that build the held value in place (never a copy of the Static).
template <class Self, class T, class... A>
concept BuildsInPlace = sizeof...(A) > 0 && std::is_constructible_v<T, A...> &&
                        !(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, Self> && ...));
} // namespace detail

// A piece of static state that keeps its initial value and goes back to it
// on StaticReset::ResetAll, so the default is written once, in the
// definition:
//
//   static Static<bool> LoggedIn;                      // in the class
//   Static<bool> PlayFabLogin::LoggedIn = false;       // in the .cpp
//   Static<std::map<int, double>> ratesPerWorld;       // a file's own state
//
// It reads and assigns like the value it holds: a class type (string,
// optional, map, a struct) is one, with all its members; any other type
// converts to it and takes its assignments and arithmetic. Two spots need
// the type spelled out: `x = T{}` rather than `x = {}` for a class type
// (braces alone also fit the Static itself), and a template that deduces
// from its arguments, `std::max<float>(x, y)`.
template <class T, bool = std::is_class_v<T> && !std::is_final_v<T>>
class Static;

template <class T>
class Static<T, true> final : public T, private detail::StaticNode {
public:
    Static() : T(), initialValue_(Held()) {}
    Static(const T& initial) : T(initial), initialValue_(Held()) {}       // NOLINT: as easy as the plain value
    Static(T&& initial) : T(std::move(initial)), initialValue_(Held()) {} // NOLINT
    // Explicit, so that an assignment of anything but a T goes to T's own.
    template <class... A>
    requires detail::BuildsInPlace<Static, T, A...>
    explicit Static(A&&... a) : T(std::forward<A>(a)...), initialValue_(Held()) {}
    // A copy (`auto x = someStatic;`, a lambda returning one) only holds the
    // value: ResetAll leaves it alone.
    Static(const Static& o) : T(o.Held()), detail::StaticNode(Unlisted{}), initialValue_(Held()) {}

    using T::operator=;
    Static& operator=(const Static& o) {
        Held() = o.Held();
        return *this;
    }

private:
    // Named apart from anything a held class may have: its own members stay in view.
    T& Held() { return *this; }
    const T& Held() const { return *this; }
    void RestoreInitialValue() override { Held() = initialValue_; }

    T initialValue_;
};

template <class T>
class Static<T, false> final : private detail::StaticNode {
public:
    Static() : value_(), initialValue_() {}
    Static(const T& initial) : value_(initial), initialValue_(initial) {} // NOLINT: as easy as the plain value
    Static(const Static& o) : detail::StaticNode(Unlisted{}), value_(o.value_), initialValue_(o.value_) {}

    Static& operator=(const Static& o) {
        value_ = o.value_;
        return *this;
    }
    Static& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    operator T&() { return value_; }             // NOLINT: reads like the plain value
    operator const T&() const { return value_; } // NOLINT

    template <class U>
    Static& operator+=(const U& u) {
        value_ += u;
        return *this;
    }
    template <class U>
    Static& operator-=(const U& u) {
        value_ -= u;
        return *this;
    }
    template <class U>
    Static& operator*=(const U& u) {
        value_ *= u;
        return *this;
    }
    template <class U>
    Static& operator/=(const U& u) {
        value_ /= u;
        return *this;
    }
    Static& operator++() {
        ++value_;
        return *this;
    }
    T operator++(int) { return value_++; }
    Static& operator--() {
        --value_;
        return *this;
    }
    T operator--(int) { return value_--; }

private:
    void RestoreInitialValue() override { value_ = initialValue_; }

    T value_;
    T initialValue_;
};

} // namespace vellora::engine
