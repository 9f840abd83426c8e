#pragma once
#include <type_traits>

#include "engine/scene/Object.h"

namespace vellora::engine {

// A weak handle to a scene object or component: null as soon as Destroy is
// called on the target. Store these, not raw pointers, for anything another
// object may destroy (instances, targets, registries).
//
//   static inline Ref<WindowManager> instance;
//   instance = this;
//   if (instance) instance->Open(...);
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) { Reset(p); } // NOLINT: as easy as assigning a pointer
    Ref(const Ref& o) : ptr_(o.ptr_), anchor_(o.anchor_) {
        if (anchor_) anchor_->Retain();
    }
    Ref(Ref&& o) noexcept : ptr_(o.ptr_), anchor_(o.anchor_) {
        o.ptr_ = nullptr;
        o.anchor_ = nullptr;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) { // NOLINT
        Reset(o.get());
    }
    ~Ref() {
        if (anchor_) anchor_->Release();
    }
    Ref& operator=(const Ref& o) {
        if (this != &o) Reset(o.get());
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            if (anchor_) anchor_->Release();
            ptr_ = o.ptr_;
            anchor_ = o.anchor_;
            o.ptr_ = nullptr;
            o.anchor_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }

    T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); } // NOLINT: reads like a pointer

    void Reset(T* p = nullptr) {
        if (anchor_) anchor_->Release();
        ptr_ = p;
        anchor_ = p ? static_cast<const Object*>(p)->anchor() : nullptr;
        if (anchor_) anchor_->Retain();
    }

private:
    T* ptr_ = nullptr;
    detail::Anchor* anchor_ = nullptr;
};

} // namespace vellora::engine
