#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "progression/tutorial/TutorialCharacterType.h"
#include "progression/tutorial/TutorialCoolGuyExpressions.h"
#include "progression/tutorial/TutorialRichGuyExpressions.h"

namespace vellora {
namespace engine {
class GameObject;
}

// One tutorial character's portrait, four stacked pictures of one frame.
class TutorialCharacterUI : public engine::Component {
public:
    using TutorialCharacterType = vellora::TutorialCharacterType;

    engine::Ref<engine::GameObject> hat;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> arm;

    // The guide wears no hat.
    void SetExpression(TutorialCoolGuyExpressions expression, bool armShowing);
    void SetExpression(TutorialRichGuyExpressions expression, bool armShowing);
};

} // namespace vellora
