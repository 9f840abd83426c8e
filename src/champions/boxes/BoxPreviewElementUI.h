#pragma once
#include <string>

#include "champions/Rarity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

// One row of the box preview: a badge chance, a count, a range or "NEW".
//
// Its template is built by content/windows/RewardPrefabs.cpp.
class BoxPreviewElementUI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;

    void Init(Rarity rarity, int percentage);
    void Init(const engine::Sprite* iconSprite, int amount);
    void Init(const engine::Sprite* iconSprite, double amountMin, double amountMax);
    void InitNewCard();

    // The range as shown: on two lines when the two numbers are long.
    static std::string RangeText(double amountMin, double amountMax);
};

} // namespace vellora
