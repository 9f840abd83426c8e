#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/TimerHandle.h"
#include "shop/ads/IRewardedAds.h"

namespace vellora {
namespace engine {
class GameObject;
class Text;
} // namespace engine

// The desktop's rewarded ads: no ad network, an in-game placeholder. Started
// on the next frame with no consent question; a load is ready 1 s of game
// time later; a show puts the placeholder above everything for ShowSeconds,
// then reports displayed, reward received and hidden, in that order. No
// revenue is paid.
class LocalRewardedAds final : public IRewardedAds {
public:
    static constexpr float LoadSeconds = 1.0f;
    static constexpr float ShowSeconds = 3.0f;
    static constexpr const char* NetworkName = "local";
    // Builds the placeholder into its root object and answers the label
    // that counts down; without a builder nothing is drawn.
    using PlaceholderBuilder = std::function<engine::Text*(engine::GameObject& root)>;

    explicit LocalRewardedAds(PlaceholderBuilder buildPlaceholder = {});
    ~LocalRewardedAds() override;

    void SetDataProcessingOptions(const std::vector<std::string>&) override {}
    void Initialize(const std::string& sdkKey, InitializedCallback onInitialized) override;
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetListener(Listener* listener) override { listener_ = listener; }
    void SubscribeImpressions(ImpressionCallback) override {}

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    // The placeholder's root while an ad shows.
    engine::GameObject* placeholder() const { return placeholder_.get(); }

private:
    // Runs `work` after `seconds` of frame time (0: the next frame), unless
    // this layer is gone by then.
    engine::TimerHandle Later(float seconds, std::function<void()> work);
    void FinishShow();

    PlaceholderBuilder buildPlaceholder_;
    Listener* listener_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string loadedUnit_;
    bool loading_ = false;
    AdInfo showing_;
    engine::TimerHandle showTimer_;
    engine::Ref<engine::GameObject> placeholder_;
};

} // namespace vellora
