#pragma once
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Component;
}
class CharacterHandler;
class CharacterOutfitModel;

// The character that stands at a station for its champion: the carrier
// building, the factory, the export station and the dock share it. Each
// station keeps its champion and the id shown, and says when its silhouette
// shows.
class StationChampionPlace {
public:
    StationChampionPlace() = delete;

    // Whether a champion shown already is dressed again when nobody stands
    // there (the dock only dresses when another champion is assigned).
    enum class Redress { ForAnotherChampion, AlsoWhenNobodyStands };

    // The champion that `assignedID` names: false when the player owns no
    // such champion or it has no outfit (the station removes its champion).
    // Otherwise `dress` runs with its outfit when another champion is
    // assigned than `shownID`, or by `redress` when nobody stands; `shownID`
    // is then the id of the champion standing there, 0 when none could be
    // dressed.
    static bool Show(const engine::Ref<CharacterHandler>& champion, int& shownID, int assignedID, Redress redress,
                     const engine::Action<const CharacterOutfitModel&>& dress);
    // The same for a station view with the fields `champion` and
    // `visuallyAssignedChampionID`, dressed by its SetChampion(outfit).
    template <class Station>
    static bool Show(Station& station, int assignedID, Redress redress) {
        return Show(station.champion, station.visuallyAssignedChampionID, assignedID, redress,
                    [&station](const CharacterOutfitModel& outfit) { station.SetChampion(outfit); });
    }
    // Takes a character from the pool when none stands there yet, at the
    // station's champion point (the station itself without one), then
    // dresses it as a plain character in the outfit, sorts it where it stands
    // and turns it. False, and nobody there, without a pool.
    static bool Dress(engine::Ref<CharacterHandler>& champion, const engine::Component& station,
                      const engine::Ref<engine::GameObject>& championPoint, const CharacterOutfitModel& outfit,
                      bool facingRight);
    // Hands the character back to the pool; nobody stands there afterwards
    // and the shown id is 0.
    static void Return(engine::Ref<CharacterHandler>& champion, int& shownID);
};

} // namespace vellora
