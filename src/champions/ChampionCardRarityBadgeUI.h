#pragma once
#include <vector>

#include "champions/Rarity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class GameObject;
class Sprite;
} // namespace engine

// One to three rarity badges of a card, stacked upwards: the sub-stage
// within the rarity. Animated, they drop in one after another.
//
// Its template is built by content/battle/BattlePrefabs.cpp and content/windows/ChampionCardPrefabs.cpp.
class ChampionCardRarityBadgeUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> container;

    struct Slot {
        float yMin, yMax, delay;
    };

    void Init(Rarity rarity, int subStage, bool animated);
    void Init(int evolveStage, bool animated);

private:
    void Place(Rarity rarity, Slot slot);
    engine::Routine PlaceAfter(Rarity rarity, Slot slot);

    std::vector<engine::RoutineHandle> pending_;
};

} // namespace vellora
