/*
 * Fills and clears a station's champion spot with a pooled character. The caller keeps the
 * reference and passes it to both calls: Dress fills it when empty and reuses it otherwise, Return
 * empties it.
 */
#include "stations/StationChampionPlace.h"

#include "presentation/CharacterHandler.h"
#include "presentation/CharacterMovementHandler.h"
#include "presentation/CharacterOutfitHandler.h"
#include "presentation/CharacterPool.h"

namespace vellora {

bool StationChampionPlace::Dress(engine::Ref<CharacterHandler>& champion, engine::Vec3 at,
                                 const CharacterOutfitModel& outfit, bool facingRight) {
    // The position is only used when a character is taken from the pool; dressing one already
    // there does not pass it on.
    if (!champion) {
        if (!CharacterPool::instance) return false;
        champion = CharacterPool::instance->GetCharacter(at, CharacterHandler::LayerManagementType::initial);
        if (!champion) return false;
    }
    // The reset runs before the outfit and the turn, so it cannot undo them.
    champion->ResetCharacter();
    if (champion->outfit) champion->outfit->SetCharacterOutfit(outfit);
    champion->SetLayerForCurrentPosition();
    if (champion->movement)
        champion->movement->Turn(facingRight ? CharacterMovementHandler::Direction_h::right
                                             : CharacterMovementHandler::Direction_h::left);
    return true;
}

void StationChampionPlace::Return(engine::Ref<CharacterHandler>& champion) {
    if (champion && CharacterPool::instance) CharacterPool::instance->ReturnCharacter(champion.get());
    // Cleared even without a pool, so the next Dress asks for a new character.
    champion = nullptr;
}

} // namespace vellora
