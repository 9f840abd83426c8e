#pragma once
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {
class CharacterHandler;
class CharacterOutfitModel;

// The character that stands at a station for its champion.
class StationChampionPlace {
public:
    StationChampionPlace() = delete;

    // Takes a character from the pool when none stands there yet, then
    // dresses it as a plain character in the outfit, sorts it where it
    // stands and turns it. False, and nobody there, without a pool.
    static bool Dress(engine::Ref<CharacterHandler>& champion, engine::Vec3 at, const CharacterOutfitModel& outfit,
                      bool facingRight);
    // Hands the character back to the pool; nobody stands there afterwards.
    static void Return(engine::Ref<CharacterHandler>& champion);
};

} // namespace vellora
