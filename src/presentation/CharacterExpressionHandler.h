#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {

class CharacterRig;
class ExpressionConfig;
class ExpressionModel;

// A character's face and mood. So far the faces: writing a face table or a
// single face into the rig, and looking at the player for a while.
//
//   expression->LookAtUser(2.5f);   // "Default_2" now, "Default" after 2.5 s
class CharacterExpressionHandler : public engine::Component {
public:
    // The timed emotion steps this character started and that have not been
    // stopped; stopping them all cancels a pending look back.
    std::vector<engine::RoutineHandle> emotionSteps;

    // As dressing writes it (CharacterOutfitHandler).
    void SetExpressionConfig(const ExpressionConfig& expressionConfig, bool init);
    // Writes one face into the rig expression of its type, every part (an
    // empty or unknown key draws nothing); a Default face also goes into
    // "Default_2", looking at the player. Warns when no expression took it.
    void SetExpression(const ExpressionModel& newExpression, bool init);
    // Shows "Default_2"; after `duration` seconds (unless 0) "Default" again.
    void LookAtUser(float duration);
    // Shows "Default".
    void StopLookingAtUser();

private:
    CharacterRig* Rig() const;
    static engine::Routine StopLookingAtUserIn(engine::Ref<CharacterExpressionHandler> handler, float duration);
};

} // namespace vellora
