#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"

namespace vellora::engine {

// The static `instance` of a single-instance class, set when it wakes.
//
//   class WindowManager : public Component, public SingleInstance<WindowManager> {
//   protected:
//       void Awake() override { if (!ClaimInstance()) return; ... }
//   };
//   WindowManager::instance->Open(w);
//
// The first instance wins. A later copy destroys its own object (unless told
// not to) and ClaimInstance returns false. `instance` turns null when the
// instance is destroyed.
template <class T>
class SingleInstance {
public:
    static inline Ref<T> instance;

protected:
    // persistent: the instance's object survives scene loads.
    bool ClaimInstance(bool persistent = false, bool destroyDuplicate = true) {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            if (destroyDuplicate) Object::Destroy(self->gameObject());
            return false;
        }
        instance = self;
        if (persistent) DontDestroyOnLoad(self->gameObject());
        return true;
    }
};

} // namespace vellora::engine
