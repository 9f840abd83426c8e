/*
 * Checks the outfit lookups against a table of expected rows, then checks the character atlas
 * against the sprite keys those outfits can ask for. The lookups return references into shared
 * tables, so some expectations compare addresses and not only contents. For the atlas, a helper
 * gathers keys from the outfits, their face tables, the default face table and its mouth maps into
 * one set, and the test compares that set with the manifest in both directions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/manifests/SpriteManifests.h"
#include "presentation/characters/CharacterRig.h"
#include "presentation/characters/CharactersSpriteCatalog.h"

namespace vellora {
namespace {

using C = CharactersSpriteCatalog;

TEST(CharactersSpriteCatalog, LookupsFallBack) {
    // The outfit member is a reference, so each row is looked up once while the array is built,
    // and the loop below reads the catalog's own record.
    const struct {
        const char* what;
        const CharacterOutfitModel& outfit;
        const char* clothes;
        const char* hair;
    } cases[] = {
        {"skipper world 1", C::GetDeliveryShipCharacterOutfit(1), "ship_person_1", "Leaky"},
        {"skipper world 3", C::GetDeliveryShipCharacterOutfit(3), "ship_person_1", "Leaky"},
        {"factory carrier", C::GetCarrierOutfit(2, CarrierVariant::Factory), "carrier_person_1", "Slicked"},
        {"delivery carrier", C::GetCarrierOutfit(2, CarrierVariant::Delivery), "carrier_person_1", "PushedBack"},
        {"carrier of no leg", C::GetCarrierOutfit(1, static_cast<CarrierVariant>(7)), "carrier_person_1", "Leaky"},
        {"champion", C::GetChampionOutfit("nimrath"), "nimrath_1", "PushedBack"},
        {"unknown champion", C::GetChampionOutfit("nobody"), "default_1", "PushedBack"},
        {"enemy 0", C::GetEnemyOutfit(0), "default_1", "PushedBack"},
        {"enemy 5", C::GetEnemyOutfit(5), "default_1", "PushedBack"},
        {"enemy 4", C::GetEnemyOutfit(4), "suit_3", "ZombieShabby"},
        {"manager", C::GetManagerCharacterOutfit(), "default_1", "PushedBack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.outfit.Name(), c.clothes);
        EXPECT_EQ(c.outfit.Hair, c.hair);
    }
    // Rows are shared, never copied: world 3 gets row 0 itself, a separate
    // record from row 1's equal one.
    EXPECT_EQ(&C::GetDeliveryShipCharacterOutfit(3), C::deliveryShipCatalog().Find(0)->get());
    EXPECT_NE(&C::GetDeliveryShipCharacterOutfit(3), &C::GetDeliveryShipCharacterOutfit(1));
    // A variant cast from 7 matches no named value and lands on the very record that Export gives
    // for world 3, not on one that merely looks alike.
    EXPECT_EQ(&C::GetCarrierOutfit(1, static_cast<CarrierVariant>(7)), &C::GetCarrierOutfit(3, CarrierVariant::Export));
    EXPECT_EQ(&C::GetChampionOutfit("nobody"), &C::fallbackCharacterOutfit());
    // What the tables say beyond clothes and hair.
    EXPECT_EQ(C::GetCarrierOutfit(1, CarrierVariant::Export).Backpack, "CollectorBag_default_1");
    EXPECT_EQ(C::GetChampionOutfit("nimrath").HairColor, "#372424");
    EXPECT_EQ(C::GetChampionOutfit("tazzo").HairColor, "#FFFFFF");
    EXPECT_EQ(C::GetChampionOutfit("belquin").Mask, "");
    EXPECT_EQ(C::GetChampionOutfit("fulvex").SkinColor, "#A36C31");
    EXPECT_EQ(C::championCatalog().size(), 16u);
    // The sum is 26 outfits, one term per group of rows; adding a row to a table means raising its
    // term here, and the key count in the atlas test if the row brings new sprites.
    EXPECT_EQ(C::AllOutfits().size(), 1u + 2u + 3u + 16u + 4u);
}

// Every sprite key the outfit tables, the default face table, its mouth maps
// and the face rules name.
std::set<std::string> KeysOfTheTables() {
    std::set<std::string> keys;
    auto add = [&](const std::optional<std::string>& key) {
        // An absent key and an empty one both name no sprite, so neither may enter the set; an
        // empty string there would be reported as missing from the atlas.
        if (key && !key->empty()) keys.insert(*key);
    };
    auto table = [&](const ExpressionConfig& config) {
        for (const auto& [type, row] : config.expressions) {
            add(row.Eyes);
            add(row.EyeBrows);
            add(row.Mouth);
            add(row.Nose);
        }
    };
    for (const CharacterOutfitModel* outfit : C::AllOutfits()) {
        add(outfit->Hair);
        add(outfit->Mask);
        add(outfit->Glasses);
        add(outfit->Backpack);
        // Clothes are stored as a sheet name, and the sprite key is that name, an underscore and
        // the part, so "suit_3" yields one key per part name. The value is dereferenced unchecked,
        // so each outfit must have clothes. Outfits that share a sheet add the same keys, which
        // the set merges.
        for (std::string_view part : CharacterRig::PartNames) keys.insert(*outfit->Clothes + "_" + std::string(part));
        if (outfit->ExpressionConfig) table(*outfit->ExpressionConfig);
    }
    // With no overrides and the rules off, this is the plain default table, whose rows and maps an
    // outfit's own table need not show.
    const ExpressionConfig defaults(std::vector<ExpressionModel>{}, false);
    table(defaults);
    for (const auto* map :
         {&defaults.excitedMouthsMapping, &defaults.whistlingMouthsMapping, &defaults.sadMouthsMapping})
        for (const auto& [from, to] : *map) {
            // Both sides of a mapping count: the mouth it starts from and the one it is swapped
            // for.
            keys.insert(from);
            keys.insert(to);
        }
    return keys;
}

TEST(CharactersSpriteCatalog, TheCharacterAtlasHoldsExactlyTheKeysOfTheTables) {
    const std::set<std::string> expected = KeysOfTheTables();
    std::set<std::string> atlas;
    for (const auto& entry : SpriteManifests::Shared().Entries(SpriteManifests::Character)) atlas.insert(entry.name);
    // The first loop finds keys that would have no picture, the second finds pictures that no
    // table asks for. Both use EXPECT, so one run lists every mismatch.
    for (const std::string& key : expected) EXPECT_TRUE(atlas.contains(key)) << "missing: " << key;
    for (const std::string& name : atlas) EXPECT_TRUE(expected.contains(name)) << "not named by the tables: " << name;
    // 19 sheets of 12 parts among them.
    EXPECT_EQ(expected.size(), 19u * 12u + 141u);
}

} // namespace
} // namespace vellora
