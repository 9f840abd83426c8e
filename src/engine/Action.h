#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"

namespace vellora::engine {

// A stored callback. When it is bound to an owner (a scene object or a
// component), it does nothing once the owner is destroyed, so a callback kept
// by another object never runs on a dead one.
//
//   button.SetClickFunction(Bind(this, &ShopWindow::Close));
//   Action<> later = Bind(this, [this] { Refresh(); });
//   Action<> plain = &SomeStaticClass::Tick;  // no owner
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {} // NOLINT
    template <class F,
              class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Action>>>
    Action(F f) : fn_(std::move(f)) {} // NOLINT: plain functions and lambdas convert
    template <class F>
    Action(const Object* owner, F f) : fn_(std::move(f)) {
        SetOwner(owner);
    }
    Action(const Action& o) : fn_(o.fn_) { SetOwnerAnchor(o.owner_); }
    Action(Action&& o) noexcept : fn_(std::move(o.fn_)), owner_(o.owner_) { o.owner_ = nullptr; }
    Action& operator=(const Action& o) {
        if (this != &o) {
            fn_ = o.fn_;
            SetOwnerAnchor(o.owner_);
        }
        return *this;
    }
    Action& operator=(Action&& o) noexcept {
        if (this != &o) {
            fn_ = std::move(o.fn_);
            if (owner_) owner_->Release();
            owner_ = o.owner_;
            o.owner_ = nullptr;
        }
        return *this;
    }
    ~Action() {
        if (owner_) owner_->Release();
    }

    // Runs the callback unless it is empty or its owner is gone.
    void operator()(Args... args) const {
        if (*this) fn_(std::forward<Args>(args)...);
    }
    void Invoke(Args... args) const { (*this)(std::forward<Args>(args)...); }
    // Set, and its owner (if any) alive.
    explicit operator bool() const { return fn_ && (!owner_ || owner_->alive); }
    bool HasOwner() const { return owner_ != nullptr; }
    bool OwnerAlive() const { return !owner_ || owner_->alive; }
    const Object* owner() const { return owner_ && owner_->alive ? owner_->object : nullptr; }
    bool IsOwnedBy(const Object* o) const { return owner_ && owner_->object == o; }

private:
    void SetOwner(const Object* owner) { SetOwnerAnchor(owner ? owner->anchor() : nullptr); }
    void SetOwnerAnchor(detail::Anchor* a) {
        if (a) a->Retain();
        if (owner_) owner_->Release();
        owner_ = a;
    }

    std::function<void(Args...)> fn_;
    detail::Anchor* owner_ = nullptr;
};

// A member function bound weakly to its object when that object is a scene
// object or component (plainly otherwise).
template <class O, class C, class R, class... A>
Action<A...> Bind(O* owner, R (C::*method)(A...)) {
    static_assert(std::is_base_of_v<C, O>, "method of another class");
    auto call = [owner, method](A... a) { (owner->*method)(std::forward<A>(a)...); };
    if constexpr (std::is_base_of_v<Object, O>) return Action<A...>(owner, std::move(call));
    else return Action<A...>(std::move(call));
}
template <class O, class C, class R, class... A>
Action<A...> Bind(O* owner, R (C::*method)(A...) const) {
    static_assert(std::is_base_of_v<C, O>, "method of another class");
    auto call = [owner, method](A... a) { (owner->*method)(std::forward<A>(a)...); };
    if constexpr (std::is_base_of_v<Object, O>) return Action<A...>(owner, std::move(call));
    else return Action<A...>(std::move(call));
}
// Any callable, weakly bound to an owner: Bind<int>(this, [this](int v) {...}).
template <class... A, class F>
Action<A...> Bind(const Object* owner, F f) {
    return Action<A...>(owner, std::move(f));
}

} // namespace vellora::engine
