/*
 * Simulates rewarded ads with timers instead of a network. A load fills a single slot with a unit
 * id, a show empties that slot and starts a countdown, and FinishShow reports the reward and then
 * the close. Every listener callback leaves through a task from Later, so a caller's own call
 * returns before its answer arrives. Those tasks capture this and rely on the shared alive flag to
 * be skipped after destruction.
 */
#include "shop/ads/LocalRewardedAds.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Text.h"
#include "engine/time/RoutineHost.h"
#include "engine/time/Time.h"

namespace vellora {
namespace {

// Counts the placeholder's whole seconds down on its label.
class PlaceholderCountdown final : public engine::Component {
public:
    engine::Text* label = nullptr;
    double endTime = 0.0;

protected:
    void Update() override {
        if (!label) return;
        const double left = std::max(0.0, endTime - engine::Time::time());
        // Rounding up keeps a started second visible: 2.4 s left shows 3, and 0 appears only once
        // endTime is reached, where the clamp holds it.
        label->text = std::to_string(static_cast<int>(std::ceil(left)));
    }
};

} // namespace

LocalRewardedAds::LocalRewardedAds(PlaceholderBuilder buildPlaceholder)
    : buildPlaceholder_(std::move(buildPlaceholder)) {}

LocalRewardedAds::~LocalRewardedAds() {
    *alive_ = false;
    // The engine may already be gone at shutdown, so the root is destroyed only while one exists.
    if (placeholder_ && engine::Engine::Exists()) engine::Object::Destroy(placeholder_.get());
}

engine::TimerHandle LocalRewardedAds::Later(float seconds, std::function<void()> work) {
    std::weak_ptr<bool> alive = alive_;
    return engine::RoutineHost::Instance().Invoke(
        [alive, work = std::move(work)] {
            if (const auto a = alive.lock(); a && *a) work();
        },
        seconds);
}

void LocalRewardedAds::Initialize(const std::string&, InitializedCallback onInitialized) {
    Later(0.0f, [onInitialized = std::move(onInitialized)] {
        if (onInitialized) onInitialized(ConsentDialogState::DoesNotApply);
    });
}

void LocalRewardedAds::LoadRewardedAd(const std::string& adUnitId) {
    // One load at a time: a request for unit b while a is loading is dropped, and only a is
    // reported.
    if (loading_) return;
    loading_ = true;
    Later(LoadSeconds, [this, adUnitId] {
        loading_ = false;
        loadedUnit_ = adUnitId;
        if (listener_) listener_->OnRewardedAdLoaded(AdInfo{adUnitId, NetworkName, "", 0.0});
    });
}

bool LocalRewardedAds::IsRewardedAdReady(const std::string& adUnitId) const {
    return !loadedUnit_.empty() && loadedUnit_ == adUnitId;
}

void LocalRewardedAds::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    const AdInfo info{adUnitId, NetworkName, placement, 0.0};
    // A load takes 1 s and a show 3 s, so another ad can be ready while one plays; the timer check
    // refuses that overlap. A refused show leaves the loaded unit in place.
    if (!IsRewardedAdReady(adUnitId) || showTimer_) {
        Later(0.0f, [this, info] {
            if (listener_) listener_->OnRewardedAdDisplayFailed(info, ErrorInfo{-1, "AdNotReady"});
        });
        return;
    }
    loadedUnit_.clear();
    showing_ = info;
    if (buildPlaceholder_) {
        engine::GameObject* root = engine::Engine::Current().CreateImmediate("RewardedAdPlaceholder");
        engine::DontDestroyOnLoad(root);
        auto* countdown = root->AddComponent<PlaceholderCountdown>();
        countdown->endTime = engine::Time::time() + ShowSeconds;
        countdown->label = buildPlaceholder_(*root);
        if (countdown->label) countdown->label->text = std::to_string(static_cast<int>(ShowSeconds));
        placeholder_ = root;
    }
    Later(0.0f, [this, info] {
        if (listener_) listener_->OnRewardedAdDisplayed(info);
    });
    showTimer_ = Later(ShowSeconds, [this] { FinishShow(); });
}

void LocalRewardedAds::FinishShow() {
    // Cleared before the callbacks, so a listener can start the next show from inside them if a
    // load finished meanwhile.
    showTimer_ = {};
    if (placeholder_) engine::Object::Destroy(placeholder_.get());
    placeholder_ = nullptr;
    // A copy, because such a show would overwrite showing_ before the hidden report goes out.
    const AdInfo info = showing_;
    if (listener_) listener_->OnRewardedAdReceivedReward(info, Reward{"Reward", 1});
    if (listener_) listener_->OnRewardedAdHidden(info);
}

} // namespace vellora
