#pragma once
#include <cstdint>

namespace vellora::engine {

class Object;

namespace detail {
// Shared between an object and its weak handles; outlives the object while
// handles exist. Main thread only.
struct Anchor {
    uint32_t refs = 1;
    bool alive = true;
    Object* object = nullptr;

    void Retain() { ++refs; }
    void Release() {
        if (--refs == 0) Free(this);
    }

    // Kept side by side in blocks: every frame reads the anchors of many
    // handles, and scattered over the heap each is a cache miss of its own.
    static Anchor* Make();
    static void Free(Anchor* anchor);
};
} // namespace detail

// Base of scene objects and components: an id and the liveness that weak
// handles (Ref) and weak-bound callbacks (Action, events) test.
// An object counts as dead from the moment Destroy is called on it (its
// memory is freed at the end of the frame).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return id_; }
    // False once Destroy was called.
    bool IsAlive() const { return anchor_->alive; }

    // Marks the object (a GameObject with its children and components, or
    // one component) destroyed now; callbacks and memory follow at the end of
    // the frame. Null is ignored.
    static void Destroy(Object* object);

    detail::Anchor* anchor() const { return anchor_; }

protected:
    friend class Engine;
    void MarkDead() { anchor_->alive = false; }

private:
    detail::Anchor* anchor_;
    uint64_t id_;
};

// True when the object exists and Destroy was not called on it.
inline bool IsAlive(const Object* o) { return o && o->IsAlive(); }

} // namespace vellora::engine
