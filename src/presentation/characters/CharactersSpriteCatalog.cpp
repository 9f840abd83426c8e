/*
 * Fills fixed tables of character outfits in one constructor and answers lookups from them. Small
 * builder functions turn sprite keys and colours into heap-allocated outfit rows, which the Tables
 * constructor files by world, carrier variant, champion key or enemy type. The first call to any
 * accessor builds the whole set, and later calls read the same constant object. Lookups go through
 * RowOf, which reports a missing key as null, and the public getters replace that null with a
 * default row. Callers get references or raw pointers to rows that the tables keep owning.
 */
#include "presentation/characters/CharactersSpriteCatalog.h"

#include <optional>
#include <utility>

namespace vellora {
namespace {

using T = ExpressionModel::ExpressionType;
using Key = ExpressionModel::Key;
using OutfitPtr = std::unique_ptr<CharacterOutfitModel>;

// Shared by the fallback, ships, carriers, enemies and every champion without a skin colour of its
// own, so a change here recolours all of them.
constexpr const char* kSkin = "#FFBE78";
// No champion uses this one: the champion builder has its own default hair colour.
constexpr const char* kDarkHair = "#3D2828";

// The single form: the Default face with these keys, no nose.
ExpressionConfig Face(const char* eyes, const char* eyeBrows, const char* mouth) {
    return ExpressionConfig(T::Default, eyes, eyeBrows, mouth, std::nullopt, true);
}

// A dash of the tables: the part is not overridden.
constexpr std::nullopt_t kKeep = std::nullopt;

// The nose defaults to not overridden, so only rows that name a fifth key, here the enemy
// portraits, touch it.
ExpressionModel Row(T type, Key eyes, Key eyeBrows, Key mouth, Key nose = kKeep) {
    return ExpressionModel(type, std::move(eyes), std::move(eyeBrows), std::move(mouth), std::move(nose));
}

// The parameter order differs from the model's constructor: clothes come before hair here and
// after the hair colour there, and the backpack moves ahead of the mask. Nearly all of them are
// plain keys, so two swapped arguments still compile and merely dress the character wrongly. The
// constructor's seventh argument is left unset for every outfit.
OutfitPtr Outfit(ExpressionConfig face, Key clothes, Key hair, Key hairColor, Key skin, Key mask = kKeep,
                 Key glasses = kKeep, Key backpack = kKeep) {
    return std::make_unique<CharacterOutfitModel>(std::move(face), std::move(hair), std::move(hairColor),
                                                  std::move(clothes), std::move(skin), std::move(backpack), kKeep,
                                                  std::move(mask), std::move(glasses));
}

// Rows are held by pointer, so an outfit keeps its address even if its map moves entries while it
// grows.
struct Tables {
    OutfitPtr fallback;
    CharactersSpriteCatalog::Table deliveryShips;
    engine::OrderedMap<CarrierVariant, OutfitPtr> carriers;
    engine::OrderedMap<std::string, OutfitPtr> champions;
    CharactersSpriteCatalog::Table enemies;

    Tables() {
        // Must be set before any lookup: the getters dereference it without a null check.
        fallback =
            Outfit(Face("f2_eyes_50_f_l", "f2_eyebrows_4", "f2_mouth_1"), "default_1", "PushedBack", kDarkHair, kSkin);

        // Both worlds get equal but separate rows. World 0 has to stay, because it answers for
        // worlds without a row: world 5 finds nothing and receives row 0.
        for (int world : {0, 1})
            deliveryShips.Add(world, Outfit(Face("f2_eyes_2_m_l", "f2_eyebrows_6", "f2_mouth_1"), "ship_person_1",
                                            "Leaky", kDarkHair, kSkin));

        // The three carriers differ only in hair. The Export row must exist, since the carrier
        // getter dereferences it when a variant is missing.
        for (auto [variant, hair] :
             {std::pair{CarrierVariant::Export, "Leaky"}, std::pair{CarrierVariant::Factory, "Slicked"},
              std::pair{CarrierVariant::Delivery, "PushedBack"}})
            carriers.Add(variant, Outfit(Face("f2_eyes_2_m_l", "f2_eyebrows_6", "f2_mouth_1"), "carrier_person_1", hair,
                                         kDarkHair, kSkin, kKeep, kKeep, "CollectorBag_default_1"));

        // The mask and glasses keys name slots, not kinds of picture. A beard goes in the mask
        // slot, so a champion with both a beard and a mask, such as rombul or dravik, wears the
        // mask in the glasses slot.
        auto champion = [this](const char* key, const char* clothes, const char* hair, Key mask, Key glasses,
                               const char* skin, std::vector<ExpressionModel> face, const char* hairColor = "#FFFFFF") {
            champions.Add(key, Outfit(ExpressionConfig(face, true), clothes, hair, hairColor, skin, std::move(mask),
                                      std::move(glasses)));
        };
        // The Angry row overrides the eyes and eyebrows but leaves the mouth alone; several
        // champions below do the same.
        champion("tazzo", "tazzo_1", "tazzo_hair", "tazzo_beard", kKeep, kSkin,
                 {Row(T::Default, "tazzo_eyes_r", "tazzo_eyebrows", "f2_mouth_1"),
                  Row(T::Angry, "tazzo_eyes_r", "tazzo_eyebrows", kKeep)});
        champion("fulvex", "fulvex_1", "fulvex_hair", "fulvex_beard", "fulvex_scars", "#A36C31",
                 {Row(T::Default, "f2_eyes_2_m_r", "f2_eyebrows_6", "fulvex_mouth"),
                  Row(T::Angry, "f2_eyes_2_m_r", "f2_eyebrows_6", "fulvex_mouth_angry")});
        champion("rombul", "suit_2", "rombul_hair", "rombul_beard", "rombul_mask", kSkin,
                 {Row(T::Default, "f2_eyes_1_m_r", "f2_eyebrows_6", "rombul_mouth"),
                  Row(T::Angry, "f2_eyes_1_m_r", "f2_eyebrows_6", "rombul_mouth_angry")});
        champion("zemrod", "zemrod_1", "zemrod_hair", "zemrod_beard", "zemrod_glasses", kSkin,
                 {Row(T::Default, "zemrod_eyes_r", "f2_eyebrows_6", "zemrod_mouth"),
                  Row(T::Angry, "zemrod_eyes_r", "f2_eyebrows_6", "zemrod_mouth_angry")});
        // Both rows carry the same keys, with the mouth borrowed from rombul, so anger changes
        // nothing in this face.
        champion("loxtar", "loxtar_1", "loxtar_hair", kKeep, kKeep, kSkin,
                 {Row(T::Default, "f2_eyes_1_m_r", "f2_eyebrows_6", "rombul_mouth"),
                  Row(T::Angry, "f2_eyes_1_m_r", "f2_eyebrows_6", "rombul_mouth")});
        // Has a Default row only, as do dravik and ustrel.
        champion("plimzo", "plimzo_1", "plimzo_hair", "plimzo_beard", kKeep, "#7B5030",
                 {Row(T::Default, "f2_eyes_4_m_r", "f2_eyebrows_6", "plimzo_mouth")});
        champion("dravik", "suit_1", "dravik_hair", "dravik_beard", "dravik_mask", kSkin,
                 {Row(T::Default, "f2_eyes_4_m_r", "dravik_eyebrows", "zemrod_mouth")});
        champion("ustrel", "ustrel_1", "ustrel_hair", "ustrel_mask", kKeep, "#B27C5E",
                 {Row(T::Default, "f2_eyes_1_m_r", "f2_eyebrows_6", "ustrel_mouth")});
        champion("tivvet", "tivvet_1", "tivvet_hair", "tivvet_mask", kKeep, kSkin,
                 {Row(T::Default, "f2_eyes_4_m_r", "tivvet_eyebrows", "tivvet_mouth"),
                  Row(T::Angry, "f2_eyes_4_m_r", "tivvet_eyebrows", kKeep)});
        champion("kimzel", "kimzel_1", "kimzel_hair", "kimzel_beard", kKeep, kSkin,
                 {Row(T::Default, "f2_eyes_4_m_r", "kimzel_eyebrows", "kimzel_mouth"),
                  Row(T::Angry, "f2_eyes_4_m_r", "kimzel_eyebrows", kKeep)});
        champion("saffrix", "saffrix_1", "saffrix_hair", "saffrix_mask", kKeep, kSkin,
                 {Row(T::Default, "f2_eyes_3_m_r", "saffrix_eyebrows", "kimzel_mouth"),
                  Row(T::Angry, "f2_eyes_3_m_r", "saffrix_eyebrows", kKeep)});
        champion("zeppik", "suit_1", "zeppik_hair", "zeppik_mask", kKeep, kSkin,
                 {Row(T::Default, "f2_eyes_1_m_r", "zeppik_eyebrows", "zeppik_mouth"),
                  Row(T::Angry, "f2_eyes_1_m_r", "zeppik_eyebrows", kKeep)});
        // Neither row overrides the eyebrows.
        champion("palduk", "palduk_1", "palduk_hair", "palduk_beard", kKeep, kSkin,
                 {Row(T::Default, "f2_eyes_4_m_r", kKeep, "palduk_mouth"), Row(T::Angry, "f2_eyes_4_m_r", kKeep, "")});
        champion("nubrek", "nubrek_1", "nubrek_hair", "nubrek_mask", kKeep, "#AC775B",
                 {Row(T::Default, "f2_eyes_4_m_r", "tivvet_eyebrows", "nubrek_mouth"),
                  Row(T::Angry, "f2_eyes_4_m_r", "tivvet_eyebrows", "nubrek_mouth_angry")});
        // The empty mask key leaves the mask slot empty.
        champion("belquin", "belquin_1", "belquin_hair", "", kKeep, kSkin,
                 {Row(T::Default, "f2_eyes_4_m_r", "belquin_eyebrows", "belquin_mouth"),
                  Row(T::Angry, "f2_eyes_4_m_r", "belquin_eyebrows", "belquin_mouth_angry")});
        // The only champion to pass a hair colour. Its hair sprite is the one the fallback also
        // uses with a dark colour, and without this argument it would get the default #FFFFFF.
        champion("nimrath", "nimrath_1", "PushedBack", "nimrath_moustache", kKeep, kSkin,
                 {Row(T::Default, "f2_eyes_1_m_r", "f2_eyebrows_6", "f2_mouth_1"),
                  Row(T::Angry, "f2_eyes_1_m_r", "f2_eyebrows_6", "f2_mouth_10")},
                 "#372424");

        // Enemies share suit, hair colour and skin, so only the hair and the face tell the types
        // apart.
        auto enemy = [this](int type, const char* hair, ExpressionConfig face) {
            enemies.Add(type, Outfit(std::move(face), "suit_3", hair, kDarkHair, kSkin));
        };
        enemy(1, "PushedBack", Face("f2_eyes_2_m_r", "f2_eyebrows_6", "f2_mouth_1"));
        // The portrait row sets nothing but the nose; its eyes, eyebrows and mouth stay not
        // overridden.
        enemy(2, "Mohawk",
              ExpressionConfig({Row(T::Default, "f2_eyes_1_m_r", "f2_eyebrows_6", "f2_mouth_2"),
                                Row(T::Angry, "f2_eyes_1_m_r", "f2_eyebrows_6", "f2_mouth_11"),
                                Row(T::EnemyPortrait, kKeep, kKeep, kKeep, "portrait_nose_2")},
                               true));
        // Default and Angry use the same mouth here, unlike type 2.
        enemy(3, "PushedBack",
              ExpressionConfig({Row(T::Default, "f2_eyes_1_m_r", "f2_eyebrows_6", "f2_mouth_13"),
                                Row(T::Angry, "f2_eyes_1_m_r", "f2_eyebrows_6", "f2_mouth_13"),
                                Row(T::EnemyPortrait, kKeep, kKeep, kKeep, "portrait_nose_1")},
                               true));
        // Goes from Default straight to the portrait row, with no Angry row between them.
        enemy(4, "ZombieShabby",
              ExpressionConfig({Row(T::Default, "f2_eyes_51_m_r", "f2_eyebrows_6", "f2_mouth_7"),
                                Row(T::EnemyPortrait, kKeep, kKeep, kKeep, "portrait_nose_3")},
                               true));
    }
};

// A function-local static is built on the first call, and C++ guarantees that happens once even if
// several threads arrive together. References into it stay valid until static objects are
// destroyed at program exit.
const Tables& tables() {
    static const Tables t;
    return t;
}

// A template because the maps are keyed by int, variant and string. The pointer it returns is
// borrowed, so callers must not delete it.
template <class Map, class K>
const CharacterOutfitModel* RowOf(const Map& map, const K& key) {
    const auto* row = map.Find(key);
    return row ? row->get() : nullptr;
}

} // namespace

const CharacterOutfitModel& CharactersSpriteCatalog::fallbackCharacterOutfit() { return *tables().fallback; }
const CharactersSpriteCatalog::Table& CharactersSpriteCatalog::deliveryShipCatalog() { return tables().deliveryShips; }
const engine::OrderedMap<CarrierVariant, std::unique_ptr<CharacterOutfitModel>>&
CharactersSpriteCatalog::carrierCatalog() {
    return tables().carriers;
}
const engine::OrderedMap<std::string, std::unique_ptr<CharacterOutfitModel>>&
CharactersSpriteCatalog::championCatalog() {
    return tables().champions;
}
const CharactersSpriteCatalog::Table& CharactersSpriteCatalog::enemyCatalog() { return tables().enemies; }

// Dereferencing the second lookup is sound only because the constructor adds world 0.
const CharacterOutfitModel& CharactersSpriteCatalog::GetDeliveryShipCharacterOutfit(int worldID) {
    const CharacterOutfitModel* row = RowOf(tables().deliveryShips, worldID);
    return row ? *row : *RowOf(tables().deliveryShips, 0);
}

const CharacterOutfitModel& CharactersSpriteCatalog::GetCarrierOutfit(int /*worldID*/, CarrierVariant variant) {
    const CharacterOutfitModel* row = RowOf(tables().carriers, variant);
    return row ? *row : *RowOf(tables().carriers, CarrierVariant::Export);
}

// The map is keyed by std::string, so the view is copied into a temporary string for each lookup.
const CharacterOutfitModel& CharactersSpriteCatalog::GetChampionOutfit(std::string_view name) {
    const CharacterOutfitModel* row = RowOf(tables().champions, std::string(name));
    return row ? *row : *tables().fallback;
}

// Types 1 to 4 have rows; type 0 or 5, for example, gets the fallback outfit.
const CharacterOutfitModel& CharactersSpriteCatalog::GetEnemyOutfit(int visualTypeId) {
    const CharacterOutfitModel* row = RowOf(tables().enemies, visualTypeId);
    return row ? *row : *tables().fallback;
}

// Returns the same object as the fallback, not a copy, so the two compare equal by address.
const CharacterOutfitModel& CharactersSpriteCatalog::GetManagerCharacterOutfit() { return *tables().fallback; }

// Gives 26 pointers with the present tables: 1 fallback, 2 ships, 3 carriers, 16 champions and 4
// enemies. The vector belongs to the caller, the outfits do not. A new table needs its own loop
// here to be included.
std::vector<const CharacterOutfitModel*> CharactersSpriteCatalog::AllOutfits() {
    const Tables& t = tables();
    std::vector<const CharacterOutfitModel*> all{t.fallback.get()};
    for (const auto& [id, row] : t.deliveryShips) all.push_back(row.get());
    for (const auto& [variant, row] : t.carriers) all.push_back(row.get());
    for (const auto& [key, row] : t.champions) all.push_back(row.get());
    for (const auto& [type, row] : t.enemies) all.push_back(row.get());
    return all;
}

} // namespace vellora
