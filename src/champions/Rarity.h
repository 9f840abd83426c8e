#pragma once

namespace vellora {

// Rarity of champion stages, companions and badges. The save keys
// rarity-keyed maps by the member names.
enum class Rarity { Common = 1, Great = 2, Rare = 3, Epic = 4, Legendary = 5 };

} // namespace vellora
