/*
 * Puts an owned champion at a station building as a pooled character that can be tapped. A view
 * first asks OutfitOf for the outfit, passes it to Stand together with its own reference and
 * click, and later clears that reference through Return.
 */
#include "stations/StationChampionUI.h"

#include <utility>

#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "presentation/CharacterHandler.h"
#include "presentation/CharacterMovementHandler.h"
#include "presentation/CharacterOutfitHandler.h"
#include "presentation/CharacterPool.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {

const CharacterOutfitModel* StationChampionUI::OutfitOf(int championID) {
    // 0 stands for no champion, so the lookup is skipped.
    if (championID == 0) return nullptr;
    const auto& champions = GameData::Champions();
    const auto found = champions.find(championID);
    return found != champions.end() ? found->second.outfit() : nullptr;
}

bool StationChampionUI::Stand(engine::Ref<CharacterHandler>& champion, engine::Vec3 at,
                              const CharacterOutfitModel& outfit, PellickExtensions::Direction_h facing,
                              engine::Action<> click) {
    // A character already standing is reused, so repeated calls change its outfit, facing and
    // click without taking a second one from the pool.
    if (!champion) {
        if (!CharacterPool::instance) return false;
        champion = CharacterPool::instance->GetCharacter(at, CharacterHandler::LayerManagementType::initial);
        if (!champion) return false;
    }
    champion->ResetCharacter();
    if (champion->outfit) champion->outfit->SetCharacterOutfit(outfit);
    champion->SetLayerForCurrentPosition();
    if (champion->movement) champion->movement->Turn(facing);
    if (champion->button) {
        // Each call replaces the click, so a reused character runs the latest one.
        champion->button->externClickFunction = std::move(click);
        champion->button->SetActive(true);
    }
    return true;
}

void StationChampionUI::Return(engine::Ref<CharacterHandler>& champion) {
    if (champion && CharacterPool::instance) CharacterPool::instance->ReturnCharacter(champion.get());
    // The reference is emptied in every case; Stand relies on that to know the spot is free.
    champion = nullptr;
}

} // namespace vellora
