#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

// Our small rig for the four-legged animals: a body that breathes while it
// stands and bobs while it walks, and legs that swing in the walk. Only the
// state matters to the game; the poses are its own business.
//
// Its template is built by content/characters/AnimalPrefabs.cpp.
class CreatureRig : public engine::Component {
public:
    enum class State { Idle = 0, Ready = 1, Walk = 2, Run = 3, Jump = 4, Climb = 5, Death = 9 };

    engine::Ref<engine::GameObject> body;
    // Swung in pairs, the first half against the second.
    std::vector<engine::Ref<engine::GameObject>> legs;

    State state = State::Idle;
    void SetState(State newState) { state = newState; }

protected:
    void Update() override;

private:
    float phase_ = 0.0f;
};

} // namespace vellora
