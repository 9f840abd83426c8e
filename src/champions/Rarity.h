#pragma once

namespace vellora {

// Rarity of champion stages, companions and badges. The save keys
// rarity-keyed maps by the member names.
enum class Rarity { Common = 1, Great = 2, Rare = 3, Epic = 4, Legendary = 5 };

// An evolve stage as the cards show it: its rarity and the sub-stage within
// it (1 to 3; 0 only for the starting stage, which counts as Common).
struct RarityStage {
    Rarity rarity = Rarity::Common;
    int subStage = 0;
    friend bool operator==(const RarityStage&, const RarityStage&) = default;
};

} // namespace vellora
