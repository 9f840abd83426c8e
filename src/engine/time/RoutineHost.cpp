/*
 * Instance checks the cached reference on each call and builds the object and its component only
 * when that reference is empty.
 */
#include "engine/time/RoutineHost.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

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
