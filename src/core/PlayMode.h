#pragma once

namespace vellora {

// Which set of tokens, items, champions, badges, free boxes, offers and battle
// progress the game uses. Only the save file sets it.
enum class PlayMode { Normal = 1, Event = 2 };

} // namespace vellora
