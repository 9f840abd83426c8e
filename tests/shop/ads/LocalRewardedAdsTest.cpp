/*
 * Plays one rewarded ad through the booted game with the local ad service and follows it from
 * ready to shown, rewarded, hidden and ready again. The test reads the placeholder's texts, the
 * looping voices of the audio and the order of the log lines, and tells the reward by the
 * remaining boost time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/hud/ScreenPrefabs.h"
#include "core/boot/GameServices.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/media/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "production/boosts/BoostManager.h"
#include "services/analytics/RecordingAnalytics.h"
#include "shop/AppLovinManager.h"
#include "shop/ads/LocalRewardedAds.h"
#include "support/BootedGameTest.h"
#include "ui/SettingsWindow.h"
#include "ui/TitleBarUI.h"

namespace vellora {
namespace {

// The desktop's ads in a booted game: the first ad is ready 1 s after the
// analytics start, and a show is the placeholder for 3 s.
class LocalRewardedAdsTest : public test::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        ads = std::make_shared<LocalRewardedAds>(&ScreenPrefabs::BuildAdPlaceholder);
        // Both services are swapped in before the test boots the world, since the boot starts
        // them. The fixture keeps its own pointer to the ads to look at the placeholder.
        GameServices::Current().rewardedAds = ads;
        GameServices::Current().analytics = std::make_shared<RecordingAnalytics>();
    }
    std::string TextAt(const char* path) const {
        // Needs a placeholder on screen. A missing child or a child without text gives "(none)",
        // so a comparison fails with a readable value instead of crashing.
        engine::Transform* t = ads->placeholder()->transform()->Find(path);
        return t && t->gameObject()->GetComponent<engine::Text>() ? t->gameObject()->GetComponent<engine::Text>()->text
                                                                  : "(none)";
    }
    bool MusicMuted() {
        // Looping voices count as the music. Without any such voice the answer is false, so
        // silence for lack of music does not pass as muting.
        bool any = false;
        for (const auto& voice : audio().voices())
            if (voice.loop) {
                any = true;
                if (voice.volume != 0.0f) return false;
            }
        return any;
    }
    // Log lines containing `part`, by their position in the log.
    int LineOf(const std::string& part) {
        const auto lines = logs().Lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    std::shared_ptr<LocalRewardedAds> ads;
};

TEST_F(LocalRewardedAdsTest, ThePlaceholderHoldsThreeSecondsThenRewardsThenHides) {
    ASSERT_TRUE(BootToWorld());
    // At 64 frames a second this allows five seconds for an ad that is due after one.
    ASSERT_TRUE(StepUntil([] { return AppLovinManager::IsRewardedAdReady(); }, 64 * 5));
    const float boostBefore = BoostManager::DoubleAdTimeRemaining();

    AppLovinManager::instance->ShowDoubleIncomeAd();
    Step();
    ASSERT_TRUE(ads->placeholder());
    EXPECT_EQ(ads->placeholder()->name(), "RewardedAdPlaceholder");
    EXPECT_EQ(TextAt("Panel/Title"), "Ad");
    EXPECT_EQ(TextAt("Panel/Countdown"), "3");
    EXPECT_FALSE(AppLovinManager::IsRewardedAdReady());

    // Taps land on the placeholder, not on the HUD below it, even without the busy overlay.
    FullScreenLoadingAnimation::instance->Deactivate();
    Tap(CentreOf(TitleBarUI::instance->settings.get()));
    EXPECT_FALSE(SettingsWindow::instance->IsOpen());
    RunFor(1.5);
    // About 1.5 seconds remain, and the countdown rounds up to 2.
    EXPECT_EQ(TextAt("Panel/Countdown"), "2");
    EXPECT_TRUE(AppLovinManager::AdPlaying);
    EXPECT_TRUE(MusicMuted());
    EXPECT_EQ(BoostManager::DoubleAdTimeRemaining(), boostBefore);

    RunFor(1.5);
    EXPECT_FALSE(ads->placeholder());
    EXPECT_FALSE(AppLovinManager::AdPlaying);
    EXPECT_FALSE(MusicMuted());
    EXPECT_GT(BoostManager::DoubleAdTimeRemaining(), boostBefore);
    const int displayed = LineOf("Rewarded ad displayed");
    const int rewarded = LineOf("Rewarded ad received reward");
    const int hidden = LineOf("Rewarded ad dismissed");
    // A line that is not found has position -1, which would pass the order check below; this rules
    // it out for the first line, and the order then covers the other two.
    EXPECT_GE(displayed, 0);
    EXPECT_LT(displayed, rewarded);
    EXPECT_LT(rewarded, hidden);
    // The next ad is there a second later.
    RunFor(1.1);
    EXPECT_TRUE(AppLovinManager::IsRewardedAdReady());
}

} // namespace
} // namespace vellora
