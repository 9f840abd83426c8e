#pragma once

namespace vellora {

// The templates of the objects that live for the whole run, built once under
// the world builder (besides the reward flights of FlightPrefabs):
// "CharacterPoolPrefab", "BattleObject" (the battle's maps and arenas with it),
// and the tutorial arrow "TutorialArrowSpritePrefab" that the builder puts
// above the first carriers (hidden until the tutorial shows it).
class RunPrefabs {
public:
    RunPrefabs() = delete;

    static void Register();
};

} // namespace vellora
