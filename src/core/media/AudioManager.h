#pragma once
#include <string>
#include <string_view>

namespace vellora {
namespace engine {
class Component;
}

// Sounds and music. Init loads every clip once, each into its own audio
// source; effects play on request, and one background track (day, night or
// battle) plays at a time, with a two-second cross-fade between tracks. The
// device's sound and music switches apply, and while a rewarded ad is on
// screen the game is silent.
//
//   AudioManager::Play(AudioManager::Type::Click);
//   AudioManager::PlayIn(AudioManager::Type::QuestDone, 0.5f);
class AudioManager {
public:
    AudioManager() = delete;

    // 0 to 35 are effects (folder "Audio/"), 36 to 38 looping music ("Music/").
    enum class Type {
        Click = 0,
        Pop = 1,
        Tab = 2,
        ToggleSwitch = 3,
        PopUpInfo = 4,
        WindowOpen = 5,
        WindowClose = 6,
        ScreenTransition = 7,
        MapOpen = 8,
        Swoosh = 9,
        BoxDrop = 10,
        BoxOpen = 11,
        BoxItem = 12,
        ItemPurchase = 13,
        ItemClaim = 14,
        QuestDone = 15,
        CoinsAdded = 16,
        PremiumCurrencyAdded = 17,
        BadgeAdded = 18,
        WelcomeBack = 19,
        AdReward = 20,
        Automated = 21,
        StationUpgrade = 22,
        StationUnlock = 23,
        BattleHit = 24,
        BattleWin = 25,
        BattleLose = 26,
        FactoryExpand = 27,
        MonumentStart = 28,
        Drone = 29,
        OrderAccept = 30,
        OrderReject = 31,
        ChampionSelect = 32,
        ChampionDeselect = 33,
        ChampionEvolve = 34,
        ChampionUpgrade = 35,
        Day1Music = 36,
        Night1Music = 37,
        Battle1Music = 38,
    };

    // Which background track plays.
    enum class PlacementType { Day = 0, Battle = 1, Night = 2 };

    // A clip's file name (without folder) and how it plays. Volumes above 1
    // are handed to the engine as they are.
    struct Config {
        std::string FileName;
        float Volume = 1.0f;
        float Pitch = 1.0f;
    };

    static constexpr Type DayType = Type::Day1Music;
    static constexpr Type NightType = Type::Night1Music;
    static constexpr Type BattleType = Type::Battle1Music;

    // Loads the clips (a missing one is logged and stays silent), creates the
    // sources, applies the music mute and starts the day track.
    static void Init();

    // Plays an effect from its start, unless sound is switched off or a
    // rewarded ad is on screen.
    static void Play(Type type);
    // Play after timeS seconds, with the checks made then.
    static void PlayIn(Type type, float timeS);

    // The open and close sounds of a window, chosen by the window's class:
    // no open sound for the battle, box and grant windows, the welcome-back
    // sound for the welcome-back window; no close sound for the battle,
    // collectibles, shop, world-switch and grant windows.
    static void PlayWindowOpen(const engine::Component* window);
    static void PlayWindowClose(const engine::Component* window);

    // Starts a track. Music is never blocked here; the mute silences it.
    static void PlayMusic(Type type);
    // Mutes every track while music is switched off or a rewarded ad is on
    // screen, unmutes them otherwise; muted tracks keep running.
    static void HandleMute();
    // Picks the track for the view mode and daylight and cross-fades to it
    // when it differs from the current one.
    static void HandleMainTheme();

    // A rewarded ad is on screen.
    static bool AdPlaying();

    static PlacementType CurrentPlacement();
    static Type TrackForPlacement(PlacementType placement);
    // The enum member's name ("Day1Music").
    static std::string_view TypeName(Type type);

    static constexpr float CrossFadeSeconds = 2.0f;
};

} // namespace vellora
