#pragma once
#include <string>

#include "core/save/SaveGameManager.h"

namespace vellora {

// The device settings and one-time flags: nineteen fixed keys in the
// platform's key-value store, outside the save file and the cloud copy. A
// missing key means the default. Kinds: a flag reads as on when its integer
// is not 0; a marker reads as on whenever the key exists; a text reads as
// empty when absent. Nothing here flushes the store: the save owner does
// after every save write, and the engine when the game quits.
class SaveGameManager::PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Each text equals its name.
    class Keys {
    public:
        static constexpr const char* VisitedDoubleAd = "VisitedDoubleAd";
        static constexpr const char* IntroducedNotifications = "IntroducedNotifications";
        static constexpr const char* VisitedMonument = "VisitedMonument";
        static constexpr const char* VisitedWorldSwitch = "VisitedWorldSwitch";
        static constexpr const char* PlayFabID = "PlayFabID";
        static constexpr const char* AppsFlyerID = "AppsFlyerID";
        static constexpr const char* GameAnalyticsWithoutPlayfab = "GameAnalyticsWithoutPlayfab";
        static constexpr const char* CloudSaveDisabled = "CloudSaveDisabled";
        static constexpr const char* SoundDisabled = "SoundDisabled";
        static constexpr const char* MusicDisabled = "MusicDisabled";
        static constexpr const char* ChampCardMultDisabled = "ChampCardMultDisabled";
        static constexpr const char* VibrationEnabled = "VibrationEnabled";
        static constexpr const char* BetterGraphicsDisabled = "BetterGraphicsDisabled";
        static constexpr const char* MaxZoomDisabled = "MaxZoomDisabled";
        static constexpr const char* ManagementChampBoostEnabled = "ManagementChampBoostEnabled";
        static constexpr const char* ManagementAdBoostEnabled = "ManagementAdBoostEnabled";
        static constexpr const char* DevNoAds = "DevNoAds";
        static constexpr const char* GDPR = "GDPR";
        // The game-backend service's address; absent: the game's own backend.
        static constexpr const char* BackendURL = "BackendURL";
    };

    // Flags: read, negation, switch (1 for true, 0 for false).
    static bool CloudSaveDisabled();
    static bool CloudSaveEnabled() { return !CloudSaveDisabled(); }
    static void SwitchCloudSaveDisabled(bool cloudSaveDisabled);
    static bool SoundDisabled();
    static bool SoundEnabled() { return !SoundDisabled(); }
    static void SwitchSoundDisabled(bool soundDisabled);
    static bool MusicDisabled();
    static bool MusicEnabled() { return !MusicDisabled(); }
    static void SwitchMusicDisabled(bool musicDisabled);
    static bool VibrationEnabled();
    static bool VibrationDisabled() { return !VibrationEnabled(); }
    static void SwitchVibrationEnabled(bool vibrationEnabled);
    // The switch then tells the graphics settings.
    static bool BetterGraphicsDisabled();
    static bool BetterGraphicsEnabled() { return !BetterGraphicsDisabled(); }
    static void SwitchBetterGraphicsDisabled(bool betterGraphicsDisabled);
    // The switch then tells the zoom settings.
    static bool MaxZoomDisabled();
    static bool MaxZoomEnabled() { return !MaxZoomDisabled(); }
    static void SwitchMaxZoomDisabled(bool maxZoomDisabled);
    // The switch then tells the champion cards.
    static bool ChampCardMultDisabled();
    static bool ChampCardMultEnabled() { return !ChampCardMultDisabled(); }
    static void SwitchChampCardMultDisabled(bool champCardMultDisabled);
    static bool ManagementChampBoostEnabled();
    static bool ManagementChampBoostDisabled() { return !ManagementChampBoostEnabled(); }
    static void SwitchManagementChampBoostEnabled(bool managementChampBoostEnabled);
    static bool ManagementAdBoostEnabled();
    static bool ManagementAdBoostDisabled() { return !ManagementAdBoostEnabled(); }
    static void SwitchManagementAdBoostEnabled(bool managementAdBoostEnabled);
    static bool HasGDPRConsent();
    static void SetGDPRConsent();

    // Markers: read, and the report that stores 1.
    static bool VisitedDoubleAd();
    static void ReportVisistedDoubleAd();
    static bool IntroducedNotifications();
    static void ReportIntroducedNotifications();
    static bool VisitedMonument();
    static void ReportVisitedMonument();
    static bool VisitedWorldSwitch();
    // Stored only once the player has the stars that world 2 needs.
    static void ReportVisitedWorldSwitch();
    // True while "GameAnalyticsWithoutPlayfab" is absent.
    static bool UsePlayFabForGameAnalytics();
    static void ReportGameAnalyticsWithoutPlayfab();

    // Texts: the ids the backend login and the attribution start hold.
    static void WritePlayFabID();
    static void WriteAppsFlyerID();
    static std::string PlayFabIDFromPrefs();
    static std::string AppsFlyerIDFromPrefs();
    static std::string BackendURLFromPrefs();

    // The developer switch: on stores DevNoAdsMarker(), off stores 0.
    static void DEVSwitchNoAds(bool active);
    // On when the key holds the marker while the backend's ad-tester or
    // developer mode is on, or whenever the backend switched ads off for the player.
    static bool DEVNoAds();
    // The build's five-digit marker value (the build setting VELLORA_DEV_NO_ADS_MARKER).
    static int DevNoAdsMarker();

    // Removes every key of the store, not only these.
    static void DeleteAll();
    // Flushes the store; nothing in the game calls it.
    static void Save();
};

} // namespace vellora
