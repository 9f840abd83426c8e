/*
 * Fills a companion from its catalog row and derives its costs from its level and rarity.
 */
#include "champions/companions/CompanionModel.h"

namespace vellora {

CompanionModel::CompanionModel(int id, int level, int amount) : ID(id), Level(level), Amount(amount) {
    CompanionCatalog::AddPropertyToModel(*this);
}

int CompanionModel::NextLevelAmount() const { return CompanionCatalog::AmountCardsForLevel(Level + 1, Rarity); }

int CompanionModel::NextLevelCost() const { return CompanionCatalog::CostForLevel(Level + 1); }

int64_t CompanionModel::CumulatedAmount() const {
    // A Common companion at level 3 holding 10 cards gives 10 + 25 + 40 = 75.
    return Amount + CompanionCatalog::CumulatedCardsUntilLevel(Level, Rarity);
}

} // namespace vellora
