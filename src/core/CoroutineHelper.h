#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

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
