#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora::engine {

// A persistent object that runs routines and timers for classes that own no
// suitable scene object (static managers). It is created on first use,
// survives scene loads and is never deactivated.
//
//   RoutineHandle h = RoutineHost::Start(FadeMusic(2.0f));
//   RoutineHost::Stop(h);
class RoutineHost final : public Component {
public:
    static RoutineHost& Instance();
    static RoutineHandle Start(Routine routine) { return Instance().StartCoroutine(std::move(routine)); }
    static void Stop(RoutineHandle handle) { Instance().StopCoroutine(handle); }

private:
    static inline Ref<RoutineHost> instance_;
};

} // namespace vellora::engine
