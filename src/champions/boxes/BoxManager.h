#pragma once
#include <string>
#include <vector>

#include "champions/boxes/BoxCatalog.h"
#include "engine/Static.h"

namespace vellora {

class ChampionModel;

// Turns a box key into loot and hands it to the box window: rolls the box
// with the game's one random source, keeps the roll as the current box,
// opens the box window and grants each element as the window shows it.
// Also keeps the free-box queue of the current play mode: a "SmallBox"
// every four hours of server time, two queued while the server time is
// fresh (GameData::FreeBoxes).
//
//   BoxManager::OpenLootBox(BoxCatalog::Boxes::BigBox);
//   if (BoxManager::FreeBoxReady()) BoxManager::OpenFreeBox();
class BoxManager {
public:
    BoxManager() = delete;

    // The box rolled last, its elements in roll order: new champion, card
    // slots, badges (rarest first), coins, gems, tokens. Not saved.
    struct BoxContent {
        std::string boxID;
        std::vector<BoxCatalog::LootReturnElement> elements;
    };
    static engine::Static<BoxContent> CurrentBoxContent;

    // Rolls the box and opens the box window on it.
    static void OpenLootBox(const std::string& boxID);
    // Takes one held box out of the item map and opens it; nothing when
    // none is held.
    static void OpenBoxFromInventory(const std::string& boxID);
    // Rolls the box into CurrentBoxContent.
    static void CreateBoxContent(const std::string& boxID);
    // Grants one element; the badge flights wait for the box window to close.
    static void ProcessLootToInventory(const BoxCatalog::LootReturnElement& loot);
    // At the last stage or with every collectable card.
    static bool CardAlreadyAtMax(const ChampionModel& champion);

    // The free-box queue holds a box that is ready now.
    static bool FreeBoxReady();
    // While the server time is fresh, tops the queue up to two boxes, four
    // hours apart; a player who never opened one gets the first in 10 minutes.
    static void HandleFreeBox();
    // Opens the first ready free box, counts it and refills the queue;
    // nothing when none is ready.
    static void OpenFreeBox();
};

} // namespace vellora
