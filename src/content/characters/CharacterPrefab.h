#pragma once

namespace vellora {
namespace engine {
class GameObject;
}

// The template "CharacterPrefab" every person of the world is made from: the
// rig (a body of sprite parts facing right, its feet at the object's
// position, about 1.1 units tall), its expressions, animator and megaphone,
// the outfit and expression components with their scene values, and the
// character's root component with its sorting group. Undressed it shows the
// rig's own faces and no clothes.
class CharacterPrefab {
public:
    CharacterPrefab() = delete;

    static void Register();
    static void Build(engine::GameObject& root);
};

} // namespace vellora
