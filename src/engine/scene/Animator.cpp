#include "engine/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace vellora::engine {
namespace {

template <class T>
T* Find(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (auto& [key, value] : list)
        if (key == name) return &value;
    return nullptr;
}
template <class T>
const T* Find(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (const auto& [key, value] : list)
        if (key == name) return &value;
    return nullptr;
}
template <class T>
void Set(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value) {
    if (T* v = Find(list, name)) *v = value;
    else list.emplace_back(std::string(name), value);
}

} // namespace

void Animator::SetBool(std::string_view name, bool value) { Set(bools_, name, value); }
bool Animator::GetBool(std::string_view name) const {
    const bool* v = Find(bools_, name);
    return v && *v;
}
void Animator::SetInteger(std::string_view name, int value) { Set(ints_, name, value); }
int Animator::GetInteger(std::string_view name) const {
    const int* v = Find(ints_, name);
    return v ? *v : 0;
}
void Animator::SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
float Animator::GetFloat(std::string_view name) const {
    const float* v = Find(floats_, name);
    return v ? *v : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    Set(triggers_, name, true);
    triggerLog.emplace_back(name);
}
void Animator::ResetTrigger(std::string_view name) {
    if (bool* v = Find(triggers_, name)) *v = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const bool* v = Find(triggers_, name);
    return v && *v;
}
bool Animator::ConsumeTrigger(std::string_view name) {
    bool* v = Find(triggers_, name);
    if (!v || !*v) return false;
    *v = false;
    return true;
}

void Animator::AddDriver(Driver driver) {
    DriverState d;
    d.driver = std::move(driver);
    if (!(d.driver.period > 0.0f)) d.driver.period = 1.0f;
    drivers_.push_back(std::move(d));
}

void Animator::Undo(DriverState& d) {
    Transform* t = transform();
    if (d.driver.kind == DriverKind::Bob && d.applied != 0.0f) {
        Vec3 p = t->localPosition();
        p.y -= d.applied;
        t->SetLocalPosition(p);
    } else if (d.driver.kind == DriverKind::Bounce && d.running) {
        t->SetLocalScale(d.base);
    }
    d.applied = 0.0f;
}

void Animator::OnDisable() {
    for (DriverState& d : drivers_) {
        Undo(d);
        d.running = false;
        d.time = 0.0f;
    }
}

void Animator::LateUpdate() {
    const float dt = Time::deltaTime() * (std::isfinite(speed) ? std::max(0.0f, speed) : 1.0f);
    for (DriverState& d : drivers_) {
        const Driver& v = d.driver;
        switch (v.kind) {
        case DriverKind::Bob: {
            const bool on = v.parameter.empty() || GetBool(v.parameter);
            d.time = on ? std::fmod(d.time + dt, v.period) : 0.0f;
            const float offset = on ? v.amount * std::sin(2.0f * Mathf::PI * d.time / v.period) : 0.0f;
            if (offset == d.applied) break;
            Vec3 p = transform()->localPosition();
            p.y += offset - d.applied;
            transform()->SetLocalPosition(p);
            d.applied = offset;
            break;
        }
        case DriverKind::Bounce: {
            if (ConsumeTrigger(v.parameter)) {
                if (!d.running) d.base = transform()->localScale();
                d.running = true;
                d.time = 0.0f;
            }
            if (!d.running) break;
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
            const float* f = Find(floats_, v.parameter);
            const bool* b = Find(bools_, v.parameter);
            if (!f && !b) break;
            const float target = f ? Mathf::Clamp01(*f) : (*b ? 1.0f : 0.0f);
            const float next = Mathf::MoveTowards(d.alpha, target, dt / v.period);
            if (next == d.alpha && d.running) break;
            d.alpha = next;
            d.running = true;
            for (SpriteRenderer* sr : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
                sr->color.a = d.alpha;
            break;
        }
        }
    }
}

} // namespace vellora::engine
