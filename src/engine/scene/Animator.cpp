/*
 * Stores named parameters and runs drivers, small animations that follow them. The setters call
 * Changed only when Set reports a new or different value. LateUpdate steps the drivers in the
 * order they were added and writes to the transform or to the sprites' colours; when none needs
 * another step, it notes version_ and sleeps while that stands still. Each driver's state
 * remembers what it applied or where it began, so that OnDisable can take transform changes back.
 */
#include "engine/scene/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace vellora::engine {
namespace {

// Scans parallel arrays, with the hash as a quick filter and the name settling collisions. The
// pointer is into the list's values, so adding a parameter may invalidate it; an unknown name
// gives null.
template <class List>
auto* Find(List& list, Animator::ParameterName name) {
    for (size_t i = 0; i < list.hashes.size(); ++i)
        if (list.hashes[i] == name.hash() && list.names[i] == name.name()) return &list.values[i].value;
    return static_cast<decltype(&list.values.front().value)>(nullptr);
}
// Remembers the outcome in `place`: a found index is used directly, and a failed search resumes
// where it stopped. After 3 parameters were searched in vain, the next call starts at the fourth.
// This needs entries to keep their positions.
template <class List, class Place>
auto* Find(List& list, Animator::ParameterName name, Place& place) {
    if (place.index < list.hashes.size()) return &list.values[place.index].value;
    for (size_t i = place.searched; i < list.hashes.size(); ++i)
        if (list.hashes[i] == name.hash() && list.names[i] == name.name()) {
            place.index = i;
            return &list.values[i].value;
        }
    place.searched = list.hashes.size();
    return static_cast<decltype(&list.values.front().value)>(nullptr);
}
// True when it changed a value or added one.
template <class List, class T>
bool Set(List& list, Animator::ParameterName name, T value) {
    if (auto* v = Find(list, name)) {
        bool changed;
        // Compares bits, so storing the same NaN again is no change, though going from 0 to -0 is
        // one.
        if constexpr (std::is_same_v<T, float>) changed = std::bit_cast<uint32_t>(*v) != std::bit_cast<uint32_t>(value);
        else changed = *v != value;
        *v = value;
        return changed;
    }
    // The three arrays grow together, as one index serves them all.
    list.hashes.push_back(name.hash());
    list.names.emplace_back(name.name());
    list.values.push_back({value});
    return true;
}

} // namespace

void Animator::SetBool(ParameterName name, bool value) {
    if (Set(bools_, name, value)) Changed();
}
// Reading a parameter that was never set gives false or zero and does not create it.
bool Animator::GetBool(ParameterName name) const {
    const bool* v = Find(bools_, name);
    return v && *v;
}
void Animator::SetInteger(ParameterName name, int value) {
    if (Set(ints_, name, value)) Changed();
}
int Animator::GetInteger(ParameterName name) const {
    const int* v = Find(ints_, name);
    return v ? *v : 0;
}
void Animator::SetFloat(ParameterName name, float value) {
    if (Set(floats_, name, value)) Changed();
}
float Animator::GetFloat(ParameterName name) const {
    const float* v = Find(floats_, name);
    return v ? *v : 0.0f;
}
void Animator::SetTrigger(ParameterName name) {
    if (Set(triggers_, name, true)) Changed();
    // Logged on every call, even when the trigger was already set.
    triggerLog.emplace_back(name.name());
}
void Animator::ResetTrigger(ParameterName name) {
    bool* v = Find(triggers_, name);
    if (!v || !*v) return;
    *v = false;
    Changed();
}
bool Animator::IsTriggerSet(ParameterName name) const {
    const bool* v = Find(triggers_, name);
    return v && *v;
}
// Reads and clears in one step, so a set trigger is answered with true once.
bool Animator::ConsumeTrigger(ParameterName name) {
    bool* v = Find(triggers_, name);
    if (!v || !*v) return false;
    *v = false;
    Changed();
    return true;
}

void Animator::AddDriver(Driver driver) {
    DriverState d;
    d.driver = std::move(driver);
    d.parameterHash = Fnv1a::Hash32(d.driver.parameter);
    // The negated test also catches NaN. LateUpdate divides by the period, so 0, -2 and NaN all
    // become 1.
    if (!(d.driver.period > 0.0f)) d.driver.period = 1.0f;
    drivers_.push_back(std::move(d));
    // A new driver needs a step although no parameter changed.
    idle_ = false;
    WakeLateUpdates();
}

// Bob subtracts just its own offset, which keeps movement made by others; the scale and shake
// drivers go back to the recorded base. Fade and Tint colours stay. `running` is left for the
// caller to clear.
void Animator::Undo(DriverState& d) {
    Transform* t = transform();
    if (d.driver.kind == DriverKind::Bob && d.applied != 0.0f) {
        Vec3 p = t->localPosition();
        p.y -= d.applied;
        t->SetLocalPosition(p);
    } else if ((d.driver.kind == DriverKind::Bounce || d.driver.kind == DriverKind::Pulse ||
                d.driver.kind == DriverKind::Pop) &&
               d.running) {
        t->SetLocalScale(d.base);
    } else if (d.driver.kind == DriverKind::Shake && d.running) {
        t->SetLocalRotationZ(d.base.z);
    }
    d.applied = 0.0f;
}

// The scale it began from times `factor`, remembering where it began.
void Animator::Swell(DriverState& d, float factor) {
    // Recorded only at the start; taking it again later would compound the swelling.
    if (!d.running) d.base = transform()->localScale();
    d.running = true;
    d.applied = factor;
    transform()->SetLocalScale(d.base * factor);
}

void Animator::OnDisable() {
    // Makes the first update after re-enabling run in full, even if no parameter changed
    // meanwhile.
    idle_ = false;
    WakeLateUpdates();
    for (DriverState& d : drivers_) {
        // Comes before `running` is cleared, because Undo reads it.
        Undo(d);
        d.running = false;
        d.time = 0.0f;
        d.was = false;
    }
}

void Animator::LateUpdate() {
    // Idle until a parameter changes: no work, and no call, until then.
    if (idle_ && idleAt_ == version_) {
        SleepLateUpdates();
        return;
    }
    // Idle: every driver waits for a parameter to change (none is moving).
    bool idle = true;
    // A negative speed stops the drivers, and a NaN or infinite one counts as 1.
    const float dt = Time::deltaTime() * (std::isfinite(speed) ? std::max(0.0f, speed) : 1.0f);
    for (DriverState& d : drivers_) {
        const Driver& v = d.driver;
        const ParameterName parameter{v.parameter, d.parameterHash};
        const auto isOn = [&] {
            const bool* b = Find(bools_, parameter, d.boolPlace);
            return b && *b;
        };
        // Clears the trigger for everyone: of two drivers on the same trigger, only the first in
        // the list sees it.
        const auto consume = [&] {
            bool* t = Find(triggers_, parameter, d.triggerPlace);
            if (!t || !*t) return false;
            *t = false;
            Changed();
            return true;
        };
        switch (v.kind) {
        case DriverKind::Bob: {
            // With no parameter named, the driver is always on.
            const bool on = v.parameter.empty() || isOn();
            if (on) idle = false;
            d.time = on ? std::fmod(d.time + dt, v.period) : 0.0f;
            const float offset = on ? v.amount * std::sin(2.0f * Mathf::PI * d.time / v.period) : 0.0f;
            if (offset == d.applied) break;
            Vec3 p = transform()->localPosition();
            // Adds only the difference from the last offset, so other code may move the object
            // too: going from 0.3 to 0.5 adds 0.2.
            p.y += offset - d.applied;
            transform()->SetLocalPosition(p);
            d.applied = offset;
            break;
        }
        case DriverKind::Bounce: {
            if (consume()) {
                // A trigger during a bounce restarts the time but keeps the first base, as the
                // current scale is already swollen.
                if (!d.running) d.base = transform()->localScale();
                d.running = true;
                d.time = 0.0f;
            }
            if (!d.running) break;
            idle = false;
            d.time += dt;
            const float u = Mathf::Clamp01(d.time / v.period);
            // From the scale it had when the bounce began, back to it exactly.
            if (u >= 1.0f) {
                d.running = false;
                d.applied = 0.0f;
                transform()->SetLocalScale(d.base);
                break;
            }
            d.applied = v.amount * std::sin(Mathf::PI * u);
            transform()->SetLocalScale(d.base * (1.0f + d.applied));
            break;
        }
        case DriverKind::Fade: {
            // Nothing to follow until the parameter is first set.
            const float* f = Find(floats_, parameter, d.floatPlace);
            const bool* b = Find(bools_, parameter, d.boolPlace);
            if (!f && !b) break;
            // A float parameter takes precedence over a bool of the same name.
            const float target = f ? Mathf::Clamp01(*f) : (*b ? 1.0f : 0.0f);
            const float next = Mathf::MoveTowards(d.alpha, target, dt / v.period);
            // Here `running` means the alpha has been written since enabling, so the first pass
            // writes it even when it already equals the target.
            if (next == d.alpha && d.running) break;
            idle = false;
            d.alpha = next;
            d.running = true;
            for (SpriteRenderer* sr : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
                sr->color.a = d.alpha;
            if (v.deactivateWhenFaded && d.alpha <= 0.0f) {
                // Switching off runs OnDisable, which settles every driver.
                gameObject()->SetActive(false);
                // Leaves idle_ as OnDisable set it, instead of overwriting it below.
                return;
            }
            break;
        }
        case DriverKind::Shake: {
            if (consume()) {
                // The turn it began from (base.z), back to it exactly.
                if (!d.running) d.base.z = transform()->localRotationZ();
                d.running = true;
                d.time = 0.0f;
            }
            if (!d.running) break;
            idle = false;
            d.time += dt;
            const float u = d.time / v.period;
            if (u >= 1.0f) {
                d.running = false;
                transform()->SetLocalRotationZ(d.base.z);
                break;
            }
            // Three full swings whose size falls linearly to zero. With amount 12, the first peak
            // at u = 1/12 turns by 11.
            transform()->SetLocalRotationZ(d.base.z + v.amount * (1.0f - u) * std::sin(6.0f * Mathf::PI * u));
            break;
        }
        case DriverKind::Pulse: {
            const bool on = v.parameter.empty() || isOn();
            if (!on) {
                if (d.running) Undo(d);
                d.running = false;
                d.time = 0.0f;
                break;
            }
            idle = false;
            d.time = std::fmod(d.time + dt, v.period);
            // The factor runs smoothly from 1 to 1 + amount at half the period and back, so an
            // amount of 0.2 peaks at 1.2.
            Swell(d, 1.0f + v.amount * 0.5f * (1.0f - std::cos(2.0f * Mathf::PI * d.time / v.period)));
            break;
        }
        case DriverKind::Pop: {
            const bool on = isOn();
            // `was` finds the moment the bool rises; only then does the time restart.
            if (on && !d.was) d.time = 0.0f;
            d.was = on;
            if (!on) {
                if (d.running) Undo(d);
                d.running = false;
                break;
            }
            if (d.running && d.applied == 0.0f) break; // gone until the bool drops
            idle = false;
            d.time += dt;
            const float u = Mathf::Clamp01(d.time / v.period);
            // Up to the swell in the first third, then down to nothing.
            const float factor = u < 1.0f / 3.0f ? 1.0f + v.amount * 3.0f * u : (1.0f + v.amount) * 1.5f * (1.0f - u);
            // An exact zero, because the check above recognises a finished pop by applied == 0.
            Swell(d, u >= 1.0f ? 0.0f : factor);
            break;
        }
        case DriverKind::Tint: {
            const bool started = consume();
            if (!started && !d.running) break;
            idle = false;
            auto sprites = gameObject()->GetComponentsInChildren<SpriteRenderer>(true);
            if (started) {
                d.running = true;
                d.time = 0.0f;
                d.from.clear();
                // Starting colours are matched to sprites by index, so the loop below is bounded
                // by both lists. A repeated trigger starts from the colours shown at that moment.
                for (SpriteRenderer* sr : sprites) d.from.push_back(sr->color);
            }
            d.time += dt;
            const float u = Mathf::Clamp01(d.time / v.period);
            for (size_t i = 0; i < sprites.size() && i < d.from.size(); ++i) {
                const Color a = d.from[i];
                // Alpha is the sprite's current one, which lets a Fade run alongside.
                sprites[i]->color = {a.r + (v.color.r - a.r) * u, a.g + (v.color.g - a.g) * u,
                                     a.b + (v.color.b - a.b) * u, sprites[i]->color.a};
            }
            if (u >= 1.0f) d.running = false;
            break;
        }
        }
    }
    // Set after the loop, since drivers that consume triggers call Changed inside it.
    idle_ = idle;
    idleAt_ = version_;
}

} // namespace vellora::engine
