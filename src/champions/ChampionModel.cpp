/*
 * Builds a champion record and computes its derived values on demand. Both constructors store the
 * id first and then pass the record to the catalog, which fills in the factors that the powers
 * multiply. Rarity and the unlocked state are looked up by id in the current play mode, so a
 * detached copy of a record still answers with the owned champion's present state.
 */
#include "champions/ChampionModel.h"

#include <algorithm>
#include <climits>

#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "core/GameData.h"
#include "presentation/characters/CharactersSpriteCatalog.h"

namespace vellora {
namespace {

// Every champion wears the row of its outfit key, shared with every other
// character that wears it.
const CharacterOutfitModel* ChampionOutfit(const std::optional<std::string>& outfitName) {
    return &CharactersSpriteCatalog::GetChampionOutfit(outfitName.value_or(""));
}

} // namespace

ChampionModel::ChampionModel(int id) : ID(id) { ChampionCatalog::AddPropertyToModel(*this); }

ChampionModel::ChampionModel(int id, int level, int amount, int evolveStage)
    : ID(id), Level(std::max(1, level)), Amount(amount), EvolveStage(std::max(0, evolveStage)) {
    ChampionCatalog::AddPropertyToModel(*this);
}

// Each evolve stage adds half of the level's worth: level 10 at stage 2 gives (1 + 1.0) * 10 = 20.
double ChampionModel::Multiplier() const { return (1.0 + 0.5 * EvolveStage) * Level; }

double ChampionModel::EconomyBoost() const { return Multiplier() * static_cast<double>(EconomyFactor); }
double ChampionModel::AttackPower() const { return Multiplier() * static_cast<double>(AttackFactor); }
double ChampionModel::DefensePower() const { return Multiplier() * static_cast<double>(DefenseFactor) * 10.0; }
double ChampionModel::PowerScore() const { return AttackPower() + DefensePower() / 10.0; }

int ChampionModel::CumulatedAmount() const {
    // Added in 64 bits and clamped, so a huge saved amount cannot overflow int.
    const long long sum = static_cast<long long>(Amount) + ChampionCatalog::CumulatedCardsUntilEvolveStage(EvolveStage);
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

RarityStage ChampionModel::Rarity() const { return ChampionManager::GetRarityForChampion(ID); }

bool ChampionModel::Unlocked() const { return GameData::Champions().contains(ID); }

const CharacterOutfitModel* ChampionModel::outfit() const { return ChampionOutfit(OutfitName); }

} // namespace vellora
