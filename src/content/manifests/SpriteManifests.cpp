#include "content/manifests/SpriteManifests.h"

#include <string>

#include "content/characters/CharacterSpriteManifest.h"
#include "content/world/LampPrefabs.h"
#include "content/world/WorldBackgroundPrefabs.h"

namespace vellora {

using Style = engine::SpriteArt::Style;

std::string SpriteManifests::WorldAtlas(int worldID) { return "World_" + std::to_string(worldID); }

void SpriteManifests::AddBuiltIn(engine::SpriteManifest& m) {
    m.Add(SinglePictures, "MissingSprite", Style::Missing);

    // World icons and product icons are shown by windows of every world.
    m.Add(UIbasic, {"island_level_1", "island_level_2"}, Style::Island);
    // Each product also in the large size the order cards and windows show.
    for (std::string_view product : {"bananas_symbol",
                                     "bananas_juice_symbol",
                                     "bananas_bread_symbol",
                                     "bananas_muffin_symbol",
                                     "cocos_symbol",
                                     "cocos_water_symbol",
                                     "cocos_milk_symbol",
                                     "cocos_flakes_symbol",
                                     "cocos_oil_symbol",
                                     "stone_symbol",
                                     "stone_brick_symbol",
                                     "stone_cement_symbol",
                                     "stone_wheel_symbol",
                                     "stone_figure_symbol",
                                     "salt_symbol",
                                     "salt_black_symbol",
                                     "salt_purple_symbol",
                                     "salt_smoked_symbol",
                                     "salt_radioactive_symbol",
                                     "copper_symbol",
                                     "copper_wire_symbol",
                                     "copper_pipes_symbol",
                                     "copper_cents_symbol",
                                     "copper_mugs_symbol",
                                     "copper_pans_symbol",
                                     "water_thermal_symbol",
                                     "water_rose_symbol",
                                     "water_herbal_symbol",
                                     "water_bombs_symbol",
                                     "sea_shell_symbol",
                                     "sea_bowl_symbol",
                                     "sea_necklace_symbol",
                                     "sea_horn_symbol",
                                     "sea_trident_symbol",
                                     "lava_symbol",
                                     "lava_salt_symbol",
                                     "lava_cosmetic_symbol",
                                     "lava_fertilizer_symbol",
                                     "lava_figure_symbol",
                                     "lava_lamp_symbol"}) {
        m.Add(UIbasic, product, Style::Icon);
        m.Add(UIbasic, std::string(product) + "_large", Style::Icon);
    }
    m.Add(UIbasic, {"box2_front", "box2_iso"}, Style::GoodsBox);

    // Window frames, their close button and the info bar.
    m.Add(UIbasic, {"window_panel", "fullscreen_window_panel", "popup_info_panel"}, Style::Panel);
    m.Add(UIbasic, "close_button", Style::Button);
    // The confirm dialog's button and the gem price beside it.
    m.Add(UIbasic, "Button_Green", Style::Button);
    m.Add(UIbasic, "Icon_GemBlue", Style::Gem);

    // The title bar's icons; the coin, star-token and gem icons are also what reward flights fly.
    m.Add(UIbasic, "Icon_Gold", Style::Coin);
    m.Add(UIbasic, {"star_symbol", "Icon_StarToken"}, Style::Star);
    m.Add(UIbasic, {"settings_symbol", "management_symbol"}, Style::Icon);

    // The footer's icons, its selected tab, counts, badges and double-income
    // bars; the islands window's stars, bars and buttons.
    m.Add(UIbasic, {"Icon_Home", "Icon_Shop", "Icon_Cards", "Icon_Islands", "Icon_Battle"}, Style::Icon);
    m.Add(UIbasic, {"footer_button_blue", "badge_button_green", "badge_button_orange", "badge_button_blue"},
          Style::Button);
    m.Add(UIbasic, {"notification_red", "unlockable_yellow", "done_green"}, Style::Disc);
    m.Add(UIbasic,
          {"footer_bar_black", "footer_bar_green", "LoadingBar_FillerGreen", "LoadingBar_FillerYellow",
           "LoadingBar_Track_black", "LoadingBar_FillerPurple"},
          Style::Bar);
    m.Add(UIbasic, "Icon_Star", Style::Star);
    m.Add(UIbasic, "Icon_Credibility", Style::Icon);
    // The quest cards' icons by quest kind, beside the shared ones above and
    // below (coins, stars, tokens, battle, cards, amounts).
    m.Add(UIbasic, {"Icon_UpgradeArrow_1", "Icon_UpgradeArrow_2"}, Style::Arrow);
    m.Add(UIbasic,
          {"Icon_Automate_Outline", "lock_openend", "Icon_ExpandFactory", "Icon_ExportOrder", "Icon_Assign",
           "Icon_Hammer"},
          Style::Icon);
    // The stat tiles of the station windows.
    m.Add(UIbasic, {"Icon_AmountPerSecond", "Icon_AmountPerDelivery", "Icon_DeliveryTime", "Icon_ChampBoost"},
          Style::Icon);

    // The side panel's offer banners: the plate, the star turning behind the icon,
    // the offers' icons (the offer catalog names them), and the settings
    // window's cloud and games-service icons.
    m.Add(UIbasic, "ad_banner_white", Style::Button);
    m.Add(UIbasic, "banner_shine_white", Style::Star);
    m.Add(UIbasic, "Icon_GoldCoins_large", Style::Coin);
    m.Add(UIbasic, "Icon_StarToken_large", Style::Star);
    m.Add(UIbasic, "Icon_GemBlue_large", Style::Gem);
    m.Add(UIbasic, {"icon_DockAd_1", "Icon_Rocket"}, Style::Icon);
    m.Add(UIbasic, "IconBox2_iso", Style::GoodsBox);
    m.Add(UIbasic, "Icon_FactoryAd_1", Style::Building);
    m.Add(UIbasic, "icon_ExportAd_1", Style::Boat);
    m.Add(UIbasic, {"cloud_sync_symbol", "games_service_android_symbol", "games_service_iphone_symbol"}, Style::Icon);

    // Goods piles, per world; the names stand as the factory tables use them.
    m.Add(WorldAtlas(1),
          {"box_banana_front", "box_bananas_juice_front", "box_bananas_bread_front", "box_bananas_muffin_front",
           "box_banana_iso", "box_cocos_front", "box_cocos_water_front", "box_cocos_milk_front",
           "box_cocos_flakes_front", "box_cocos_oil_front", "box_cocos_iso"},
          Style::GoodsBox);
    m.Add(WorldAtlas(2), {"box_stone_front",       "box_stone_brick_front",    "box_stone_cement_front",
                          "box_stone_wheel_front", "box_stone_figure_front",   "box_stone_iso",
                          "box_stone_brick_iso",   "box_stone_cement_iso",     "box_stone_wheel_iso",
                          "box_stone_figure_iso",  "box_salt_front",           "box_salt_black_front",
                          "box_salt_purple_front", "box_salt_smoked_front",    "box_salt_radioactive_front",
                          "box_salt_iso",          "box_salt_black_iso",       "box_salt_purple_iso",
                          "box_salt_smoked_iso",   "box_salt_radioactive_iso", "box_copper_front",
                          "box_copper_wire_front", "box_copper_pipes_front",   "box_copper_cents_front",
                          "box_copper_mugs_front", "box_copper_pans_front",    "box_copper_iso",
                          "box_copper_wire_iso",   "box_copper_pipes_iso",     "box_copper_cents_iso",
                          "box_copper_mugs_iso",   "box_copper_pans_iso"},
          Style::GoodsBox);
    m.Add(WorldAtlas(3),
          {"box_water_front",
           "box_water_thermal_front",
           "box_water_herbal_front",
           "box_water_bombs_front",
           "box_water_water_bombs_front",
           "box_sea_shell_front",
           "box_sea_bowl_front",
           "box_sea_necklace_front",
           "box_sea_horn_front",
           "box_sea_trident_front",
           "box_sea_shell_iso",
           "box_sea_bowl_black_iso",
           "box_sea_neckless_iso",
           "box_sea_horn_iso",
           "box_sea_trident_iso",
           "box_lava_front",
           "box_lava_salt_front",
           "box_lava_cosmetics_front",
           "box_lava_fertilizer_front",
           "box_lava_figure_front",
           "box_lava_lamp_front"},
          Style::GoodsBox);

    // The wooden dock path of worlds 1 and 3.
    for (int world : {1, 3})
        m.Add(WorldAtlas(world), {"dock1_way_start", "dock1_way_long", "dock1_way_1", "dock1_way_end"}, Style::Planks);

    // The land of each world, and its factory building.
    // Every land picture comes with its shore, drawn beneath the land.
    for (int world = 1; world <= 3; ++world) {
        if (const WorldBackgroundPrefabs::Layout* layout = WorldBackgroundPrefabs::GetLayout(world))
            for (const auto& land : layout->land) {
                m.Add(WorldAtlas(world), land.sprite, Style::Island);
                m.Add(WorldAtlas(world), land.sprite + "_shore", Style::Shore);
            }
        m.Add(WorldAtlas(world), "factoryBuilding_" + std::to_string(world), Style::Building);
        // The annex of each product stage.
        for (int stage = 1; stage <= 3; ++stage)
            m.Add(WorldAtlas(world), "factoryExtension_" + std::to_string(world) + "_" + std::to_string(stage),
                  Style::Building);
    }
    // The machines' plates, tinted in the product's colour.
    m.Add(UIbasic, "factoryMachine_plate", Style::Disc);
    // The export ship's gangway to the quay.
    m.Add(UIbasic, "exportShip_gangway", Style::Planks);
    // The fog over closed docks, in every world.
    for (int look = 1; look <= WorldBackgroundPrefabs::CloudLooks; ++look)
        m.Add(UIbasic, std::string(WorldBackgroundPrefabs::CloudSprite) + "_" + std::to_string(look), Style::Cloud);
    // The mines of the beach docks and the pumps.
    m.Add(WorldAtlas(2), {"mine_1", "mine_1_b", "mine_1_c"}, Style::Building);
    m.Add(WorldAtlas(3), {"pump_1", "pump_2"}, Style::Building);
    // The empty place of a station's champion.
    m.Add(UIbasic, "champion_place", Style::Glow);

    // Carrier and export buildings, five looks per world.
    for (int world = 1; world <= 3; ++world)
        for (int look = 1; look <= 5; ++look) {
            const std::string suffix = std::to_string(world) + "_" + std::to_string(look);
            m.Add(WorldAtlas(world), "CarrierBuilding_" + suffix, Style::Building);
            m.Add(WorldAtlas(world), "exportBuilding_" + suffix, Style::Building);
        }

    // The floating presents: three looks per world on land and on the water.
    for (int world = 1; world <= 3; ++world)
        for (const char* place : {"_gold_land_", "_gold_water_"})
            for (int look = 1; look <= 3; ++look)
                m.Add(WorldAtlas(world), "w" + std::to_string(world) + place + std::to_string(look), Style::Coin);

    // Monuments and the export-order buildings stand in several worlds.
    m.Add(UIbasic,
          {"monument_1", "monument_2", "monument_3", "monument_4", "monument_5", "exportOrderBuilding_w2",
           "exportOrderBuilding_w3"},
          Style::Building);
    // The monuments' plinth and their icon.
    m.Add(UIbasic, "monument_plinth", Style::Planks);
    m.Add(UIbasic, "MonumentIcon_1", Style::Icon);
    m.Add(UIbasic, "character_figure", Style::Icon);
    m.Add(UIbasic, "tutorial_arrow", Style::Arrow);
    // The order platform's drones, their rotors, the rope and the claim banner.
    m.Add(UIbasic, {"exportOrderDrone_1", "exportOrderDrone_2"}, Style::Generic);
    m.Add(UIbasic, {"exportOrder_rotor", "exportOrder_rope"}, Style::Bar);
    m.Add(UIbasic, "exportOrder_claimBanner", Style::Button);
    m.Add(UIbasic, "icon_exportOrder", Style::Icon);

    // Station badges, goods piles, lock panels: the badge plate in its two
    // looks with its boosted outline, the progress rings, the buy arrows and
    // markers; the coin beside prices, the padlock, the lock's stars and plate.
    m.Add(UIbasic, {"Button_Station", "Button_Station_purple", "coin_yellow"}, Style::Disc);
    m.Add(UIbasic, "station_badge_glow", Style::Glow);
    m.Add(UIbasic, LampPrefabs::HeadSprite, Style::Glow);
    m.Add(UIbasic, LampPrefabs::PoleSprite, Style::Bar);
    m.Add(UIbasic, "progress_ring", Style::Ring);
    m.Add(UIbasic, {"upgrade_arrow", "upgrade_arrow_double"}, Style::Arrow);
    m.Add(UIbasic, {"expand_symbol", "manager_symbol"}, Style::Icon);
    m.Add(UIbasic, "Button_BlueGray", Style::Button);
    m.Add(UIbasic, "padlock", Style::Padlock);
    m.Add(UIbasic, "lock_star", Style::Star);
    m.Add(UIbasic, "lock_panel", Style::Panel);

    // The bar over a character's head: its back and the fillers of a load
    // (yellow), a champion's (green) and an enemy's (red) strength.
    m.Add(UIbasic, {"LoadingBar_Black", "LoadingBar_FillerYellow", "LoadingBar_FillerGreen", "LoadingBar_FillerRed"},
          Style::Bar);

    // The export-order buyers.
    m.Add(UIbasic, {"buyer_1", "buyer_2", "buyer_3", "buyer_4"}, Style::Icon);

    m.Add(ShipsAddonsSheet,
          {"log_sail_active", "water_carnister_iso", "lifebuoy", "Motor_iso", "motor2_iso", "motor3_iso",
           "Speed_Motor1_iso", "Speed_Motor2_Iso", "Speed_Motor3_Iso"},
          Style::Icon);
    // The hulls of the delivery ships and the export ships.
    m.Add(ShipsAddonsSheet,
          {"deliveryLog_1", "deliveryShip_0", "deliveryShip_1", "deliveryShip_2", "deliveryShip_3", "deliveryShip_4",
           "deliveryShip_5", "deliveryShip_6", "deliveryShip_8", "exportShip_1", "exportShip_2", "exportShip_3",
           "exportShip_4", "exportShip_5", "exportShip_6"},
          Style::Boat);

    // Champions: the portraits as the champion rows name them, the portrait
    // of an id without a row, the card parts and the rarity badges.
    m.Add(UIbasic,
          {"tazzo_512x512", "nubrek_512x512", "zemrod_512x512", "Fulvex_512x512", "kimzel_512x512", "saffrix_512x512",
           "sorvell_512x512", "mubrax_512x512", "ustrel_512x512", "nimrath_512x512", "fenzoa_512x512",
           "belquin_512x512", "jilvox_512x512", "pardimo_512x512", "wexnor_512x512", "plimzO_512x512",
           "GenericCharacter"},
          Style::Portrait);
    m.Add(UIbasic,
          {"CollectibleCardLower_MajorLevel_1", "CollectibleCardLower_MajorLevel_2",
           "CollectibleCardLower_MajorLevel_3", "CollectibleCardLower_MajorLevel_4",
           "CollectibleCardLower_MajorLevel_5", "CollectibleCardLower_NotAssigned"},
          Style::Panel);
    m.Add(UIbasic,
          {"IconMajorLevel_1_large", "IconMajorLevel_2_large", "IconMajorLevel_3_large", "IconMajorLevel_4_large",
           "IconMajorLevel_5_large"},
          Style::Medal);
    m.Add(UIbasic, {"IconBoostEconomy", "Icon_Attack", "Icon_Defense"}, Style::Icon);

    // Item icons as the item table names them, the large variants that
    // exist (others miss, so the "_large" probe falls back to the plain
    // icon), and the boxes' chests: icons, bases, lids and lid backgrounds.
    m.Add(UIbasic, {"Icon_GoldCoin", "Icon_GoldCoins"}, Style::Coin);
    // The shop's free-box button while no box is ready.
    m.Add(UIbasic, "Button_Gray", Style::Button);
    m.Add(UIbasic, {"Icon_Credibility_Coin", "Icon_Collectibles", "Icon_Collectibles_large"}, Style::Icon);
    m.Add(UIbasic, {"IconMajorLevel_1", "IconMajorLevel_2", "IconMajorLevel_3", "IconMajorLevel_4", "IconMajorLevel_5"},
          Style::Medal);
    for (int chest = 1; chest <= 7; ++chest) {
        const std::string name = "chest_" + std::to_string(chest);
        m.Add(UIbasic, {name + "_icon", name + "_icon_large"}, Style::Chest);
        // The entry box opens as the small box's chest.
        if (chest != 5) m.Add(UIbasic, {name + "_base", name + "_lid", name + "_lidBackground"}, Style::Chest);
    }

    // The management overview: its plates and chips, and the go-to buttons
    // in the station colours (the carriers' is the confirm green).
    m.Add(UIbasic, {"RectRoundedOutlineInnerShadow", "RectRounded_outline_thicker"}, Style::Panel);
    m.Add(UIbasic, {"Button_Red", "Button_Purple", "Button_Orange"}, Style::Button);
    // The title banners of the offer dialog and the shop's gem bundles.
    m.Add(UIbasic, {"title_bg_green", "title_bg_orange", "title_bg_purple"}, Style::Button);

    // Companion cards: the locked look (0) and one per rarity.
    for (int look = 0; look <= 5; ++look) {
        m.Add(UIbasic, "CANDS_card_bg_MajorLevel_" + std::to_string(look), Style::Panel);
        m.Add(UIbasic, "CANDS_card_label_MajorLevel_" + std::to_string(look), Style::Button);
    }

    // The ambient animals' bodies and their legs.
    m.Add(UIbasic,
          {"animal_Piggy", "animal_Chicken", "animal_Donkey", "animal_Goat", "animal_Pig", "animal_AdvancedHen",
           "animal_Pug"},
          Style::Generic);
    m.Add(UIbasic, "animal_leg", Style::Bar);

    CharacterSpriteManifest::Add(m);
    // The tutorial's two portraits, stacked from layers of one frame.
    m.Add(TutorialCharacters,
          {"dude_base",         "dude_smile",    "dude_veryhappy",   "dude_sad",        "dude_smirk",
           "dude_blink",        "dude_hand1",    "dude_hand2",       "dude_hand3",      "dude_hand4",
           "grumbek_base",      "grumbek_hat",   "grumbek_complain", "grumbek_happy",   "grumbek_unhappy",
           "grumbek_seriously", "grumbek_angry", "grumbek_unsure",   "grumbek_talking", "grumbek_hand1",
           "grumbek_hand2",     "grumbek_hand3", "grumbek_hand4",    "grumbek_hand5"},
          Style::PortraitLayer);

    // The enemy cards' hair in the portrait's frame.
    m.Add(EnemiesSheet, {"portrait_PushedBack", "portrait_Mohawk", "portrait_ZombieShabby"}, Style::CharacterPart);
    // The battle's slot markers and map path stones.
    m.Add(UIbasic, "BattleSlotMarker", Style::Ring);
    // The battle maps' islands.
    for (int n = 1; n <= 9; ++n) {
        m.Add(BattleMap1Sheet, "island_1_" + std::to_string(n), Style::Island);
        m.Add(BattleMap2Sheet, "island_2_" + std::to_string(n), Style::Island);
    }

    // The remaining atlases and sheets, whose names are listed elsewhere.
    for (std::string_view group : {Character, TutorialCharacters, EnemiesSheet, BattleMap1Sheet, BattleMap2Sheet})
        m.AddGroup(group);
}

engine::SpriteManifest& SpriteManifests::Shared() {
    static engine::SpriteManifest manifest = [] {
        engine::SpriteManifest m;
        AddBuiltIn(m);
        return m;
    }();
    return manifest;
}

} // namespace vellora
