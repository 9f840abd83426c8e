/*
 * Fills and drives the settings window: preference switches, cloud save status with a manual sync,
 * linking to the platform's game account, support mail and developer panels. Open sets the parts
 * up; after that, while the window is enabled, time updates redraw the cloud part and login events
 * redraw the account part. Both redraws read the shared state of PlayFabUserData, PlayFabLogin and
 * ServerTimeManager, so the sync and sign-in handlers hide their button and leave it to a later
 * redraw to show the outcome. The backend ID shown, copied and mailed comes from one function.
 */
#include "ui/SettingsWindow.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <typeinfo>

#include "battle/BattleCatalog.h"
#include "champions/boxes/BoxManager.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/media/AudioManager.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "presentation/camera/ViewManager.h"
#include "progression/news/MessagesWindow.h"
#include "core/boot/GameServices.h"
#include "services/AttributionManager.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RotateConstantlyHelper.h"
#include "ui/WindowManager.h"
#include "ui/buttons/CustomToggleUI.h"

#ifndef VELLORA_SUPPORT_MAIL
// A build can define its own value. It has to be a string literal, since SupportMailAddress
// returns it as a plain pointer, and MailURL inserts it unescaped.
#define VELLORA_SUPPORT_MAIL "support@vellora.example"
#endif

namespace vellora {
namespace {

using Prefs = SaveGameManager::PlayerPrefs;
using engine::PlatformKind;

// The countdown shows 15 down to 0, one second each, so it runs for 16 seconds.
constexpr int kCountdownFrom = 15;
constexpr const char* kSubject = "CONTACT/FEEDBACK/SUGGESTIONS";

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Takes a reference to any component and switches that component's whole object, not just the
// component. An unset reference is skipped, so a layout may leave elements out.
template <class T>
void Show(const engine::Ref<T>& ref, bool shown) {
    if (ref) ref->gameObject()->SetActive(shown);
}
// Being no template, this overload wins for references to game objects, which are switched
// directly.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) { Show(go.get(), shown); }

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Replaces the listeners instead of adding one. The redraws call this again and again, and without
// the removal one tap would run the handler once for each redraw. An empty action leaves the
// button without a handler.
void Rebind(const engine::Ref<engine::Button>& button, engine::Action<> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// The first row from the left whose threshold the figure reaches gives the
// digit (9 down to 1); nothing reached gives 0. The last row asks for more
// than its threshold, the others for at least it.
template <class T>
int Band(T figure, const double (&atLeast)[8], double above) {
    // The rows must be in descending order, because the first match wins. Row 0 gives 9 and row 7
    // gives 2; the digit 1 is left for figures that only pass `above`.
    for (int i = 0; i < 8; ++i)
        if (figure >= atLeast[i]) return 9 - i;
    return figure > above ? 1 : 0;
}

// One digit each for ads watched, ad revenue, purchases and purchase revenue, in that order. With
// 60 ads watched (row 6, so 3), ad revenue 0.3 (only above 0.01, so 1) and no purchases, the code
// is "3100".
std::string StatisticsCode(const StatisticsModel& s) {
    static constexpr double adWatches[8] = {5000, 1000, 500, 300, 200, 100, 50, 10};
    static constexpr double adRevenue[8] = {100, 50, 25, 10, 5, 2, 1, 0.5};
    static constexpr double purchases[8] = {100, 50, 30, 20, 15, 10, 5, 3};
    static constexpr double purchaseRevenue[8] = {1000, 500, 200, 100, 50, 20, 10, 5};
    std::string code;
    code += static_cast<char>('0' + Band(s.AdWatchCounter, adWatches, 0));
    code += static_cast<char>('0' + Band(s.AdRevenue, adRevenue, 0.01));
    code += static_cast<char>('0' + Band(s.IAPCounter, purchases, 0));
    code += static_cast<char>('0' + Band(s.IAPRevenue, purchaseRevenue, 0.01));
    return code;
}

// Prefers the first text, then the second. The zeros keep the place filled when both are empty, so
// the parts of the backend ID stay in their positions.
std::string OrZeros(const std::string& first, const std::string& second) {
    if (!first.empty()) return first;
    if (!second.empty()) return second;
    return "000000";
}

// Megabytes, rounded.
std::string Mb(int64_t bytes) {
    // Halves round away from zero: 1572864 bytes are 1.5 MB and show as 2.
    return std::to_string(static_cast<long long>(std::llround(static_cast<double>(bytes) / 1048576.0)));
}

std::string ViewModeName(ViewManager::ViewMode mode) {
    using M = ViewManager::ViewMode;
    // There is no default case, so a compiler can warn when a mode is added without a name. A
    // value outside the list falls through to its number.
    switch (mode) {
    case M::none: return "none";
    case M::mainIsland: return "mainIsland";
    case M::mainIslandTutorialScene1: return "mainIslandTutorialScene1";
    case M::mainIslandTutorialScene2: return "mainIslandTutorialScene2";
    case M::battleMapWindow: return "battleMapWindow";
    case M::battle: return "battle";
    case M::noConstrains: return "noConstrains";
    }
    return std::to_string(static_cast<int>(mode));
}

void ShowInfo(PopUpInfoBarManager::Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

// A free function that reads only static state, so the info bar can go on calling it without
// holding on to this window.
std::string WaitText() { return NumberFormat::TimeStringFromTimeSpanAbb(SettingsWindow::SyncWaitTime()); }

// Strictly more than the pause must have passed since the last triggered upload. At exactly the
// pause SyncWaitTime is already zero, but this is still false.
bool PauseOver() {
    return (ServerTimeManager::ServerTime() - PlayFabUserData::LastUserDataTriggeredDate).TotalSeconds() >
           SettingsWindow::kSyncPauseS;
}

} // namespace

const char* SettingsWindow::SupportMailAddress() { return VELLORA_SUPPORT_MAIL; }

// Subscribed only while enabled, so a hidden window is not redrawn by these events; Open brings it
// up to date instead. Each Add here needs its Remove in OnDisable.
void SettingsWindow::OnEnable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Add(this, &SettingsWindow::UpdateTimedBackendUI);
    PlayFabLogin::OnPlayFabLoginEvent.Add(this, &SettingsWindow::UpdateGamePlatformUI);
}

void SettingsWindow::OnDisable() {
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Remove(this, &SettingsWindow::UpdateTimedBackendUI);
    PlayFabLogin::OnPlayFabLoginEvent.Remove(this, &SettingsWindow::UpdateGamePlatformUI);
}

void SettingsWindow::Open() {
    // Open is also handed to the messages window as a callback, so it can run more than once. The
    // time is refreshed only when the window was not open yet.
    if (!IsOpen() && ServerTimeManager::instance) ServerTimeManager::RefreshTime();
    Show(devAdsPanel, PlayFabUserData::AdTesterMode || PlayFabUserData::DevMode);
    Show(devPanel, PlayFabUserData::DevMode);
    Show(devStatsPanel, PlayFabUserData::DevMode);
    Show(publisherPanel, PlayFabUserData::PublisherMode);
    // Ends the refresh on each time update that an earlier sign-in attempt may have left running.
    forcePlatformUIRefresh = false;
    WindowBase::Open();
    UpdateStaticBackendUI();
    UpdateGamePlatformUI();
    UpdateTimedBackendUI();
    InitToggles();
    if (adsToggle) adsToggle->Init(engine::Bind(this, &SettingsWindow::DEVChangeAdSetting), Prefs::DEVNoAds());
    DEVUpdateCurrentViewDisplay();
    // The left column takes a readout on opening. The one on the right is written after a memory
    // cleanup, so the two can be compared.
    DEVUpdateStats(true);
}

// Sound, music and cloud save are stored as "disabled" flags and are negated for the switches;
// vibration is stored as "enabled" and is passed as it is. The handlers below must keep the same
// sense when they write back.
void SettingsWindow::InitToggles() {
    if (soundActiveToggle)
        soundActiveToggle->Init(engine::Bind(this, &SettingsWindow::SoundToggled), !Prefs::SoundDisabled());
    if (musicActiveToggle)
        musicActiveToggle->Init(engine::Bind(this, &SettingsWindow::MusicToggled), !Prefs::MusicDisabled());
    if (vibrationActiveToggle)
        vibrationActiveToggle->Init(engine::Bind(this, &SettingsWindow::VibrationToggled), Prefs::VibrationEnabled());
    if (betterGraphicsToggle)
        betterGraphicsToggle->Init(engine::Bind(this, &SettingsWindow::BetterGraphicsToggled),
                                   PlatformHelper::Performance::BetterGraphicsEnabled());
    if (maxZoomToggle)
        maxZoomToggle->Init(engine::Bind(this, &SettingsWindow::MaxZoomToggled),
                            PlatformHelper::Performance::MaxZoomEnabled());
    // An old device gets a button in place of the zoom switch; tapping it explains that the device
    // is unsupported.
    const bool oldDevice = PlatformHelper::IsOldDevive();
    Show(maxZoomToggle, !oldDevice);
    Show(maxZoomDisabled, oldDevice);
    Rebind(maxZoomDisabled, engine::Bind(this, &SettingsWindow::MaxZoomDisabledClick));
    if (cloudActiveToggle)
        cloudActiveToggle->Init(engine::Bind(this, &SettingsWindow::CloudToggled), !Prefs::CloudSaveDisabled());
}

// The toggle is read without a check because InitToggles binds this handler only when the toggle
// is set. The same holds for the other switches bound there.
void SettingsWindow::SoundToggled() { Prefs::SwitchSoundDisabled(!soundActiveToggle->IsOn()); }

// Unlike the sound switch, this one also runs the audio manager's mute handling, after the
// preference has been stored.
void SettingsWindow::MusicToggled() {
    Prefs::SwitchMusicDisabled(!musicActiveToggle->IsOn());
    AudioManager::HandleMute();
}

void SettingsWindow::VibrationToggled() { Prefs::SwitchVibrationEnabled(vibrationActiveToggle->IsOn()); }

void SettingsWindow::BetterGraphicsToggled() { Prefs::SwitchBetterGraphicsDisabled(!betterGraphicsToggle->IsOn()); }

void SettingsWindow::MaxZoomToggled() { Prefs::SwitchMaxZoomDisabled(!maxZoomToggle->IsOn()); }

// The "DISABLED" status text is written by UpdateTimedBackendUI, so it follows with the next time
// update.
void SettingsWindow::CloudToggled() {
    Prefs::SwitchCloudSaveDisabled(!cloudActiveToggle->IsOn());
    UpdateGamePlatformUI();
}

void SettingsWindow::DEVChangeAdSetting() {
    if (adsToggle) Prefs::DEVSwitchNoAds(adsToggle->IsOn());
}

void SettingsWindow::MaxZoomDisabledClick() { ShowInfo(PopUpInfoBarManager::Message::DeviceUnsupported); }

// Holds what need not be redrawn on each time update. It runs on opening and when the connection
// comes or goes, as the ID text depends on the login state.
void SettingsWindow::UpdateStaticBackendUI() {
    Rebind(syncNowButton, engine::Bind(this, &SettingsWindow::SyncPlayFabCloudNow));
    Rebind(backendIDCopyButton, engine::Bind(this, &SettingsWindow::CopyPlayFabID));
    SetText(backendIDText, BackendIDString());
}

void SettingsWindow::UpdateGamePlatformUI() {
    // Everything is hidden and unbound first, and the branches below only switch on what applies.
    // That way a change from unlinked to linked leaves no old icon or sign-in handler behind.
    for (const auto* icon : {&GPlayActiveIcon, &GPlayInactiveIcon, &GCActiveIcon, &GCInactiveIcon}) Show(*icon, false);
    Show(deactivateCloudPanel, false);
    Show(gamePlatformButton, false);
    Rebind(gamePlatformButton, nullptr);

    const PlatformKind kind = engine::Platform::Current().kind();
    // Both mobile platforms share one path and differ only in the link flag, the icons and the
    // service name. Any other kind of platform falls through to the "Unsupported" texts.
    if (kind == PlatformKind::Android || kind == PlatformKind::IPhone) {
        const bool android = kind == PlatformKind::Android;
        const bool linked = android ? static_cast<bool>(PlayFabLogin::GooglePlayGamesLinkedToPlayFab)
                                    : static_cast<bool>(PlayFabLogin::GameCenterLinkedToPlayFab);
        const std::string service = android ? "Google Play Games" : "Game Center";
        if (linked) {
            Show(android ? GPlayActiveIcon : GCActiveIcon, true);
            Show(deactivateCloudPanel, true);
            SetText(gamePlatformText, "Your progress is secured with " + service);
        } else {
            Show(android ? GPlayInactiveIcon : GCInactiveIcon, true);
            SetText(gamePlatformButtonText, "Sign In");
            Show(gamePlatformButton, true);
            Rebind(gamePlatformButton, engine::Bind(this, &SettingsWindow::GamePlatformSignIn));
            SetText(gamePlatformText, "Use " + service + " to keep your progress secure");
        }
        return;
    }
    SetText(gamePlatformButtonText, "Unsupported");
    SetText(gamePlatformText, "This platform is not supported");
    Show(deactivateCloudPanel, true);
}

// Chooses between three states: no cloud saving (offline or switched off), an upload in progress,
// and idle. Each state sets both sync buttons, because any of the others may have been showing
// before.
void SettingsWindow::UpdateTimedBackendUI() {
    const bool online = ServerTimeManager::IsOnline();
    const bool cloudOff = Prefs::CloudSaveDisabled();
    if (!online || cloudOff) {
        // Being switched off takes precedence over being offline, so a player with both sees
        // "DISABLED".
        SetText(nextCloudSaveText, cloudOff ? "<color=red>DISABLED</color>" : "OFFLINE");
        Show(backendSyncIndicator, false);
        Show(syncWaitButton, false);
        Show(syncNowButton, false);
    } else {
        Show(backendSyncIndicator, true);
        const engine::DateTime lastSave = PlayFabUserData::LastUserDataUpdatedDate();
        // A date in 2019 or earlier counts as no save at all.
        const std::string last =
            lastSave.Year() <= 2019 ? "Never" : NumberFormat::UtcTimeToSpecialLocalFormatting(lastSave);
        // Checked before the pause: while an upload runs, the player gets neither the sync button
        // nor a countdown.
        if (PlayFabUserData::UpdateUserDataInProgress) {
            SetText(nextCloudSaveText, "Last Cloud Save:\n\n" + last + "\n\n\n<color=green>Update in Progress</color>");
            Show(syncWaitButton, true);
            SetText(syncWaitButtonText, "Running!");
            // The idle state binds a wait message to this same button, so it has to be removed
            // here.
            Rebind(syncWaitButton, nullptr);
            Show(syncNowButton, false);
            if (backendSyncIndicator) backendSyncIndicator->speed = kIndicatorSpeedRunning;
        } else {
            // Exactly one of the two buttons shows: sync once the pause is over, otherwise the
            // wait button with the time left.
            if (PauseOver()) {
                Show(syncNowButton, true);
                Show(syncWaitButton, false);
            } else {
                Show(syncNowButton, false);
                Show(syncWaitButton, true);
                SetText(syncWaitButtonText, "Wait\n" + WaitText());
                // The bar is given the function, not a finished text, so the time in it keeps
                // counting down while it shows.
                Rebind(syncWaitButton, engine::Action<>(this, [] {
                           if (PopUpInfoBarManager::instance)
                               PopUpInfoBarManager::instance->InitTime(PopUpInfoBarManager::Message::SyncWaitTime,
                                                                       WaitText);
                       }));
            }
            // A due upload waits for the next tick: no time below zero.
            engine::TimeSpan next = PlayFabUserData::NextUserDataUpdate - ServerTimeManager::ServerTime();
            if (next < engine::TimeSpan{}) next = {};
            SetText(nextCloudSaveText, "Last Cloud Save:\n\n" + last + "\n\n\nNext in <color=green>" +
                                           NumberFormat::TimeStringFromTimeSpanAbb(next) + "</color>");
            if (backendSyncIndicator) backendSyncIndicator->speed = kIndicatorSpeedIdle;
        }
    }
    // Only a change of connection redraws the other parts, which spares that work on ordinary time
    // updates.
    if (online != wasOnline) {
        UpdateStaticBackendUI();
        UpdateGamePlatformUI();
    }
    // Set by a sign-in attempt. The account part is then redrawn on each time update until the
    // window is opened again, so a link that completes later still appears.
    if (forcePlatformUIRefresh) UpdateGamePlatformUI();
    // Stored last, since the comparison above needs the value from the previous run.
    wasOnline = online;
}

// The rest of the pause, never below zero. If the pause were 60 s and the last upload was
// triggered 20 s ago, this gives 40 s; after 75 s it gives zero, not -15 s.
engine::TimeSpan SettingsWindow::SyncWaitTime() {
    const engine::TimeSpan left =
        PlayFabUserData::LastUserDataTriggeredDate.AddSeconds(kSyncPauseS) - ServerTimeManager::ServerTime();
    return left < engine::TimeSpan{} ? engine::TimeSpan{} : left;
}

void SettingsWindow::SyncPlayFabCloudNow() {
    AudioManager::Play(AudioManager::Type::Click);
    // Hidden at once against a second tap. The next time update shows the button that fits the new
    // state.
    Show(syncNowButton, false);
    if (!ServerTimeManager::IsOnline()) return;
    // The pause is checked again here, because the button shows the state as of the last redraw.
    if (PauseOver()) PlayFabUserData::UpdateUserData(false);
}

void SettingsWindow::GamePlatformSignIn() {
    Show(gamePlatformButton, false);
    if (FullScreenLoadingAnimation::instance) FullScreenLoadingAnimation::instance->Activate(kSignInBusyS);
    if (!ServerTimeManager::IsOnline()) return;
    // From here on the time updates redraw the account part, as the result arrives after this
    // method has returned.
    forcePlatformUIRefresh = true;
    if (engine::Platform::Current().kind() != PlatformKind::Android) return;
    // With both the games service and the backend signed in, only the link between them is needed.
    // Otherwise a login is started below, with the other windows closed first.
    if (PlayFabLogin::GooglePlayGamesAuthenticated && PlayFabLogin::LoggedIn) {
        PlayFabLogin::LinkGooglePlayGamesToPlayFab();
        return;
    }
    if (WindowManager::instance) WindowManager::instance->CloseAllOther(typeid(SettingsWindow));
    PlayFabLogin::Login(true);
}

void SettingsWindow::CopyPlayFabID() {
    engine::Platform::Current().SetClipboard(BackendIDString());
    ShowInfo(PopUpInfoBarManager::Message::Copied);
}

// Builds version.world-backend ID, then "X" with the statistics code, then the attribution ID. For
// version 1.4, world 3, code 3100 and no known IDs it gives "1.4.03-000000X3100-000000".
std::string SettingsWindow::BackendIDString() {
    int lastPlayed = 0;
    // The last world in iteration order that is not new wins. When all are new, the number stays 0
    // and prints as "00".
    for (const auto& [id, world] : GameData::Data().Worlds)
        if (!world.IsNew()) lastPlayed = id;
    char world[16];
    // Two digits are a minimum, not a limit: 7 gives "07" and 120 gives "120". The buffer holds
    // any 32-bit value with its sign.
    std::snprintf(world, sizeof world, "%02d", lastPlayed);

    // While logged out the live ID is passed as empty, so OrZeros takes the one stored in the
    // preferences.
    const std::string backendID = PlayFabLogin::LoggedIn ? std::string(PlayFabLogin::PlayFabID) : std::string();
    return engine::Platform::Current().appVersion() + "." + world + "-" +
           OrZeros(backendID, Prefs::PlayFabIDFromPrefs()) + "X" + StatisticsCode(GameData::Data().Statistics) + "-" +
           OrZeros(AttributionManager::AppsFlyerID, Prefs::AppsFlyerIDFromPrefs());
}

std::string SettingsWindow::EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the worst case, so the text never has to grow.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // A plain char may be signed, and a byte above 127 would then give a negative index into
        // `hex`.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
            continue;
        }
        // Works byte by byte: a line break (0x0A) becomes "%0A", a space "%20", and a UTF-8 letter
        // of two bytes becomes two escapes.
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

std::string SettingsWindow::MailURL() {
    const engine::Platform& platform = engine::Platform::Current();
    const std::string body =
        "Please Enter your message here\n \n \n \n \n \n ________\n\nThis information helps us to solve your "
        "issue:\n\nBackend-ID: " +
        BackendIDString() + "\n\nDeviceModel: " + platform.deviceModel() + "\n\nOS: " + platform.operatingSystem() +
        "\n\n\nThe information above was generated automatically and you are not required to provide the voluntary "
        "information. Please consider that providing this information makes it a lot easier for us to solve issues "
        "and may in some cases even be necessary to replicate the problem.\n\n________";
    // Subject and body are escaped separately, so that only the "?", "&" and "=" written here act
    // as separators. An unescaped "&" in a device name would cut the body short.
    return std::string("mailto:") + SupportMailAddress() + "?subject=" + EscapeURL(kSubject) +
           "&body=" + EscapeURL(body);
}

void SettingsWindow::MailUsClick() {
    const std::string url = MailURL();
    // Closed before the mail app is called up, so the player does not come back to an open
    // settings window.
    Close();
    engine::Platform::Current().OpenURL(url);
}

void SettingsWindow::NewsMessagesClick() {
    // Without a messages window the settings simply stay open. Otherwise that window gets Open as
    // its callback, with which it can bring the settings back.
    if (!MessagesWindow::instance) return;
    MessagesWindow::instance->Open(engine::Bind(this, &SettingsWindow::Open));
    Close();
}

void SettingsWindow::DEVUpdateCurrentViewDisplay() {
    if (ViewManager::instance) SetText(devCurrentViewText, ViewModeName(ViewManager::instance->currentViewMode));
}

void SettingsWindow::DEVRemoveViewConstrains() {
    if (ViewManager::instance) ViewManager::instance->SetViewMode(ViewManager::ViewMode::noConstrains, false);
    // Written again in either case, so the label shows the mode actually in force.
    DEVUpdateCurrentViewDisplay();
}

void SettingsWindow::DEVBattlePowerEvalClick() { BattleCatalog::BattleCatalogPrintout(); }

void SettingsWindow::DEVNewChampBox() { BoxManager::OpenLootBox("NewChampBox"); }

// No ad mediation debugging screen on this platform.
void SettingsWindow::DEVApplovinDebugClick() { engine::Log::Info("This platform is not supported"); }

void SettingsWindow::DEVPlayFabForget() {
    if (IBackendClient* backend = GameServices::Current().backend.get()) backend->ForgetAllCredentials();
    // From now on BackendIDString uses the ID stored in the preferences.
    PlayFabLogin::LoggedIn = false;
    GameData::Data().TotalCoins *= 0.8;
}

void SettingsWindow::DEVUpdateStats(bool left) {
    const engine::Platform& platform = engine::Platform::Current();
    const engine::MemoryReadout memory = platform.ReadMemory();
    // The system figure already comes in megabytes; the others are bytes and go through Mb.
    const std::string text = "nGPU memory: " + Mb(memory.graphicsBytes) + " mb\n" +
                             "Sys memory: " + std::to_string(platform.systemMemoryMB()) + " mb\n" +
                             "- - - - - - - - - - - \n" + "TotalAllocMem: " + Mb(memory.allocatedBytes) + " mb\n" +
                             "TotalResMem: " + Mb(memory.reservedBytes) + " mb\n" +
                             "TotalUnusedResMem: " + Mb(memory.unusedReservedBytes) + " mb\n";
    SetText(left ? devStatsTextLeft : devStatsTextRight, text);
}

void SettingsWindow::DevCleanMemory() {
    engine::Resources::UnloadUnusedAssets();
    // A countdown still running is stopped first, or two of them would write to the same label by
    // turns.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CleanMemoryCountdown());
    engine::Platform::Current().ReleaseFreeMemory();
}

engine::Routine SettingsWindow::CleanMemoryCountdown() {
    // The routine keeps its own reference and tests it again after each wait, since the label may
    // be destroyed while it is suspended.
    engine::Ref<engine::Text> label = devStatsTextRight;
    if (!label) co_return;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::red();
    label->fontSize = 50;
    for (int left = kCountdownFrom; left >= 0; --left) {
        label->text = std::to_string(left);
        co_await engine::WaitSeconds{1.0f};
        if (!label) co_return;
    }
    // Undoes the large red countdown style before the readout is written into the same label.
    label->alignment = engine::TextAnchor::UpperLeft;
    label->color = engine::Color::white();
    label->fontSize = 30;
    // Cleared before the routine ends, so a later cleanup does not try to stop one that has
    // finished.
    countdown_ = {};
    DEVUpdateStats(false);
}

} // namespace vellora
