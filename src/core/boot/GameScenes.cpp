#include "core/boot/GameScenes.h"

#include "champions/CompanionManager.h"
#include "content/GameTemplates.h"
#include "content/HudPrefabs.h"
#include "content/InfoBarPrefab.h"
#include "content/ScreenPrefabs.h"
#include "content/WindowPrefabs.h"
#include "core/CoroutineHelper.h"
#include "core/save/DataLoader.h"
#include "core/boot/InitGame.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/boot/PrefabLoader.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "presentation/ViewManager.h"
#include "services/AppsFlyerHelper.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "services/PlayFabHelper.h"
#include "shop/AdOfferManager.h"
#include "shop/AppLovinManager.h"
#include "ui/layout/AutoScrollHelper.h"

namespace vellora {
namespace {
template <class T>
void Single(const char* name) {
    engine::GameObject::Create(name)->AddComponent<T>();
}

void Built(const char* name, void (*build)(engine::GameObject&)) { build(*engine::GameObject::Create(name)); }

// The SDK wrappers come first so that they have started when the start-up
// first looks at them. The server clock lives here because the first login
// already delivers a time, long before the world exists.
void BuildBoot(engine::Scene&) {
    Built("LoadingScreen", &ScreenPrefabs::BuildLoadingScreen);
    Single<AppLovinManager>("AppLovinManager");
    Single<GameAnalyticsLaunchHelper>("GameAnalytics");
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
    Built("PopUpInfoBar", &InfoBarPrefab::Build);
    Built("FullScreenLoading", &ScreenPrefabs::BuildBusyOverlay);
    Built("BlackScreen", &ScreenPrefabs::BuildFade);
    Single<TimeReduceHelper>("TimeReduceHelper");
    Single<AutoScrollHelper>("AutoScrollHelper");
    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->mainCamera = true;
    camera->backgroundColor = engine::Color::FromBytes(52, 128, 186);
    engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>()->camera = camera;
    Single<AdOfferManager>("AdOfferManager");
    Single<AppsFlyerHelper>("AppsFlyerHelper");
    Single<InitGameObjectManager>("InitGameObjectManager");
    Single<CompanionManager>("CompanionManager");
}
} // namespace

void GameScenes::Register() {
    GameTemplates::Register();
    WindowPrefabs::Register();
    engine::SceneManager::RegisterScene(Boot, "Boot", BuildBoot);
    engine::SceneManager::RegisterScene(Main, "Main", BuildMain);
}

} // namespace vellora
