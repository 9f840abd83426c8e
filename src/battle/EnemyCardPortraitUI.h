#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
class CharacterOutfitModel;

// An enemy's face on its battle card, built from the parts of its outfit's
// "EnemyPortrait" face, its glasses, mask and hair.
class EnemyCardPortraitUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> eyes;
    engine::Ref<engine::GameObject> eyebrows;
    engine::Ref<engine::GameObject> glasses;
    engine::Ref<engine::GameObject> mouth;
    engine::Ref<engine::GameObject> beard;
    engine::Ref<engine::GameObject> moustache;
    engine::Ref<engine::GameObject> hair;
    engine::Ref<engine::GameObject> nose;

    // A part shows exactly when its name is there; mask and hair take the
    // "portrait_" pictures. A missing picture keeps the part's own.
    void SetEnemy(const CharacterOutfitModel& outfit);
    void SetActive(bool active);
};

} // namespace vellora
