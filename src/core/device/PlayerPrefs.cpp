/*
 * Reads and writes the device settings, one-time flags and ids, nearly all through the small
 * helpers below, which fix how a key is interpreted. Most switches only store. Those for graphics,
 * zoom and champion card values also notify the part of the game that shows the setting, after the
 * store holds the new value. The ad switch for developers combines a stored value with modes set
 * by the backend.
 */
#include "core/device/PlayerPrefs.h"

#include "champions/ChampionManager.h"
#include "core/GameData.h"
#include "core/device/PlatformHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "production/locks/StarLockCatalog.h"
#include "services/AttributionManager.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"

#ifndef VELLORA_DEV_NO_ADS_MARKER
// Applies only when the build does not define the macro itself.
#define VELLORA_DEV_NO_ADS_MARKER 47213
#endif

namespace vellora {
namespace {
using Prefs = SaveGameManager::PlayerPrefs;
using Keys = Prefs::Keys;

engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }
// Testing the key first makes a missing one read as off, whatever GetInt would return for it.
bool Flag(const char* key) { return Store().HasKey(key) && Store().GetInt(key) != 0; }
void SetFlag(const char* key, bool on) { Store().SetInt(key, on ? 1 : 0); }
// Presence alone counts, so a key holding 0 is on here but off for Flag.
bool Marker(const char* key) { return Store().HasKey(key); }
void SetMarker(const char* key) { Store().SetInt(key, 1); }
} // namespace

bool Prefs::CloudSaveDisabled() { return Flag(Keys::CloudSaveDisabled); }
void Prefs::SwitchCloudSaveDisabled(bool cloudSaveDisabled) { SetFlag(Keys::CloudSaveDisabled, cloudSaveDisabled); }
bool Prefs::SoundDisabled() { return Flag(Keys::SoundDisabled); }
void Prefs::SwitchSoundDisabled(bool soundDisabled) { SetFlag(Keys::SoundDisabled, soundDisabled); }
bool Prefs::MusicDisabled() { return Flag(Keys::MusicDisabled); }
void Prefs::SwitchMusicDisabled(bool musicDisabled) { SetFlag(Keys::MusicDisabled, musicDisabled); }
bool Prefs::VibrationEnabled() { return Flag(Keys::VibrationEnabled); }
void Prefs::SwitchVibrationEnabled(bool vibrationEnabled) { SetFlag(Keys::VibrationEnabled, vibrationEnabled); }

bool Prefs::BetterGraphicsDisabled() { return Flag(Keys::BetterGraphicsDisabled); }
void Prefs::SwitchBetterGraphicsDisabled(bool betterGraphicsDisabled) {
    SetFlag(Keys::BetterGraphicsDisabled, betterGraphicsDisabled);
    // Must follow the store write: the report drops the cached value and may raise the event, and
    // a listener reading earlier would pick up the old setting.
    PlatformHelper::Performance::ReportBetterGraphicsSwitched();
}

bool Prefs::MaxZoomDisabled() { return Flag(Keys::MaxZoomDisabled); }
void Prefs::SwitchMaxZoomDisabled(bool maxZoomDisabled) {
    SetFlag(Keys::MaxZoomDisabled, maxZoomDisabled);
    PlatformHelper::Performance::ReportMaxZoomSwitched();
}

bool Prefs::ChampCardMultDisabled() { return Flag(Keys::ChampCardMultDisabled); }
void Prefs::SwitchChampCardMultDisabled(bool champCardMultDisabled) {
    SetFlag(Keys::ChampCardMultDisabled, champCardMultDisabled);
    // Comes after the write, so champion displays that read the setting again find the new value.
    ChampionManager::ReportChampionValueDisplayChanged();
}

bool Prefs::ManagementChampBoostEnabled() { return Flag(Keys::ManagementChampBoostEnabled); }
void Prefs::SwitchManagementChampBoostEnabled(bool managementChampBoostEnabled) {
    SetFlag(Keys::ManagementChampBoostEnabled, managementChampBoostEnabled);
}
bool Prefs::ManagementAdBoostEnabled() { return Flag(Keys::ManagementAdBoostEnabled); }
void Prefs::SwitchManagementAdBoostEnabled(bool managementAdBoostEnabled) {
    SetFlag(Keys::ManagementAdBoostEnabled, managementAdBoostEnabled);
}

// Written like a marker but read as a flag, so a stored 0 counts as no consent.
bool Prefs::HasGDPRConsent() { return Flag(Keys::GDPR); }
void Prefs::SetGDPRConsent() { SetMarker(Keys::GDPR); }

bool Prefs::VisitedDoubleAd() { return Marker(Keys::VisitedDoubleAd); }
void Prefs::ReportVisistedDoubleAd() { SetMarker(Keys::VisitedDoubleAd); }
bool Prefs::IntroducedNotifications() { return Marker(Keys::IntroducedNotifications); }
void Prefs::ReportIntroducedNotifications() { SetMarker(Keys::IntroducedNotifications); }
bool Prefs::VisitedMonument() { return Marker(Keys::VisitedMonument); }
void Prefs::ReportVisitedMonument() { SetMarker(Keys::VisitedMonument); }
bool Prefs::VisitedWorldSwitch() { return Marker(Keys::VisitedWorldSwitch); }
void Prefs::ReportVisitedWorldSwitch() {
    // Below the star threshold nothing is stored, and a later visit with enough stars can still
    // set the marker.
    if (GameData::TotalStars() >= StarLockCatalog::StardNeededForWorld(2)) SetMarker(Keys::VisitedWorldSwitch);
}
// An inverted marker: once the report below has stored the key, this stays false until the key is
// removed.
bool Prefs::UsePlayFabForGameAnalytics() { return !Marker(Keys::GameAnalyticsWithoutPlayfab); }
void Prefs::ReportGameAnalyticsWithoutPlayfab() { SetMarker(Keys::GameAnalyticsWithoutPlayfab); }

// Copies the id held at the moment of the call, so the login has to have filled it by then. The
// same goes for the attribution id below.
void Prefs::WritePlayFabID() { Store().SetString(Keys::PlayFabID, PlayFabLogin::PlayFabID); }
void Prefs::WriteAppsFlyerID() { Store().SetString(Keys::AppsFlyerID, AttributionManager::AppsFlyerID); }
std::string Prefs::PlayFabIDFromPrefs() { return Store().GetString(Keys::PlayFabID); }
std::string Prefs::BackendURLFromPrefs() { return Store().GetString(Keys::BackendURL); }
std::string Prefs::AppsFlyerIDFromPrefs() { return Store().GetString(Keys::AppsFlyerID); }

int Prefs::DevNoAdsMarker() { return VELLORA_DEV_NO_ADS_MARKER; }
// Switching off keeps the key and overwrites its value, which is why DEVNoAds compares the value
// and not just the key's presence.
void Prefs::DEVSwitchNoAds(bool active) { Store().SetInt(Keys::DevNoAds, active ? DevNoAdsMarker() : 0); }
bool Prefs::DEVNoAds() {
    // The backend's decision comes first and needs neither the stored marker nor a tester mode.
    if (PlayFabUserData::BackendAdDisabled) return true;
    // The value must equal this build's own marker; one stored by a build with a different marker
    // reads as off.
    const bool marked = Store().HasKey(Keys::DevNoAds) && Store().GetInt(Keys::DevNoAds) == DevNoAdsMarker();
    return marked && (PlayFabUserData::AdTesterMode || PlayFabUserData::DevMode);
}

void Prefs::DeleteAll() { Store().DeleteAll(); }
void Prefs::Save() { Store().Flush(); }

} // namespace vellora
