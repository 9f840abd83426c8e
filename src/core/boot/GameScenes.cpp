#include "core/boot/GameScenes.h"

#include "champions/companions/CompanionManager.h"
#include "content/GameTemplates.h"
#include "content/hud/HudPrefabs.h"
#include "content/hud/InfoBarPrefab.h"
#include "content/hud/ScreenPrefabs.h"
#include "content/windows/WindowPrefabs.h"
#include "core/CoroutineHelper.h"
#include "core/save/DataLoader.h"
#include "core/boot/InitGame.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/boot/PrefabLoader.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/input/DragPan.h"
#include "engine/input/GestureGate.h"
#include "engine/input/PinchZoom.h"
#include "engine/input/ViewConstraint.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "presentation/camera/CameraActivationHelper.h"
#include "presentation/camera/CameraPositionHelper.h"
#include "presentation/daylight/DaylightGlobalLightHelper.h"
#include "presentation/camera/ViewManager.h"
#include "services/AppsFlyerHelper.h"
#include "services/FacebookManager.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "services/PlayFabHelper.h"
#include "shop/AdOfferManager.h"
#include "shop/AppLovinManager.h"
#include "ui/layout/AutoScrollHelper.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {
template <class T>
void Single(const char* name) {
    engine::GameObject::Create(name)->AddComponent<T>();
}

void Built(const char* name, void (*build)(engine::GameObject&)) { build(*engine::GameObject::Create(name)); }

// The world's global light: white by day, a dark blue at night (its colour
// above 1 in blue, so only a dimmed light shows it).
void BuildGlobalLight() {
    engine::BuildScope wakeWithSettings;
    engine::GameObject* go = engine::GameObject::Create("GlobalLight");
    auto* light = go->AddComponent<engine::Light2D>();
    light->type = engine::Light2D::Type::Global;
    light->color = {1.0f, 1.1f, 1.8f, 1.0f};
    auto* follow = go->AddComponent<DaylightGlobalLightHelper>();
    follow->minValue = 0.42f;
    follow->ignoreDuringBattle = true;
}

// The SDK wrappers come first so that they have started when the start-up
// first looks at them. The server clock lives here because the first login
// already delivers a time, long before the world exists.
void BuildBoot(engine::Scene&) {
    Built("LoadingScreen", &ScreenPrefabs::BuildLoadingScreen);
    Single<AppLovinManager>("AppLovinManager");
    Single<GameAnalyticsLaunchHelper>("GameAnalytics");
    Single<FacebookManager>("FacebookManager");
    Single<CoroutineHelper>("CoroutineHelper");
    Single<PrefabLoader>("PrefabLoader");
    Single<ServerTimeManager>("ServerTimeManager");
    Single<PlayFabHelper>("PlayFabHelper");
    Single<DataLoader>("DataLoader");
    Single<InitGame>("InitGame");
}

// The local tick runs down boosts and the day clock of the world, so it comes
// with the world's scene. The camera looks along +z at the world.
void BuildMain(engine::Scene&) {
    Built("WindowManager", &WindowPrefabs::BuildWindowManager);
    Built("HUD", &HudPrefabs::BuildHud);
    Built("IslandHUD", &HudPrefabs::BuildIslandHud);
    Built("PopUpInfoBar", &InfoBarPrefab::Build);
    Built("FullScreenLoading", &ScreenPrefabs::BuildBusyOverlay);
    Built("BlackScreen", &ScreenPrefabs::BuildFade);
    Single<TimeReduceHelper>("TimeReduceHelper");
    Single<AutoScrollHelper>("AutoScrollHelper");
    GameScenes::BuildMainCamera();
    BuildGlobalLight();
    Single<AdOfferManager>("AdOfferManager");
    Single<AppsFlyerHelper>("AppsFlyerHelper");
    Single<InitGameObjectManager>("InitGameObjectManager");
    Single<CompanionManager>("CompanionManager");
}
} // namespace

// The camera with the touch controller's parts (zoom, drag, constraint, in
// that order of their per-frame steps), its view manager and glide. The
// lower zoom bound stays below the smallest upper one (16.5).
engine::GameObject* GameScenes::BuildMainCamera() {
    engine::BuildScope wakeWithSettings;
    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -20.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->mainCamera = true;
    camera->orthographicSize = 20.0f;
    camera->backgroundColor = engine::Color::FromBytes(52, 128, 186);
    auto* pinch = cameraObject->AddComponent<engine::PinchZoom>();
    pinch->lowerBound = 9.0f;
    pinch->upperBound = 24.0f;
    pinch->damping = 8.0f;
    cameraObject->AddComponent<engine::DragPan>();
    cameraObject->AddComponent<engine::ViewConstraint>();
    cameraObject->AddComponent<ViewManager>();
    cameraObject->AddComponent<CameraPositionHelper>()->smoothTime = 0.25f;
    // Off until the loading is done: the world is not seen half built.
    cameraObject->AddComponent<CameraActivationHelper>();
    // Gestures that start on the HUD or a window leave the world alone.
    engine::GestureGate::startsOverUI = [] {
        return WindowManager::instance && WindowManager::instance->IsPointerOverGameObject();
    };
    return cameraObject;
}

void GameScenes::Register() {
    GameTemplates::Register();
    WindowPrefabs::Register();
    engine::SceneManager::RegisterScene(Boot, "Boot", BuildBoot);
    engine::SceneManager::RegisterScene(Main, "Main", BuildMain);
}

} // namespace vellora
