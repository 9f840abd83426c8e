/*
 * Describes the two scenes as lists of named objects with one component each. Register only hands
 * the builder functions to SceneManager, which needs them before either scene can be loaded.
 */
#include "core/GameScenes.h"

#include "content/WorldObjectPrefab.h"
#include "core/CoroutineHelper.h"
#include "core/DataLoader.h"
#include "core/InitGame.h"
#include "core/InitGameObjectManager.h"
#include "core/LoadingScreenUI.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "presentation/ViewManager.h"
#include "services/AppsFlyerHelper.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "shop/AdOfferManager.h"
#include "shop/AppLovinManager.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {
// T must be a component type that AddComponent can create without arguments. The pointers are not
// kept here, so other code has to reach these objects by its own means.
template <class T>
void Single(const char* name) {
    engine::GameObject::Create(name)->AddComponent<T>();
}

// The SDK wrappers come first so that they have started when the start-up
// first looks at them.
void BuildBoot(engine::Scene&) {
    Single<LoadingScreenUI>("LoadingScreen");
    Single<AppLovinManager>("AppLovinManager");
    Single<GameAnalyticsLaunchHelper>("GameAnalytics");
    Single<CoroutineHelper>("CoroutineHelper");
    Single<DataLoader>("DataLoader");
    Single<InitGame>("InitGame");
}

// The objects are created in the order written, so InitGameObjectManager is added after the
// managers above it.
void BuildMain(engine::Scene&) {
    Single<WindowManager>("WindowManager");
    Single<ViewManager>("ViewManager");
    Single<AdOfferManager>("AdOfferManager");
    Single<AppsFlyerHelper>("AppsFlyerHelper");
    Single<InitGameObjectManager>("InitGameObjectManager");
}
} // namespace

void GameScenes::Register() {
    WorldObjectPrefab::Register();
    engine::SceneManager::RegisterScene(Boot, "Boot", BuildBoot);
    engine::SceneManager::RegisterScene(Main, "Main", BuildMain);
}

} // namespace vellora
