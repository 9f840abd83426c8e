/*
 * Forwards starting and stopping of routines to the engine's routine host, without touching the
 * component instance.
 */
#include "core/CoroutineHelper.h"

#include "engine/Engine.h"
#include "engine/time/RoutineHost.h"

namespace vellora {

engine::RoutineHandle CoroutineHelper::StartCoroutine(engine::Routine routine) {
    return engine::RoutineHost::Start(std::move(routine));
}

void CoroutineHelper::StopCoroutine(engine::RoutineHandle routine) {
    // A stop that arrives after the engine is gone does nothing.
    if (engine::Engine::Exists()) engine::RoutineHost::Stop(routine);
}

} // namespace vellora
