/*
 * Starts both badge maps with their rows at zero; the event map has no Great or Legendary row.
 */
#include "core/save/InventoryModel.h"

namespace vellora {

InventoryModel::InventoryModel()
    : RarityBadges{{Rarity::Common, 0},
                   {Rarity::Great, 0},
                   {Rarity::Rare, 0},
                   {Rarity::Epic, 0},
                   {Rarity::Legendary, 0}},
      RarityBadgesEvent{{Rarity::Common, 0}, {Rarity::Rare, 0}, {Rarity::Epic, 0}} {}

} // namespace vellora
