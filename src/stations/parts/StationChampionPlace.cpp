/*
 * Keeps a station's standing character in step with its assigned champion. Show decides whether
 * dressing is needed and leaves it to a callback; Dress borrows a character from the pool and
 * outfits it, and Return gives it back. The station's own reference and shown id carry the state
 * between calls.
 */
#include "stations/parts/StationChampionPlace.h"

#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharacterPool.h"

namespace vellora {

bool StationChampionPlace::Show(const engine::Ref<CharacterHandler>& champion, int& shownID, int assignedID,
                                Redress redress, const engine::Action<const CharacterOutfitModel&>& dress) {
    const auto& champions = GameData::Champions();
    // Id 0 means no champion is assigned and is treated like an id the player does not own.
    const auto found = assignedID != 0 ? champions.find(assignedID) : champions.end();
    const CharacterOutfitModel* outfit = found != champions.end() ? found->second.outfit() : nullptr;
    if (!outfit) return false;
    // With 7 shown and 7 assigned but nobody standing, ForAnotherChampion does nothing and
    // AlsoWhenNobodyStands dresses again.
    if (assignedID != shownID || (redress == Redress::AlsoWhenNobodyStands && !champion)) {
        dress(*outfit);
        // Only a champion who stands is shown: a failed dressing is tried again.
        shownID = champion ? assignedID : 0;
    }
    return true;
}

bool StationChampionPlace::Dress(engine::Ref<CharacterHandler>& champion, const engine::Component& station,
                                 const engine::Ref<engine::GameObject>& championPoint,
                                 const CharacterOutfitModel& outfit, bool facingRight) {
    // A character who already stands here is kept and just gets the new outfit; the champion point
    // is read for a newly borrowed one.
    if (!champion) {
        if (!CharacterPool::instance) return false;
        const engine::Vec3 at =
            championPoint ? championPoint->transform()->position() : station.transform()->position();
        champion = CharacterPool::instance->GetCharacter(at, CharacterHandler::LayerManagementType::initial);
        if (!champion) return false;
    }
    champion->ResetCharacter();
    if (champion->outfit) champion->outfit->SetCharacterOutfit(outfit);
    champion->SetLayerForCurrentPosition();
    if (champion->movement)
        champion->movement->Turn(facingRight ? CharacterMovementHandler::Direction_h::right
                                             : CharacterMovementHandler::Direction_h::left);
    return true;
}

void StationChampionPlace::Return(engine::Ref<CharacterHandler>& champion, int& shownID) {
    if (champion && CharacterPool::instance) CharacterPool::instance->ReturnCharacter(champion.get());
    // Cleared even without a pool; with the id at 0, the next Show of an owned champion with an
    // outfit dresses again.
    champion = nullptr;
    shownID = 0;
}

} // namespace vellora
