/*
 * Writes face sprites into the expressions of a character's rig and switches the shown expression
 * for a timed look at the player. SetExpression resolves sprite keys and stores the results under
 * expression names; LookAtUser and StopLookingAtUser pick an expression by name. The switch back
 * is a coroutine whose handle is kept in emotionSteps. The rig is looked up on the same object at
 * each call, and without one no face changes.
 */
#include "presentation/CharacterExpressionHandler.h"

#include <string>
#include <vector>

#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "presentation/CharacterOutfitHandler.h"
#include "presentation/CharacterRig.h"
#include "presentation/ExpressionConfig.h"
#include "presentation/ExpressionModel.h"

namespace vellora {
namespace {

// A missing key gives null without asking the loader.
const engine::Sprite* Find(const std::optional<std::string>& key) {
    return key ? SpriteLoader::GetOutfitSprite(*key) : nullptr;
}

} // namespace

CharacterRig* CharacterExpressionHandler::Rig() const { return GetComponent<CharacterRig>(); }

void CharacterExpressionHandler::SetExpressionConfig(const ExpressionConfig& expressionConfig, bool init) {
    if (CharacterRig* rig = Rig()) CharacterOutfitHandler::WriteExpressionConfig(*rig, expressionConfig, init);
}

void CharacterExpressionHandler::SetExpression(const ExpressionModel& newExpression, bool init) {
    const std::string_view typeName = ExpressionModel::TypeName(newExpression.expressionType);
    bool set = false;
    if (CharacterRig* rig = Rig()) {
        const bool isDefault = newExpression.expressionType == ExpressionModel::ExpressionType::Default;
        // Goes through the whole list, because a Default face has two targets: the expression of
        // its own name and "Default_2".
        for (CharacterRig::Expression& expression : rig->expressions) {
            if (expression.name == typeName) {
                expression.eyes = Find(newExpression.Eyes);
            } else if (isDefault && expression.name == "Default_2") {
                // Only the eyes differ between the two; eyebrows and mouth are shared below.
                // Missing eyes stay missing, as there is no key to transform.
                const std::optional<std::string> eyes =
                    newExpression.Eyes
                        ? std::optional(ExpressionConfig::TransformToLeftLookingEyes(*newExpression.Eyes))
                        : std::nullopt;
                expression.eyes = Find(eyes);
            } else {
                continue;
            }
            expression.eyebrows = Find(newExpression.EyeBrows);
            expression.mouth = Find(newExpression.Mouth);
            if (init) rig->Initialize();
            set = true;
        }
    }
    // Also reached when the object has no rig.
    if (!set) LogHelper::LogWarning(" ! Expression was not set: " + std::string(typeName));
}

void CharacterExpressionHandler::LookAtUser(float duration) {
    if (CharacterRig* rig = Rig()) rig->SetExpression("Default_2", true);
    // Zero starts no step, so "Default_2" stays until another call changes it.
    if (duration == 0.0f) return;
    // Steps that have run their course leave the list.
    std::erase_if(emotionSteps, [this](engine::RoutineHandle h) { return !IsRunning(h); });
    const engine::RoutineHandle step = StartCoroutine(StopLookingAtUserIn(this, duration));
    if (step) emotionSteps.push_back(step);
}

void CharacterExpressionHandler::StopLookingAtUser() {
    if (CharacterRig* rig = Rig()) rig->SetExpression("Default", true);
}

engine::Routine CharacterExpressionHandler::StopLookingAtUserIn(engine::Ref<CharacterExpressionHandler> handler,
                                                                float duration) {
    // The coroutine holds its parameters by value, so the Ref can still be tested after the wait,
    // when the handler may have been destroyed.
    co_await engine::WaitSeconds{duration};
    if (handler) handler->StopLookingAtUser();
}

} // namespace vellora
