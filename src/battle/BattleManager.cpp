#include "battle/BattleManager.h"

namespace vellora {

// Stand-in until the battle table exists: every battle lies on the first map.
int BattleManager::CurrentBattleMapID() { return 1; }

} // namespace vellora
