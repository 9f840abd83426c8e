#pragma once
#include "champions/Rarity.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Image;
}

// A card's background in its rarity's colour, with that rarity's decoration.
//
// Its template is built by content/battle/BattlePrefabs.cpp and content/windows/ChampionCardPrefabs.cpp.
class ChampionCardRarityBackgroundUI : public engine::Component {
public:
    static constexpr float kBlendTime = 0.5f;
    static constexpr engine::Color kLockedColor = engine::Color::FromBytes(109, 99, 137, 255);

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::GameObject> decorationCommon;
    engine::Ref<engine::GameObject> decorationGreat;
    engine::Ref<engine::GameObject> decorationRare;
    engine::Ref<engine::GameObject> decorationEpic;
    engine::Ref<engine::GameObject> decorationLegendary;

    // Animated, the colour blends from the one shown over kBlendTime.
    void Init(Rarity rarity, bool animated);
    void InitLocked();

private:
    void HideDecorations();
    engine::Routine Blend(engine::Color from, engine::Color to);

    engine::RoutineHandle blend_;
};

} // namespace vellora
