/*
 * Drives a companion along a sequence through callbacks. StartAnimationSequence puts the animal on
 * point 0, and the end of a leg or a rest comes back through ReportSequenceAnimationFinished,
 * which uses currentState and currentWalkingPos to choose between resting, walking on and
 * finishing. The movement handler and the delayed call share that one callback, so currentState
 * has to be set before either is started. A global world reset cuts the walk short through
 * EndWalk.
 */
#include "champions/companions/CompanionUI.h"

#include "champions/companions/CompanionAnimationSequenceUI.h"
#include "champions/companions/CompanionCatalog.h"
#include "core/boot/InitGame.h"
#include "engine/time/DelayedCall.h"
#include "presentation/animals/AnimalHandler.h"
#include "presentation/movers/AnimalMovementHandler.h"
#include "presentation/animals/AnimalPool.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"

namespace vellora {

AnimalHandler* CompanionUI::animalHandler() const { return GetComponent<AnimalHandler>(); }
float CompanionUI::movementTime() { return CompanionCatalog::sequenceAnimationMovementTime; }
float CompanionUI::idleTime() { return CompanionCatalog::sequenceAnimationIdleTime; }

void CompanionUI::StartAnimationSequence(CompanionAnimationSequenceUI* animationSequence,
                                         engine::Action<> doneFunction) {
    currentAnimationSequence = animationSequence;
    sequenceDoneFunction = std::move(doneFunction);
    AnimalHandler* animal = animalHandler();
    if (animal && animationSequence)
        if (CompanionAnimationSequencePointHelper* start = animationSequence->GetSequencePoint(0)) {
            animal->SetPosition(start->Position());
            animal->SetLayerForCurrentPosition();
        }
    // MoveToNextPos raises the index before reading it, so 0 here makes point 1 the first target.
    currentWalkingPos = 0;
    MoveToNextPos();
}

void CompanionUI::MoveToNextPos() {
    currentState = State::walk;
    ++currentWalkingPos;
    CompanionAnimationSequencePointHelper* point =
        currentAnimationSequence ? currentAnimationSequence->GetSequencePoint(currentWalkingPos) : nullptr;
    AnimalMovementHandler* movement = GetComponent<AnimalMovementHandler>();
    if (!point || !movement) return;
    movement->StartMovingTo(point->Position(), movementTime(),
                            engine::Bind(this, &CompanionUI::ReportSequenceAnimationFinished),
                            AnimalMovementHandler::Direction_h::none,
                            AnimalMovementHandler::MovementAnimation::running);
}

// With 3 points, arrival at point 1 gives 1 + 1 < 3, so the animal may rest and then walks to
// point 2. There 2 + 1 is not below 3 and the sequence ends, so a rest flag on the last point has
// no effect.
void CompanionUI::ReportSequenceAnimationFinished() {
    const int length = currentAnimationSequence ? currentAnimationSequence->SequenceLength() : 0;
    if (currentWalkingPos + 1 < length) {
        CompanionAnimationSequencePointHelper* point = currentAnimationSequence->GetSequencePoint(currentWalkingPos);
        // State::walk marks an arrival; after a rest the state is idle, so the same flag does not
        // start a second rest here.
        if (currentState == State::walk && point && point->idleAtThisPos) IdleAtCurrentPos();
        else MoveToNextPos();
        return;
    }
    // The call runs on a copy, so it stays intact if the callback replaces or clears the member.
    const engine::Action<> done = sequenceDoneFunction;
    done();
    if (WorldObjects::instance)
        if (WorldBackgroundUI* background = WorldObjects::instance->GetWorldBackgroundUI())
            background->ReturnAnimationSequence(currentAnimationSequence.get());
    currentAnimationSequence = nullptr;
    if (AnimalPool::instance) AnimalPool::instance->ReturnAnimal(animalHandler());
}

void CompanionUI::IdleAtCurrentPos() {
    currentState = State::idle;
    CallFunctionIn(idleTime(), engine::Bind(this, &CompanionUI::ReportSequenceAnimationFinished));
}

void CompanionUI::CallFunctionIn(float delay, engine::Action<> action) {
    StartCoroutine(engine::CallAfterSeconds(delay, std::move(action)));
}

void CompanionUI::EndWalk() {
    if (!currentAnimationSequence && currentState == State::none) return;
    // Cancels a pending rest, which would otherwise still report its end after the reset.
    StopAllCoroutines();
    if (AnimalMovementHandler* movement = GetComponent<AnimalMovementHandler>()) movement->StopRunning();
    currentAnimationSequence = nullptr;
    sequenceDoneFunction = {};
    currentState = State::none;
}

void CompanionUI::Start() { InitGame::OnGlobalWorldResetEvent.Add(this, &CompanionUI::EndWalk); }

// Pairs with the Add in Start, so the event keeps no binding to a destroyed component.
void CompanionUI::OnDestroy() { InitGame::OnGlobalWorldResetEvent.Remove(this, &CompanionUI::EndWalk); }

} // namespace vellora
