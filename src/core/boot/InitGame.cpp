/*
 * Runs the start-up as coroutines that meet through flags. Start loads the save, then sets off the
 * login chain (BackendStart) and the scene chain (LoadMainScene) side by side. BackendGate joins
 * them: it waits for the loading threshold and the login's ready flag, then starts
 * MainSceneRoutine, which also waits for UnloadOldScene through readyToLoad_. That routine builds
 * the first world in one go with LoadWorld, while SwitchWorldRoutine spreads the same build over
 * timed steps. Pause and resume save and pay idle income only once MainSceneLoaded is set.
 */
#include "core/boot/InitGame.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "battle/BattleCatalog.h"
#include "champions/ChampionManager.h"
#include "core/media/AudioManager.h"
#include "core/save/DataLoader.h"
#include "ui/PopUpInfoBarManager.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/boot/LoadingScreenManager.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/WallClock.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/camera/ViewManager.h"
#include "progression/quests/QuestManager.h"
#include "services/AttributionManager.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "services/NotificationManager.h"
#include "services/PlayFabLogin.h"
#include "services/ReportingEventsManager.h"
#include "shop/AdOfferManager.h"
#include "shop/AppLovinManager.h"
#include "ui/WindowManager.h"
#include "ui/WorldSwitchWindow.h"

namespace vellora {
namespace {
// A missing instance counts as not ready, here and in the two checks below, so BackendStart keeps
// waiting until the wrapper exists and has finished.
bool AdSdkInitialized() { return AppLovinManager::instance && AppLovinManager::instance->SDKInitialized; }
bool ConsentSettled() { return AppLovinManager::instance && AppLovinManager::instance->GDPRHandled; }
bool AnalyticsInitialized() {
    return GameAnalyticsLaunchHelper::instance && GameAnalyticsLaunchHelper::instance->GameAnalyticsInitialized;
}

// Seconds of the build steps of a world switch.
constexpr float SwitchStepSeconds = 0.15f;
// Away longer than this, a resume counts as a new session.
constexpr double NewSessionSeconds = 30.0;

// The time away as the idle process measures it: since the current world was
// last saved.
double SecondsSinceSave() { return (engine::WallClock::Current().UtcNow() - GameData::SaveTimeStamp()).TotalSeconds(); }
} // namespace

void InitGame::Awake() {
    if (!ClaimInstance(true)) {
        // Start, SwitchWorld and OnApplicationPause return at once on this flag, so a second copy
        // neither loads the save again nor counts a session.
        duplicate_ = true;
        return;
    }
    ColdStart = true;
    engine::Platform::Current().SetSleepTimeout(engine::Platform::NeverSleep);
}

void InitGame::Start() {
    if (duplicate_) return;
    // The balancing formulas need no data.
    LoadingScreenManager::ReportBalancingLoaded();

    // The load comes before the session count below, which has to be added to the loaded record
    // rather than to the one it replaces.
    DataLoader::instance->Load();
    LoadingScreenManager::ReportUserDataLoaded();

    GameData::Data().Statistics.SessionID += 1;

    StartCoroutine(BackendStart());
    LoadMainScene();

    AttributionManager::AppsflyerStart();
    AttributionManager::SecondAttributionStart();
    AttributionManager::FirebaseStart();
}

engine::Routine InitGame::BackendStart() {
    while (!AdSdkInitialized()) co_await engine::NextFrame{};
    // The consent dialog on the loading screen is the one wait for the player.
    while (!ConsentSettled()) co_await engine::NextFrame{};
    while (!AnalyticsInitialized()) co_await engine::NextFrame{};
    // Android alone configures the games sign-in first and gives it 1.5 s before the login; the
    // other platforms log in as soon as the three waits above are over.
    if (engine::Platform::Current().kind() == engine::PlatformKind::Android) {
        PlayFabLogin::GooglePlayGamesConfigure();
        co_await engine::WaitSeconds{1.5f};
    }
    PlayFabLogin::Login(false);
}

void InitGame::LoadMainScene() {
    // Both flags are cleared before the routines start, because UnloadOldScene may set
    // readyToLoad_ again and that result must not be overwritten.
    readyToLoad_ = false;
    MainSceneLoaded = false;
    StartCoroutine(UnloadOldScene());
    StartCoroutine(BackendGate());
}

engine::Routine InitGame::UnloadOldScene() {
    // With fewer than two scenes open only the boot scene is there, so there is nothing to unload.
    if (engine::SceneManager::sceneCount() < 2) {
        readyToLoad_ = true;
        co_return;
    }
    std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(MainScene);
    while (unload && !unload->isDone()) co_await engine::NextFrame{};
    readyToLoad_ = true;
}

// Polls every 0.2 s until both conditions hold in the same check, then ends. The trigger flag is
// never cleared, so the main scene load starts once even if several gates run.
engine::Routine InitGame::BackendGate() {
    while (true) {
        if (LoadingScreenManager::ReachedThreshold() && PlayFabLogin::ReadyToLoadMainScene) {
            if (!mainSceneLoadTriggered_) {
                mainSceneLoadTriggered_ = true;
                StartCoroutine(MainSceneRoutine());
            }
            co_return;
        }
        co_await engine::WaitSeconds{0.2f};
    }
}

// The gate can open before the old scene is gone, so the first wait keeps two copies of the main
// scene from being open together. From there each stage reports its progress to the loading screen
// before the next one starts.
engine::Routine InitGame::MainSceneRoutine() {
    while (!readyToLoad_) co_await engine::NextFrame{};

    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(MainScene);
    if (!load) {
        LogHelper::LogError("The main scene is not registered; the world cannot load.");
        co_return;
    }
    while (!load->isDone()) {
        LoadingScreenManager::ReportSceneLoadProgress(load->progress());
        co_await engine::NextFrame{};
    }

    while (!WindowManager::instance) co_await engine::NextFrame{};
    WindowManager::instance->Init();
    AudioManager::Init();

    // True by now: the gate only opened with the backend ready.
    while (!(LoadingScreenManager::CurrentLoadingPercentage() > 49.0f || PlayFabLogin::ReadyToLoadMainScene))
        co_await engine::NextFrame{};

    IdleCashManager::CalculatePerSecForAllWorlds();
    LoadingScreenManager::ReportScenePreLoadPart1();

    while (!InitGameObjectManager::instance) co_await engine::NextFrame{};
    // This call spawns and initialises the character pool, so it comes before CreateCharacterPool,
    // which returns the seconds to wait before going on.
    InitGameObjectManager::instance->InitPermanentGameObjects();
    const float poolSeconds = CharacterPool::CreateCharacterPool();
    co_await engine::WaitSeconds{poolSeconds};

    co_await engine::WaitSeconds{0.1f};
    LoadingScreenManager::ReportScenePreLoadPart2();
    co_await engine::WaitSeconds{0.3f};

    // Passes the id that is already current, so the world stays the same and only the build steps
    // of LoadWorld matter here.
    LoadWorld(GameData::CurrentWorldID());
    LoadingScreenManager::ReportSceneLoaded();
    co_await engine::WaitSeconds{0.5f};

    // Set before the event, so listeners already see a loaded main scene. From here on a pause
    // saves and ends the cold start.
    MainSceneLoaded = true;
    OnLoadingDoneEvent.Raise();
    ShowSaveProblems();
    if (PlatformHelper::IsDesktop()) LogHelper::Log("Loading done");
    DataLoader::instance->StartSaveInvocation();
    NotificationManager::InitNotifications();
    ReportingEventsManager::ReportWorldStarted(GameData::CurrentWorldID());
}

void InitGame::SwitchWorld(int worldID, engine::Action<> optionalInvocation) {
    if (duplicate_) return;
    // The window closes even when the switch is then refused.
    if (WorldSwitchWindow::instance && WorldSwitchWindow::instance->IsOpen()) WorldSwitchWindow::instance->Close();
    if (switching_) {
        LogHelper::LogWarning("A world switch is under way: the switch to world " + std::to_string(worldID) +
                              " is refused.");
        return;
    }
    // Set here and not in the routine, so a second call is refused however soon it follows.
    switching_ = true;
    switchInvocation_ = std::move(optionalInvocation);
    StartCoroutine(SwitchWorldRoutine(worldID));
}

engine::Routine InitGame::SwitchWorldRoutine(int worldID) {
    // The busy overlay is shown only when the backend is not ready yet, since only then can the
    // wait further down take long. It is taken down again in either case.
    if (!PlayFabLogin::ReadyToLoadMainScene && FullScreenLoadingAnimation::instance)
        FullScreenLoadingAnimation::instance->Activate(0.0f);
    OnGlobalWorldResetEvent.Raise();

    co_await engine::NextFrame{};
    // Runs while the old world is still current and before the wait for writes, so a save it
    // starts is waited for as well. Clearing it afterwards releases whatever it captured.
    if (switchInvocation_) switchInvocation_();
    switchInvocation_ = nullptr;
    // The old world's last save lands before the switch goes on.
    if (DataLoader::instance) DataLoader::instance->WaitForWrites();
    // The id is set before the sprites are loaded, because the loader goes by the current world.
    GameData::SetCurrentWorldID(worldID);
    SpriteLoader::LoadCurrentWorldSprites();

    while (!PlayFabLogin::ReadyToLoadMainScene) co_await engine::NextFrame{};
    OnWorldIDSwitchedEvent.Raise();
    if (AdOfferManager::instance) AdOfferManager::instance->Reset();
    if (FullScreenLoadingAnimation::instance) FullScreenLoadingAnimation::instance->Deactivate();
    IdleCashManager::StartIdleProcess(true);

    // A builder gone meanwhile leaves the steps undone; the rest still runs.
    engine::Ref<InitGameObjectManager> builder = InitGameObjectManager::instance.get();
    if (!builder) LogHelper::LogError("No world builder: the world is not rebuilt.");
    // The steps keep the order of InitGameObjects, and the builder is checked again after each
    // pause because it can be destroyed in between. Eight pauses of 0.15 s make about 1.2 s in
    // all.
    co_await engine::WaitSeconds{SwitchStepSeconds};
    if (builder) builder->InitGameObjectsStart();
    co_await engine::WaitSeconds{SwitchStepSeconds};
    if (builder) builder->InitExport();
    co_await engine::WaitSeconds{SwitchStepSeconds};
    if (builder) builder->InitFactory();
    co_await engine::WaitSeconds{SwitchStepSeconds};
    if (builder) builder->InitDelivery();
    co_await engine::WaitSeconds{SwitchStepSeconds};
    if (builder) builder->InitCarriers();
    co_await engine::WaitSeconds{SwitchStepSeconds};
    if (builder) {
        builder->InitMonuments();
        builder->InitExportOrder();
    }
    co_await engine::WaitSeconds{SwitchStepSeconds};
    if (builder) builder->InitGameObjectsEnd();
    co_await engine::WaitSeconds{SwitchStepSeconds};

    for (int i = 0; i < 3; ++i) QuestManager::QuestInitializer();
    ChampionManager::TriggerPreLoad();
    BattleCatalog::Touch();
    engine::Resources::UnloadUnusedAssets();
    // Cleared before the event, so a listener may ask for the next switch without being refused.
    switching_ = false;
    OnLoadingDoneEvent.Raise();
    // The world actually started: an id the record lacks kept the old one.
    ReportingEventsManager::ReportWorldStarted(GameData::CurrentWorldID());
    if (ViewManager::instance) ViewManager::instance->ZoomToOverview();
}

void InitGame::OnApplicationPause(bool paused) {
    if (duplicate_) return;
    if (paused) OnPause();
    else OnResume();
}

void InitGame::ShowSaveProblems() {
    // The flag keeps the handler from being added twice and tells OnDestroy whether there is one
    // to remove.
    if (!saveProblemsShown_) DataLoader::OnSaveFailedEvent.Add(this, &InitGame::OnSaveFailed);
    saveProblemsShown_ = true;
    if (DataLoader::instance && !DataLoader::instance->LoadNotice.empty() && PopUpInfoBarManager::instance)
        PopUpInfoBarManager::instance->InitText(DataLoader::instance->LoadNotice);
}

void InitGame::OnSaveFailed() {
    if (PopUpInfoBarManager::instance)
        PopUpInfoBarManager::instance->InitText("The game could not be saved. The last save is kept.");
}

void InitGame::OnDestroy() {
    // The event outlives this component, so a handler left in it would be called on a destroyed
    // object.
    if (saveProblemsShown_) DataLoader::OnSaveFailedEvent.Remove(this, &InitGame::OnSaveFailed);
}

void InitGame::OnPause() {
    // Comes before the early return: a pause ends the cold start even when no save follows because
    // idle income is still being worked out.
    if (MainSceneLoaded) ColdStart = false;
    if (!MainSceneLoaded || IdleCashManager::IdleCashInProgress || !DataLoader::instance) return;
    // A failing save must not disturb the pause; the save logs its own failure.
    try {
        DataLoader::instance->TriggerSaveExternally();
    } catch (const std::exception& e) {
        LogHelper::LogError(std::string("The save on pause failed: ") + e.what());
    }
}

void InitGame::OnResume() {
    if (!ColdStart && !IdleCashManager::IdleCashInProgress && MainSceneLoaded) {
        // Read before the idle process starts, so nothing it does to the save time can shorten the
        // result. OnPause normally saves, so this is about the length of the pause: 45 s counts as
        // a new session, exactly 30 s does not. If that save was skipped or failed, the time runs
        // from the older one.
        const double away = SecondsSinceSave();
        IdleCashManager::StartIdleProcess(false);
        if (DataLoader::instance) DataLoader::instance->NotificationsRefresh(true);
        if (away > NewSessionSeconds) GameData::Data().Statistics.SessionID += 1;
        AttributionManager::SecondAttributionStart();
    }
    // Runs on every resume, also during a cold start or before the main scene is loaded.
    if (AdOfferManager::instance) AdOfferManager::instance->HandleAppPause();
}

void InitGame::LoadWorld(int worldID) {
    // Refuses an id the record does not hold and keeps the current world.
    GameData::SetCurrentWorldID(worldID);
    // Unlike the switch routine, this one loads no sprites itself, as InitGameObjects does that
    // first. All build steps run within this one call.
    if (AdOfferManager::instance) AdOfferManager::instance->Reset();
    IdleCashManager::StartIdleProcess(true);
    if (InitGameObjectManager::instance) InitGameObjectManager::instance->InitGameObjects();
    for (int i = 0; i < 3; ++i) QuestManager::QuestInitializer();
    ChampionManager::TriggerPreLoad();
    BattleCatalog::Touch();
    engine::Resources::UnloadUnusedAssets();
}

} // namespace vellora
