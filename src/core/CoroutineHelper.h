#pragma once
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// Runs the timed routines of classes that own no suitable scene object
// (audio, notifications, attribution, the backend login). A persistent
// single instance of the first scene; the routines themselves run on the
// engine's persistent routine host, so they never end with a scene and work
// before the first scene exists.
class CoroutineHelper : public engine::Component, public engine::SingleInstance<CoroutineHelper> {
public:
    static engine::RoutineHandle StartCoroutine(engine::Routine routine);
    static void StopCoroutine(engine::RoutineHandle routine);

protected:
    void Awake() override { ClaimInstance(true); }
};

} // namespace vellora
