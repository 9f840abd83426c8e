#include "engine/scene/Object.h"

#include <memory>
#include <new>
#include <vector>

#include "engine/Engine.h"

namespace vellora::engine {
namespace {
uint64_t nextId = 1;

// Freed anchors are reused before a new block is taken; blocks live as long
// as the process. The sanitizer build keeps one allocation each, so a handle
// read after its anchor went is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

union AnchorSlot {
    AnchorSlot* next;
    alignas(detail::Anchor) unsigned char bytes[sizeof(detail::Anchor)];
};

struct AnchorPool {
    static constexpr size_t kBlock = 4096;
    AnchorSlot* free = nullptr;
    std::vector<std::unique_ptr<AnchorSlot[]>> blocks;

    void* Take() {
        if (!free) {
            blocks.push_back(std::make_unique<AnchorSlot[]>(kBlock));
            AnchorSlot* block = blocks.back().get();
            // Handed out in address order.
            for (size_t i = kBlock; i-- > 0;) {
                block[i].next = free;
                free = &block[i];
            }
        }
        AnchorSlot* slot = free;
        free = slot->next;
        return slot;
    }
    void Give(void* p) {
        auto* slot = static_cast<AnchorSlot*>(p);
        slot->next = free;
        free = slot;
    }
};

AnchorPool& Pool() {
    static AnchorPool* pool = new AnchorPool(); // never freed: anchors may outlive statics
    return *pool;
}
} // namespace

detail::Anchor* detail::Anchor::Make() {
    if (!kPooled) return new Anchor();
    return new (Pool().Take()) Anchor();
}

void detail::Anchor::Free(Anchor* anchor) {
    if (!kPooled) {
        delete anchor;
        return;
    }
    anchor->~Anchor();
    Pool().Give(anchor);
}

Object::Object() : anchor_(detail::Anchor::Make()), id_(nextId++) { anchor_->object = this; }

Object::~Object() {
    anchor_->alive = false;
    anchor_->object = nullptr;
    anchor_->Release();
}

void Object::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (Engine* e = Engine::TryCurrent()) e->MarkDestroyed(object);
}

} // namespace vellora::engine
