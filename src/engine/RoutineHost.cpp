/*
 * Creates the host object on first use, marks it to survive scene loads, and returns that
 * component while instance_ stays set.
 */
#include "engine/RoutineHost.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace vellora::engine {

RoutineHost& RoutineHost::Instance() {
    if (!instance_) {
        GameObject* go = Engine::Current().CreateImmediate("RoutineHost");
        DontDestroyOnLoad(go);
        instance_ = go->AddComponent<RoutineHost>();
    }
    return *instance_;
}

} // namespace vellora::engine
