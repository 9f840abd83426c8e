#pragma once

namespace vellora {

// The battle flow. So far only which map holds the next battle; the fight
// comes with the battle.
class BattleManager {
public:
    BattleManager() = delete;

    // The map that holds the next battle to fight (the last when all are won).
    static int CurrentBattleMapID();
};

} // namespace vellora
