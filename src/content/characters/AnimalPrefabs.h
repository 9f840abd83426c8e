#pragma once

namespace vellora {

// The ambient animals ("Piggy", "Chicken", "Donkey", "Goat", "Pig",
// "AdvancedHen", "Pug"): a body on four legs with our creature rig, the
// feet point that sorts them, and "AnimalPoolPrefab", the pool they are
// parked in.
class AnimalPrefabs {
public:
    AnimalPrefabs() = delete;

    static void Register();
};

} // namespace vellora
