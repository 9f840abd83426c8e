#pragma once
#include "engine/scene/Component.h"

namespace vellora {
namespace engine {
class GameObject;
class Sprite;
} // namespace engine
class CharacterHandler;
class CharacterRig;

// The battle role of a pooled character: a green (champion) or red (enemy)
// bar with its defense power and then its health, the held product thrown at
// a target along a raised arc, falling dead, cheering. The battle adds it
// and drives it; the pool removes it when the character comes back.
//
//   auto* fighter = character->gameObject()->AddComponent<CharacterBattleHandler>();
//   fighter->Init(CharacterBattleHandler::Type::Enemy, 120.0);
//   fighter->AssignProduct(SpriteLoader::GetSpriteByName("bananas_symbol"));
//   fighter->ThrowProduct(champion->targetPoint.get(), 1);
//   fighter->SetHealth(40.0, 120.0);
class CharacterBattleHandler : public engine::Component {
public:
    enum class Type { None = 0, Champion = 1, Enemy = 2 };

    // How high above the middle of the two the throw's curve passes, at random.
    static constexpr float MinArc = 2.0f;
    static constexpr float MaxArc = 8.0f;

    Type currentType = Type::None;

    CharacterHandler* Character() const;
    CharacterRig* character() const;
    engine::GameObject* TargetPoint() const;

    // The bar in the type's colour, full, counting up to the defense power.
    void Init(Type type, double defensePower);
    // Enemy red, Champion green; None changes nothing.
    void SetType(Type newType);
    void AssignProduct(const engine::Sprite* sprite);
    // Throw_1 for throwType 1, else Throw_2.
    void ThrowProduct(engine::GameObject* target, int throwType);
    // Bar and label to the health; dies at 0 or less. Without a maximum
    // above 0 the bar empties.
    void SetHealth(double remainingHealth, double maxHealth);
    void Die();
    // Cheers, and stands idle 1.3 s later.
    void Cheer();
};

} // namespace vellora
