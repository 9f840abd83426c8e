/*
 * Fills a manifest that maps a sound's folder and name to its kind: blip, noise or music. Shared
 * holds one manifest that starts with these built-in entries.
 */
#include "content/SoundManifests.h"

#include <initializer_list>

#include "engine/Static.h"

namespace vellora {
namespace {
SoundManifests::Manifest BuiltIn() {
    SoundManifests::Manifest m;
    SoundManifests::AddBuiltIn(m);
    return m;
}
} // namespace

// Can be run on a manifest that already has entries: an existing key gets the built-in kind, and a
// second run changes nothing.
void SoundManifests::AddBuiltIn(Manifest& m) {
    const auto add = [&m](std::string_view folder, std::initializer_list<std::string_view> names, Kind kind) {
        // Nothing is put between folder and name, so a separator has to be part of the folder
        // constant.
        for (std::string_view name : names) m.insert_or_assign(std::string(folder).append(name), kind);
    };
    // Short tones for taps, rewards and results.
    add(EffectsFolder,
        {"Click",
         "Pop",
         "Tab",
         "ToggleSwitch",
         "PopUpInfo",
         "BoxItem",
         "ItemPurchase",
         "ItemClaim",
         "QuestDone",
         "CoinsAdded",
         "PremiumCurrencyAdded",
         "BadgeAdded",
         "WelcomeBack",
         "AdReward",
         "Automated",
         "StationUpgrade",
         "StationUnlock",
         "BattleWin",
         "BattleLose",
         "MonumentStart",
         "OrderAccept",
         "OrderReject",
         "ChampionSelect",
         "ChampionDeselect",
         "ChampionEvolve",
         "ChampionUpgrade"},
        Kind::Blip);
    // Movement, impacts and machines are noise.
    add(EffectsFolder,
        {"WindowOpen", "WindowClose", "ScreenTransition", "MapOpen", "Swoosh", "BoxDrop", "BoxOpen", "BattleHit",
         "FactoryExpand", "Drone"},
        Kind::Noise);
    add(MusicFolder, {"Day1", "Night1", "Battle1"}, Kind::Music);
}

SoundManifests::Manifest& SoundManifests::Shared() {
    // Filled on the first call, not at program start.
    static engine::Static<Manifest> manifest = BuiltIn();
    return manifest;
}

} // namespace vellora
