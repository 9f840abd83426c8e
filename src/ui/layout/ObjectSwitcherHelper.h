#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

// Switches between two groups of objects (the visual levels of a station or
// a monument): the first group follows the given state; switching it on
// switches the second group off, and switching it off switches the second
// on when `activate_objectsDeactivate` is set. Switching an object means its
// 2D box collider (if any) and then the object itself.
//
//   levels[i]->SetActive(i == visualLevel);
//   levels[i]->AnimationSetActive(i == visualLevel, "Run");
class ObjectSwitcherHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsActive;
    std::vector<engine::Ref<engine::GameObject>> objectsDeactive;
    bool activate_objectsDeactivate = true;

    void SetActive(bool active);
    // As SetActive(active); every object switched on that has an animator
    // and is shown also gets the animator flag `automatorBool` set.
    void SetActive(bool active, const std::string& automatorBool);
    // The objects stay shown: only their colliders and animator flags follow.
    void AnimationSetActive(bool active, const std::string& automatorBool);
    // The first group stays as it is, its colliders follow and its pictures
    // go opaque white (active) or to alpha `transparency`; the second group
    // is switched as in SetActive(active).
    void SetActiveAndDeactivateWithTransparency(bool active, float transparency);

private:
    void SwitchSecondGroup(bool active, const std::string* automatorBool);
};

} // namespace vellora
