#pragma once
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerHandle.h"

namespace vellora::engine {

class GameObject;
class Transform;

// Base of every behaviour on a scene object. Override the lifecycle calls you
// need; the engine calls them in this order:
//   Awake        once, when the object is first active (at creation when active)
//   OnEnable     each time the component becomes active and enabled
//   Start        once, in the frame after the first OnEnable, before Update
//   Update       every frame while active and enabled (only if overridden)
//   LateUpdate   every frame after the routines and timers (only if overridden)
//   OnDisable    when disabled, deactivated or destroyed
//   OnDestroy    at the end of the frame in which Destroy was called (if it woke)
// plus OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit(),
// OnTransformChildrenChanged() and OnTransformParentChanged().
//
//   class Blinker : public Component {
//   protected:
//       void Start() override { InvokeRepeating(&Blinker::Toggle, 1.0f, 0.5f); }
//       void Update() override { timer += Time::deltaTime(); }
//   private:
//       void Toggle() { ... }
//       float timer = 0;
//   };
//   auto* b = go->AddComponent<Blinker>();
//
// Do not call the base Update or LateUpdate: the base marks the component as
// not needing the call and takes it off the per-frame list.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // Enabling and disabling call OnEnable/OnDisable while the object is active;
    // a disabled component gets no Update but keeps its routines and timers.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Timed routines (see Routine.h). Starting one on an inactive object logs a
    // warning and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle handle) const;

    // Timers: a one-shot after `delay` seconds, or a repeating one with a
    // first delay and a period. First check in the frame after the call, at
    // most one firing per frame, missed periods skipped keeping the phase.
    // They run while the object is hidden and die with the component.
    TimerHandle Invoke(Action<> callback, float delay);
    TimerHandle InvokeRepeating(Action<> callback, float firstDelay, float period);
    template <class T>
    TimerHandle Invoke(void (T::*method)(), float delay) {
        return Invoke(Bind(static_cast<T*>(this), method), delay);
    }
    template <class T>
    TimerHandle InvokeRepeating(void (T::*method)(), float firstDelay, float period) {
        return InvokeRepeating(Bind(static_cast<T*>(this), method), firstDelay, period);
    }
    void CancelInvoke(TimerHandle handle);
    void CancelInvoke();
    bool IsInvoking() const;
    bool IsInvoking(TimerHandle handle) const;

protected:
    // Leaves the update list after this Update, for a component whose Update
    // would do nothing until WakeUpdates (a particle system with nothing to
    // move or emit): it costs the frame nothing meanwhile. Woken during the
    // update pass, it is updated in that pass when its turn is still to come,
    // as if it had stayed.
    void SleepUpdates() { updateSleeping_ = true; }
    void WakeUpdates();
    // The same for LateUpdate.
    void SleepLateUpdates() { lateUpdateSleeping_ = true; }
    void WakeLateUpdates();
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    uint64_t sequence_ = 0; // creation order
    bool enabled_ = true;
    bool awake_ = false;        // Awake has run
    bool enableCalled_ = false; // OnEnable ran and OnDisable not since
    bool started_ = false;
    bool startQueued_ = false;
    bool noUpdate_ = false; // base Update ran: not overridden
    bool noLateUpdate_ = false;
    bool updateSleeping_ = false; // asked to leave the update list
    bool inUpdaters_ = false;     // in the engine's update list
    bool lateUpdateSleeping_ = false;
    bool inLateUpdaters_ = false;
    bool dying_ = false;         // Destroy was called on it or its object
    bool destroyCalled_ = false; // OnDestroy ran
    std::vector<RoutineHandle> routines_;
};

} // namespace vellora::engine

#include "engine/scene/GameObject.h"

namespace vellora::engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
} // namespace vellora::engine
