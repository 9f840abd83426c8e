#pragma once
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
class AnimalHandler;
class CompanionAnimationSequenceUI;

// Walks a companion animal along one of the world's sequences: 15 s from
// point to point, 10 s of rest on a point that asks for it; at the last
// point the animal and the sequence are handed back and the done action runs.
//
// Its template is built by content/characters/AnimalPrefabs.cpp.
class CompanionUI : public engine::Component {
public:
    enum class State { none = 0, idle = 1, walk = 2 };

    State currentState = State::none;
    engine::Action<> sequenceDoneFunction;
    int currentWalkingPos = 0;
    engine::Ref<CompanionAnimationSequenceUI> currentAnimationSequence;

    AnimalHandler* animalHandler() const;
    static float movementTime();
    static float idleTime();

    void StartAnimationSequence(CompanionAnimationSequenceUI* animationSequence, engine::Action<> doneFunction);
    void MoveToNextPos();
    void ReportSequenceAnimationFinished();
    void IdleAtCurrentPos();
    void CallFunctionIn(float delay, engine::Action<> action);
    void Reset() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A world switch ends the walk: the reset sends the animal home, and the
    // old world's sequence is gone with its world.
    void EndWalk();
};

} // namespace vellora
