#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "champions/boxes/BoxWindow.h"
#include "core/boot/InitGame.h"
#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/AdOfferCatalog.h"
#include "shop/AdOfferManager.h"
#include "shop/AdOfferWindow.h"
#include "support/HudTest.h"
#include "ui/SettingsWindow.h"
#include "ui/SidePanelUI.h"

namespace vellora {
namespace {

using Type = AdOfferCatalog::Type;
using State = AdOfferManager::State;
using Prefs = SaveGameManager::PlayerPrefs;

constexpr float kFinal = 0.855f, kStart = 1.04f, kBounce = 0.84f;

class SidePanelTest : public test::HudTest {
protected:
    static SidePanelUI& panel() { return *SidePanelUI::instance; }
    static void Announce(Type type, State state) { AdOfferManager::OnAdStateChangedEvent.Raise({type, state}); }
    static float Left(engine::RectTransform* banner) { return banner->anchorMin().x; }
    static bool Shown(engine::RectTransform* banner) { return banner->gameObject()->activeInHierarchy(); }

    // The banner's left anchor at the end of every frame for `seconds`, its
    // offsets checked on the way; a hidden banner gives -1.
    std::vector<float> Record(engine::RectTransform* banner, double seconds) {
        std::vector<float> lefts;
        for (int frames = static_cast<int>(seconds * 64); frames > 0; --frames) {
            Step();
            EXPECT_EQ(banner->offsetMin(), engine::Vec2(0, 0));
            lefts.push_back(Shown(banner) ? Left(banner) : -1.0f);
        }
        return lefts;
    }
    // Bounces in frames [from, to): the frames where the banner is pushed out
    // past its rest place after being at rest.
    static int Bounces(const std::vector<float>& lefts, double from, double to) {
        int count = 0;
        bool out = false;
        for (size_t i = static_cast<size_t>(from * 64); i < static_cast<size_t>(to * 64) && i < lefts.size(); ++i) {
            const bool pushed = lefts[i] >= 0 && lefts[i] < kFinal - 0.005f;
            if (pushed && !out) ++count;
            out = pushed;
        }
        return count;
    }
    static float At(const std::vector<float>& lefts, double t) {
        return lefts[static_cast<size_t>(t * 64) - 1]; // the frame that ends at t
    }
};

TEST_F(SidePanelTest, AnOfferStayingEightSecondsEntersBouncesPausesAndLeaves) {
    engine::RectTransform* banner = panel().currencyAdBanner;
    ASSERT_FALSE(Shown(banner));
    Announce(Type::AdCoins, State::Staying);
    ASSERT_TRUE(Shown(banner));
    EXPECT_FLOAT_EQ(Left(banner), kStart);

    std::vector<float> lefts = Record(banner, 8.0);
    EXPECT_EQ(banner->anchorMin().x, kFinal); // at rest on the final pair
    EXPECT_EQ(banner->anchorMax().x, 1.04f);
    Announce(Type::AdCoins, State::Leaving);
    const std::vector<float> exit = Record(banner, 1.5);
    lefts.insert(lefts.end(), exit.begin(), exit.end());

    // Entry over 0.5 s, halfway at 0.25 s.
    EXPECT_NEAR(At(lefts, 0.25), (kStart + kFinal) / 2, 1e-3f);
    EXPECT_EQ(Bounces(lefts, 0.0, 0.5), 0);
    // Two bounces of 0.25 s reaching out to the bounce pair, then a rest of 4 s.
    EXPECT_EQ(Bounces(lefts, 0.5, 1.0), 2);
    const float outermost = *std::min_element(lefts.begin() + 32, lefts.begin() + 64);
    EXPECT_NEAR(outermost, kBounce, 0.002f);
    EXPECT_GT(outermost, kBounce - 1e-5f);
    EXPECT_FLOAT_EQ(At(lefts, 1.0), kFinal);
    EXPECT_EQ(Bounces(lefts, 1.0, 5.0), 0);
    EXPECT_FLOAT_EQ(At(lefts, 3.0), kFinal);
    // Two more, then the next rest, which the leave cuts short.
    EXPECT_EQ(Bounces(lefts, 5.0, 5.5), 2);
    EXPECT_EQ(Bounces(lefts, 5.5, 9.5), 0);
    EXPECT_FLOAT_EQ(At(lefts, 8.0), kFinal);
    // The exit over 1 s, halfway at 8.5 s; hidden after it.
    EXPECT_NEAR(At(lefts, 8.5), (kStart + kFinal) / 2, 0.01f);
    EXPECT_GT(At(lefts, 8.98), kStart - 0.01f);
    EXPECT_EQ(At(lefts, 9.1), -1.0f);
    EXPECT_FALSE(panel().currencyAdButton->interactable);
    EXPECT_FALSE(panel().currencyAdActive);
}

TEST_F(SidePanelTest, ALeaveDuringTheEntryFinishesItThenSlidesOut) {
    engine::RectTransform* banner = panel().bottleneckAdBanner;
    Announce(Type::AdBottleneckFactories, State::Staying);
    RunFor(0.1);
    Announce(Type::AdBottleneckFactories, State::Wait);
    EXPECT_FALSE(panel().bottleneckAdButton->interactable);
    const std::vector<float> lefts = Record(banner, 1.6);

    // Still moving in until 0.5 s, never bouncing, then out over 1 s.
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.begin() + 24, std::greater<>()));
    EXPECT_NEAR(At(lefts, 0.4 + 1.0 / 64), kFinal, 0.006f);
    EXPECT_EQ(Bounces(lefts, 0.0, 1.6), 0);
    EXPECT_NEAR(At(lefts, 0.9), (kStart + kFinal) / 2, 0.01f);
    EXPECT_EQ(At(lefts, 1.45), -1.0f);
}

TEST_F(SidePanelTest, ASecondStayingRestartsFromBeyondTheEdgeWithTheNewOffer) {
    engine::RectTransform* banner = panel().currencyAdBanner;
    Announce(Type::AdCoins, State::Staying);
    RunFor(0.6); // bouncing
    EXPECT_TRUE(panel().goldPanel->activeSelf());

    Announce(Type::AdGems, State::Staying);
    EXPECT_FLOAT_EQ(Left(banner), kStart);
    EXPECT_FALSE(panel().goldPanel->activeSelf());
    EXPECT_TRUE(panel().gemPanel->activeSelf());
    EXPECT_FALSE(panel().starTokenPanel->activeSelf());
    EXPECT_EQ(panel().currencyAdBackground->color, AdOfferCatalog::GetBackgroundColorByType(Type::AdGems));
    EXPECT_EQ(panel().currencyAdButton->onClick.listenerCount(), 1);

    // At rest the tap opens the dialog of the newer offer.
    RunFor(1.2);
    Tap(CentreOf(banner->gameObject()));
    Step();
    AdOfferWindow& dialog = *AdOfferWindow::instance;
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.type, Type::AdGems);

    // Outside every row nothing changes.
    Announce(static_cast<Type>(9), State::Staying);
    Announce(Type::AdGems, static_cast<State>(35));
    EXPECT_FALSE(panel().currencyAdActive);
}

TEST_F(SidePanelTest, ARestrictedWindowHidesOnlyTheContainerAndLoadingDoneHidesEveryBanner) {
    Announce(Type::AdTokens, State::Staying);
    Announce(Type::AdBottleneckExport, State::Staying);
    Announce(Type::NightSkip, State::Staying);
    RunFor(0.2);

    // The settings dialog leaves the banners; a box window hides them, and
    // their animations go on behind the hidden container.
    SettingsWindow::instance->Open();
    EXPECT_TRUE(panel().contentContainer->activeSelf());
    WindowManager::instance->BoxWindow->WindowBase::Open(); // its frame
    EXPECT_FALSE(panel().contentContainer->activeSelf());
    const float before = Left(panel().currencyAdBanner);
    RunFor(0.2);
    EXPECT_LT(Left(panel().currencyAdBanner), before);
    SettingsWindow::instance->Close();
    EXPECT_FALSE(panel().contentContainer->activeSelf());
    WindowManager::instance->BoxWindow->Close();
    EXPECT_TRUE(panel().contentContainer->activeSelf());
    EXPECT_TRUE(Shown(panel().currencyAdBanner));

    // A world start: all three vanish at once and stay away; the offers still stay.
    InitGame::OnLoadingDoneEvent.Raise();
    for (engine::RectTransform* b :
         {panel().currencyAdBanner.get(), panel().bottleneckAdBanner.get(), panel().nightSkipAdBanner.get()})
        EXPECT_FALSE(Shown(b));
    RunFor(2.0);
    EXPECT_FALSE(Shown(panel().nightSkipAdBanner));
    EXPECT_TRUE(panel().currencyAdActive && panel().bottleneckAdActive && panel().nightSkipAdActive);
    EXPECT_TRUE(panel().exportPanel->activeSelf());
    EXPECT_FALSE(panel().dockPanel->activeSelf());
}

TEST_F(SidePanelTest, VibratesOnlyWhenSwitchedOnAndDecorationsFollowTheGraphicsSetting) {
    Announce(Type::FreeCoins, State::Staying);
    EXPECT_EQ(platform().vibrations, 0);
    Prefs::SwitchVibrationEnabled(true);
    Announce(Type::NightSkip, State::Staying);
    Announce(Type::NightSkip, State::Leaving);
    EXPECT_EQ(platform().vibrations, 1);

    ASSERT_EQ(panel().decorativeAnimations.size(), 3u);
    for (const auto& go : panel().decorativeAnimations) EXPECT_TRUE(go->activeSelf());
    Prefs::SwitchBetterGraphicsDisabled(true);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Raise();
    for (const auto& go : panel().decorativeAnimations) EXPECT_FALSE(go->activeSelf());
    Prefs::SwitchBetterGraphicsDisabled(false);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Raise();
    for (const auto& go : panel().decorativeAnimations) EXPECT_TRUE(go->activeSelf());
}

TEST_F(SidePanelTest, ListensToOffersOnlyWhileEnabled) {
    EXPECT_EQ(AdOfferManager::OnAdStateChangedEvent.Count(), 1);
    panel().gameObject()->SetActive(false);
    EXPECT_EQ(AdOfferManager::OnAdStateChangedEvent.Count(), 0);
    Announce(Type::AdCoins, State::Staying);
    EXPECT_FALSE(panel().currencyAdActive);
    panel().gameObject()->SetActive(true);
    EXPECT_EQ(AdOfferManager::OnAdStateChangedEvent.Count(), 1);
}

} // namespace
} // namespace vellora
