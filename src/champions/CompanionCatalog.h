#pragma once

namespace vellora {

class CompanionModel;

// The companion rows (none are configured).
class CompanionCatalog {
public:
    // Effect kinds; nothing reads them beyond copying them into records.
    enum class Type {
        DeliveryShips = 0,
        DeliveryPumps = 1,
        DeliveryMines = 2,
        Carrier = 3,
        Factory = 4,
        Export = 5,
        OrderGold = 6,
        OrderStars = 7,
        BoxStars = 8,
        BoxChampCardAmount = 9,
        PouchCompanionCardAmount = 10,
        PouchSpellCards = 11,
        GoldAdsRewards = 12,
        BoostAdsLonger = 13,
        NightSpeedFaster = 14,
    };

    // Copies Name, Upgradeable, Type and Rarity of the model's row, when there is one.
    static void AddPropertyToModel(CompanionModel& model);
};

} // namespace vellora
