/*
 * Looks for the engine on each call, so the store returned can change once an engine starts or
 * stops.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/Engine.h"
#include "engine/platform/MemoryKeyValueStore.h"

namespace vellora::engine {

KeyValueStore& KeyValueStore::Current() {
    if (Engine* e = Engine::TryCurrent()) return e->store();
    static MemoryKeyValueStore fallback;
    return fallback;
}

} // namespace vellora::engine
