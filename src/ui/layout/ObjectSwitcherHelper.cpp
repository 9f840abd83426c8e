/*
 * Applies one on/off state to two lists of objects through their colliders, active state, animator
 * flags or colours. The first list is handled in each public method; SwitchSecondGroup gives the
 * second list the opposite state for all of them but AnimationSetActive, which never changes an
 * object's active state and so has its own loops. Empty references are skipped throughout.
 */
#include "ui/layout/ObjectSwitcherHelper.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Image.h"

namespace vellora {
namespace {
void SetCollider(engine::GameObject* go, bool on) {
    if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void Switch(engine::GameObject* go, bool on) {
    SetCollider(go, on);
    go->SetActive(on);
}

// Only a shown animator takes the flag.
void SetFlag(engine::GameObject* go, const std::string& flag, bool value) {
    auto* animator = go->GetComponent<engine::Animator>();
    // Because of this test the flag has to be set after the object is switched on; before that it
    // would be dropped.
    if (animator && go->activeInHierarchy()) animator->SetBool(flag, value);
}
} // namespace

void ObjectSwitcherHelper::SetActive(bool active) {
    for (const auto& go : objectsActive)
        if (go) Switch(go, active);
    SwitchSecondGroup(active, nullptr);
}

void ObjectSwitcherHelper::SetActive(bool active, const std::string& automatorBool) {
    for (const auto& go : objectsActive) {
        if (!go) continue;
        Switch(go, active);
        // Objects being switched off get no flag, as they are hidden by now.
        if (active) SetFlag(go, automatorBool, true);
    }
    SwitchSecondGroup(active, &automatorBool);
}

void ObjectSwitcherHelper::AnimationSetActive(bool active, const std::string& automatorBool) {
    for (const auto& go : objectsActive) {
        if (!go) continue;
        SetCollider(go, active);
        // Here the flag goes both ways: true when activating, false when not.
        SetFlag(go, automatorBool, active);
    }
    if (active) {
        // Only the colliders of the second group go off; its animator flags keep their values.
        for (const auto& go : objectsDeactive)
            if (go) SetCollider(go, false);
    } else if (activate_objectsDeactivate) {
        for (const auto& go : objectsDeactive) {
            if (!go) continue;
            SetCollider(go, true);
            // The second group gets true, not `active`: it is the group coming on.
            SetFlag(go, automatorBool, true);
        }
    }
}

void ObjectSwitcherHelper::SetActiveAndDeactivateWithTransparency(bool active, float transparency) {
    engine::Color tint = engine::Color::white();
    // Only alpha depends on the state. The colour is replaced as a whole, so an earlier tint is
    // lost in both states.
    if (!active) tint.a = transparency;
    for (const auto& go : objectsActive) {
        if (!go) continue;
        SetCollider(go, active);
        if (auto* image = go->GetComponent<engine::Image>()) image->color = tint;
        if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->color = tint;
    }
    SwitchSecondGroup(active, nullptr);
}

void ObjectSwitcherHelper::SwitchSecondGroup(bool active, const std::string* automatorBool) {
    // Switching the second group off is unconditional; only switching it on depends on the
    // setting.
    if (!active && !activate_objectsDeactivate) return;
    for (const auto& go : objectsDeactive) {
        if (!go) continue;
        Switch(go, !active);
        // A null automatorBool means that no flag is wanted.
        if (!active && automatorBool) SetFlag(go, *automatorBool, true);
    }
}

} // namespace vellora
