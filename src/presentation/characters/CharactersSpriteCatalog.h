#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OrderedMap.h"
#include "presentation/characters/CharacterOutfitModel.h"
#include "production/carrier/CarrierVariant.h"

namespace vellora {

// The outfit tables: the fallback, the skipper of delivery ships and land
// producers per world, the carriers per leg, the sixteen champions by outfit
// key and the four battle enemy looks. Built once, on first use; every
// lookup hands out a shared row and never fails (a missing row falls back).
//
//   outfitHandler->SetCharacterOutfit(CharactersSpriteCatalog::GetCarrierOutfit(world, CarrierVariant::Export));
class CharactersSpriteCatalog {
public:
    CharactersSpriteCatalog() = delete;

    using Table = engine::OrderedMap<int, std::unique_ptr<CharacterOutfitModel>>;

    // The world's skipper, or row 0 for a world without one.
    static const CharacterOutfitModel& GetDeliveryShipCharacterOutfit(int worldID);
    // The leg's carrier, or the Export carrier; the world is not read.
    static const CharacterOutfitModel& GetCarrierOutfit(int worldID, CarrierVariant variant);
    // The champion of that outfit key, or the fallback.
    static const CharacterOutfitModel& GetChampionOutfit(std::string_view name);
    // The enemy look of that type, or the fallback.
    static const CharacterOutfitModel& GetEnemyOutfit(int visualTypeId);
    // The fallback.
    static const CharacterOutfitModel& GetManagerCharacterOutfit();

    static const CharacterOutfitModel& fallbackCharacterOutfit();
    // World id -> skipper.
    static const Table& deliveryShipCatalog();
    // Carrier variant -> carrier.
    static const engine::OrderedMap<CarrierVariant, std::unique_ptr<CharacterOutfitModel>>& carrierCatalog();
    // Outfit key -> champion.
    static const engine::OrderedMap<std::string, std::unique_ptr<CharacterOutfitModel>>& championCatalog();
    // Visual type id -> enemy.
    static const Table& enemyCatalog();

    // Every row of every table, the fallback first.
    static std::vector<const CharacterOutfitModel*> AllOutfits();
};

} // namespace vellora
