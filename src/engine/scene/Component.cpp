/*
 * Passes a component's requests on to the current engine, which runs the update lists, the
 * routines and the timers. Without an engine, starting a routine or timer gives an empty handle,
 * the queries give false and the cancelling calls do nothing. Starting one also needs a living
 * component on an object, while stopping, cancelling and asking do not.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/Log.h"
#include "engine/time/Time.h"

namespace vellora::engine {

void Component::WakeUpdates() {
    if (!updateSleeping_) return;
    updateSleeping_ = false;
    // A component woken before it has left the list needs only the cleared flag. ResumeUpdates is
    // for one that has left it, and is skipped before Start and once Destroy was called.
    if (!inUpdaters_ && started_ && !dying_ && Engine::Exists()) Engine::Current().ResumeUpdates(this);
}

void Component::WakeLateUpdates() {
    if (!lateUpdateSleeping_) return;
    lateUpdateSleeping_ = false;
    if (!inLateUpdaters_ && started_ && !dying_ && Engine::Exists()) Engine::Current().ResumeLateUpdates(this);
}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::Update() { noUpdate_ = true; }
void Component::LateUpdate() { noLateUpdate_ = true; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object, or before Awake, the new value is only stored and no callback runs.
    if (!IsAlive() || !awake_ || !gameObject_->activeInHierarchy()) return;
    Engine& e = Engine::Current();
    if (enabled) e.EnableComponent(this);
    else e.DisableComponent(this);
}

// Can be false while enabled() is true, for instance on an inactive object or as soon as Destroy
// is called.
bool Component::isActiveAndEnabled() const { return enableCalled_ && IsAlive(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // gameObject_ is still null while the constructor runs, since Attach sets it afterwards, so a
    // routine started there is refused with the warning.
    if (!gameObject_ || !IsAlive() || !gameObject_->activeInHierarchy() || !Engine::Exists()) {
        Log::Warning("A routine could not be started because the object '" +
                     (gameObject_ ? gameObject_->name() : std::string("(none)")) + "' is inactive or destroyed");
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (Engine::Exists()) Engine::Current().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Engine::Exists()) Engine::Current().routines().StopAllOf(this);
}

bool Component::IsRunning(RoutineHandle handle) const {
    return Engine::Exists() && Engine::Current().routines().IsRunning(handle);
}

TimerHandle Component::Invoke(Action<> callback, float delay) {
    // Unlike StartCoroutine, this does not ask whether the object is active, so a hidden one can
    // start timers.
    if (!gameObject_ || !IsAlive() || !Engine::Exists()) return {};
    return Engine::Current().timers().Add(this, std::move(callback), delay, 0.0f, false, Time::frameCount(),
                                          Time::time());
}

TimerHandle Component::InvokeRepeating(Action<> callback, float firstDelay, float period) {
    if (!gameObject_ || !IsAlive() || !Engine::Exists()) return {};
    return Engine::Current().timers().Add(this, std::move(callback), firstDelay, period, true, Time::frameCount(),
                                          Time::time());
}

void Component::CancelInvoke(TimerHandle handle) {
    if (Engine::Exists()) Engine::Current().timers().Cancel(handle);
}

void Component::CancelInvoke() {
    if (Engine::Exists()) Engine::Current().timers().CancelAllOf(this);
}

bool Component::IsInvoking() const { return Engine::Exists() && Engine::Current().timers().AnyOf(this); }

bool Component::IsInvoking(TimerHandle handle) const {
    return Engine::Exists() && Engine::Current().timers().IsActive(handle);
}

} // namespace vellora::engine
