#pragma once
#include <map>
#include <string>
#include <vector>

#include "champions/ChampionModel.h"
#include "champions/companions/CompanionModel.h"
#include "champions/Rarity.h"
#include "core/save/SaveMemberKind.h"
#include "production/boosts/BoostModel.h"

namespace vellora {

// Boosts, items, champions, badges and companions; all but the boosts come
// once per play mode.
class InventoryModel {
public:
    using BoostList = std::vector<BoostModel>;
    // Item key -> count. Text keys: must iterate in insertion order.
    using ItemMap = std::map<std::string, int>;
    // Champion id -> champion. Filled as champions are won, so insertion order
    // is not id order.
    using ChampionMap = std::map<int, ChampionModel>;
    // The rows are fixed by the constructor in rarity order, so key order is
    // insertion order.
    using RarityBadgeMap = std::map<Rarity, int>;
    // Companion id -> companion; as ChampionMap.
    using CompanionMap = std::map<int, CompanionModel>;

    InventoryModel();

    BoostList Boosts; // all worlds and both play modes
    ItemMap Items;
    ItemMap ItemsEvent;
    ChampionMap Champions;
    ChampionMap ChampionsEvent;
    RarityBadgeMap RarityBadges;      // all five rarities
    RarityBadgeMap RarityBadgesEvent; // Common, Rare and Epic only
    CompanionMap Companions;
    CompanionMap CompanionsEvent;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("Boosts", self.Boosts, SaveMemberKind::Property, SaveMerge::Read);
        v("Items", self.Items, SaveMemberKind::Property, SaveMerge::Read);
        v("ItemsEvent", self.ItemsEvent, SaveMemberKind::Property, SaveMerge::Read);
        v("Champions", self.Champions, SaveMemberKind::Property, SaveMerge::Read);
        v("ChampionsEvent", self.ChampionsEvent, SaveMemberKind::Property, SaveMerge::Read);
        v("RarityBadges", self.RarityBadges, SaveMemberKind::Property, SaveMerge::Read);
        v("RarityBadgesEvent", self.RarityBadgesEvent, SaveMemberKind::Property, SaveMerge::Read);
        v("Companions", self.Companions, SaveMemberKind::Property, SaveMerge::Read);
        v("CompanionsEvent", self.CompanionsEvent, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
