#pragma once
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"
#include "ui/WindowBase.h"

namespace vellora {

namespace engine {
class Button;
class Text;
} // namespace engine
class CustomToggleUI;
class RotateConstantlyHelper;

// The window behind the title bar's settings button: the device settings
// the player switches (written at once), the state of the cloud copy with an
// upload on request, the games-service sign-in, the support id with its copy
// button, the support mail and the news inbox, and the panels the backend
// switches on for developers, ad testers and the publisher. Every value
// shown is read afresh at each refresh; while open, the cloud section
// refreshes with the local tick.
class SettingsWindow : public WindowBase, public engine::SingleInstance<SettingsWindow> {
public:
    engine::Ref<CustomToggleUI> soundActiveToggle;
    engine::Ref<CustomToggleUI> musicActiveToggle;
    engine::Ref<CustomToggleUI> vibrationActiveToggle;
    engine::Ref<CustomToggleUI> betterGraphicsToggle;
    engine::Ref<CustomToggleUI> maxZoomToggle;
    // In place of the zoom toggle on old devices.
    engine::Ref<engine::Button> maxZoomDisabled;
    engine::Ref<CustomToggleUI> cloudActiveToggle;
    // Shown when the progress is secured by a linked account, and where no
    // games service exists.
    engine::Ref<engine::GameObject> deactivateCloudPanel;
    engine::Ref<engine::GameObject> GPlayActiveIcon;
    engine::Ref<engine::GameObject> GPlayInactiveIcon;
    engine::Ref<engine::GameObject> GCActiveIcon;
    engine::Ref<engine::GameObject> GCInactiveIcon;
    engine::Ref<engine::Text> gamePlatformText;
    engine::Ref<engine::Button> gamePlatformButton;
    engine::Ref<engine::Text> gamePlatformButtonText;
    // Spins fast while an upload runs, slowly otherwise.
    engine::Ref<RotateConstantlyHelper> backendSyncIndicator;
    engine::Ref<engine::Text> nextCloudSaveText;
    engine::Ref<engine::Button> syncNowButton;
    // In place of the sync button while an upload runs or the wait lasts.
    engine::Ref<engine::Button> syncWaitButton;
    engine::Ref<engine::Text> syncWaitButtonText;
    engine::Ref<engine::Text> backendIDText;
    engine::Ref<engine::Button> backendIDCopyButton;
    // Bound on the template.
    engine::Ref<engine::Button> sendMailButton;
    engine::Ref<engine::Button> newsMessagesButton;
    engine::Ref<engine::GameObject> devAdsPanel;
    engine::Ref<engine::GameObject> devPanel;
    engine::Ref<engine::GameObject> devStatsPanel;
    engine::Ref<engine::GameObject> publisherPanel;
    // Developer switch that grants ads without showing them.
    engine::Ref<CustomToggleUI> adsToggle;
    engine::Ref<engine::Text> devCurrentViewText;
    engine::Ref<engine::Text> devStatsTextLeft;
    engine::Ref<engine::Text> devStatsTextRight;

    // The online state seen at the previous refresh.
    bool wasOnline = false;
    // After a sign-in attempt the games-service section refreshes at every
    // tick until the window is opened again.
    bool forcePlatformUIRefresh = false;

    // Between two upload requests, at least.
    static constexpr double kSyncPauseS = 60.0;
    static constexpr float kSignInBusyS = 6.0f;
    static constexpr float kIndicatorSpeedRunning = 12.0f;
    static constexpr float kIndicatorSpeedIdle = 0.5f;

    void Open() override;

    // Bound on the template.
    void MailUsClick();
    void NewsMessagesClick();
    void MaxZoomDisabledClick();
    void GamePlatformSignOut() {}

    // Bound by the window.
    void SyncPlayFabCloudNow();
    void CopyPlayFabID();
    void GamePlatformSignIn();
    void SoundToggled();
    void MusicToggled();
    void VibrationToggled();
    void BetterGraphicsToggled();
    void MaxZoomToggled();
    void CloudToggled();

    // The refreshes of the window's sections.
    void UpdateStaticBackendUI();
    void UpdateGamePlatformUI();
    void UpdateTimedBackendUI();

    // Developer operations.
    void DEVUpdateCurrentViewDisplay();
    void DEVRemoveViewConstrains();
    void DEVBattlePowerEvalClick();
    void DEVNewChampBox();
    void DEVApplovinDebugClick();
    // Logs out and costs a fifth of the total coins.
    void DEVPlayFabForget();
    void DEVChangeAdSetting();
    void DEVTestNotification() {}
    void DEVUpdateStats(bool left);
    void DevCleanMemory();

    // The support id: version "." last played world, "-" backend id, "X"
    // statistics code, "-" attribution id.
    static std::string BackendIDString();
    // What is left of the wait between two upload requests; never negative.
    static engine::TimeSpan SyncWaitTime();
    // The support mail the mail button opens.
    static std::string MailURL();
    // Every byte outside letters, digits and "-._~" as %XX, so that no text
    // can end the address's field or add one.
    static std::string EscapeURL(std::string_view text);
    // The support mail address, a build setting.
    static const char* SupportMailAddress();

protected:
    void Awake() override { ClaimInstance(false, false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitToggles();
    engine::Routine CleanMemoryCountdown();

    engine::RoutineHandle countdown_;
};

} // namespace vellora
