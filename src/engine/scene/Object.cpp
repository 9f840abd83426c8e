#include "engine/scene/Object.h"

#include "engine/Engine.h"

namespace vellora::engine {
namespace {
uint64_t nextId = 1;
}

Object::Object() : anchor_(new detail::Anchor()), id_(nextId++) { anchor_->object = this; }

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
