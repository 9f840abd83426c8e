#pragma once
#include "core/Direction_h.h"
#include "engine/Action.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {
class CharacterHandler;
class CharacterOutfitModel;

// The champion standing at a station building, as the station views show it:
// a character from the pool at the champion point, in the champion's outfit,
// turned one way and tapped like the building.
//
//   if (const CharacterOutfitModel* outfit = StationChampionUI::OutfitOf(id))
//       StationChampionUI::Stand(champion, at, *outfit, Direction_h::left, Bind(this, &View::OnBuildingClick));
class StationChampionUI {
public:
    StationChampionUI() = delete;

    // The outfit of an owned champion; null for 0 or a champion not owned.
    static const CharacterOutfitModel* OutfitOf(int championID);
    // Takes a character from the pool when none stands yet; false without one.
    static bool Stand(engine::Ref<CharacterHandler>& champion, engine::Vec3 at, const CharacterOutfitModel& outfit,
                      PellickExtensions::Direction_h facing, engine::Action<> click);
    // Gives the character back to the pool.
    static void Return(engine::Ref<CharacterHandler>& champion);
};

} // namespace vellora
