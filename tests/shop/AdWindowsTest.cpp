/*
 * Taps the buttons of the double-income window and the no-ad window over a scripted ad layer, then
 * reads back the widgets, the game data and the layer's log of shown ads. The reward table is left
 * as it is, so a finished ad reaches the real owner of its placement, which extends the boost and
 * counts the day's ads. Tests set the boost, the daily count and the free-double flag before they
 * open the window. Step(64) runs one second, which gives a window time to settle after opening or
 * closing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "champions/boxes/BoxWindow.h"
#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/boot/InitGame.h"
#include "core/device/PlayerPrefs.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/time/ServerTimeManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "production/boosts/BoostManager.h"
#include "production/boosts/BoostModel.h"
#include "shop/AppLovinManager.h"
#include "shop/DoubleAdWindow.h"
#include "shop/NoAdWindow.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/HudTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

// The ad windows over a scripted ad layer whose ad is ready, with the
// placements' real owners.
class AdWindowsTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ads = std::make_shared<ScriptedRewardedAds>();
        ads->SetReady(true);
        GameServices::Current().rewardedAds = ads;
        Create("Ads")->AddComponent<AppLovinManager>();
        Step(3);
        // Ten in the morning UTC fixes the bonus countdown: 24 - 10 gives the 14 hours that are
        // checked up to midnight.
        ServerTimeManager::SetServerTime(engine::DateTime::FromCivil(2024, 5, 2, 10, 0, 0, engine::DateTimeKind::Utc));
    }

    static DoubleAdWindow& window() { return *DoubleAdWindow::instance; }
    // A null pointer counts as hidden. The object's own flag is read, so a widget can report shown
    // although a parent is hidden.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Removes all boosts, not just the double, and adds one of the given length for the current
    // world; zero leaves none.
    static void SetRemaining(float seconds) {
        GameData::Boosts().clear();
        if (seconds > 0.0f) GameData::Boosts().emplace_back("DoubleAd", GameData::CurrentWorldID(), seconds);
    }
    // Yields an empty string unless the message is active along its whole parent chain, so text
    // left in a hidden bar does not count.
    static std::string InfoBarText() {
        const PopUpInfoBarManager* bar = PopUpInfoBarManager::instance;
        return bar && bar->messageText && bar->messageText->gameObject()->activeInHierarchy() ? bar->messageText->text
                                                                                              : "";
    }
    int Shows() const { return ads->Count("Show " + AppLovinManager::instance->RewardedAdUnitID + " IncomeDouble"); }
    static float Watched() { return static_cast<float>(GameData::AdOffer().DailyDoubleAdsWatched); }

    std::shared_ptr<ScriptedRewardedAds> ads;
};

TEST_F(AdWindowsTest, TheAdButtonIsMaxedFromNineAndAHalfHoursAndLoadsWithoutAnAd) {
    GameData::Data().Statistics.UsedFreeDouble = true;
    // The cap is ten hours and the smallest gain half an hour: 36000 - 1800 = 34200, so beyond
    // that point a further ad would overshoot. At 34199, one second less, an ad is still offered.
    // Row order matters, because a maxed window leaves the loading button alone: the row that
    // shows it comes last and cannot carry over into a maxed one.
    const struct {
        float remaining;
        bool ready;
        bool max;
        bool loading;
    } cases[] = {{34200.0f, true, true, false},
                 {36000.0f, false, true, false}, // the loading button is left as it was
                 {34199.0f, true, false, false},
                 {0.0f, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        SetRemaining(c.remaining);
        ads->SetReady(c.ready);
        window().Open();
        EXPECT_EQ(Shown(window().adMaxButton.get()), c.max);
        EXPECT_EQ(Shown(window().adLoadingButton.get()), c.loading);
        EXPECT_TRUE(Shown(window().adButtonAdIcon));
        EXPECT_FALSE(Shown(window().adButtonFreeIcon));
        if (c.max) {
            window().adMaxButton->onClick.Invoke();
            EXPECT_EQ(InfoBarText(), "Boost already maxed");
        }
        window().Close();
        Step(64);
    }
    EXPECT_EQ(Shows(), 0);
    // Nothing in the test sets this flag, so the window has to record the visit itself.
    EXPECT_TRUE(SaveGameManager::PlayerPrefs::VisitedDoubleAd());
}

TEST_F(AdWindowsTest, TheMarkerOfTheNextGainIsGreenAndTheBarsSpanTenHours) {
    // The gain grows with the time left: 6900 still gets 1800 and ends at 8700, 7000 gets 3600 and
    // ends at 10600, 21400 gets 7200 and ends at 28600. The green marker, counted from 1, stands
    // for that gain.
    const struct {
        float remaining;
        int green;
        float next;
    } cases[] = {{0.0f, 1, 1800.0f}, {6900.0f, 1, 8700.0f}, {7000.0f, 2, 10600.0f}, {21400.0f, 3, 28600.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        SetRemaining(c.remaining);
        window().Open();
        Step(64);
        const engine::Image* markers[] = {window().gainTime1.get(), window().gainTime2.get(), window().gainTime3.get()};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(markers[i]->color, i + 1 == c.green ? DoubleAdWindow::MarkerGreen : DoubleAdWindow::MarkerGrey);
        EXPECT_FLOAT_EQ(window().boostTimeBar->fill(), c.remaining / 36000.0f);
        EXPECT_FLOAT_EQ(window().nextBoostTimeBar->fill(), c.next / 36000.0f);
        window().Close();
        Step(64);
    }
    // A world switch greys the markers and empties the bars at once.
    SetRemaining(7000.0f);
    window().Open();
    // No step follows the event, so its handler has to reset the widgets; a refresh on the next
    // frame would come too late. Marker 2 is read because it is the green one at 7000.
    InitGame::OnGlobalWorldResetEvent.Raise();
    EXPECT_EQ(window().gainTime2->color, DoubleAdWindow::MarkerGrey);
    EXPECT_FLOAT_EQ(window().boostTimeBar->fill(), 0.0f);
    EXPECT_FLOAT_EQ(window().nextBoostTimeBar->fill(), 0.0f);
}

TEST_F(AdWindowsTest, TheFirstDoubleIsFreeOnceAndCountsAsTheFirstAdOfTheDay) {
    window().Open();
    EXPECT_TRUE(Shown(window().adButtonFreeIcon));
    window().adButton->onClick.Invoke();
    EXPECT_TRUE(Shown(window().buttonOverlay));
    EXPECT_FALSE(GameData::Data().Statistics.UsedFreeDouble) << "granted when the animation ends";
    // Closed and opened again while the title bar animates: the blocker is
    // gone, and a second tap must not grant a second double.
    window().Close();
    // After two frames the first tap's grant is still pending, so the window opens again in the
    // middle of it.
    Step(2);
    window().Open();
    EXPECT_FALSE(Shown(window().buttonOverlay));
    window().adButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return GameData::Data().Statistics.UsedFreeDouble; }, 64 * 10));
    // Three more seconds give a second grant time to arrive; it would raise the remaining time
    // from 1800 to 3600 and the count to 2.
    Step(64 * 3);
    EXPECT_FLOAT_EQ(BoostManager::DoubleAdTimeRemaining(), 1800.0f) << "granted once";
    EXPECT_EQ(GameData::AdOffer().DailyDoubleAdsWatched, 1);
    EXPECT_EQ(Shows(), 0) << "no ad for the free double";
    EXPECT_TRUE(Shown(window().bonusChecks[0]));
    EXPECT_FALSE(Shown(window().bonusChecks[1]));
    EXPECT_FALSE(Shown(window().buttonOverlay));
    EXPECT_TRUE(Shown(window().adButtonAdIcon));

    window().adButton->onClick.Invoke();
    EXPECT_EQ(Shows(), 1) << "the next double needs an ad";
}

TEST_F(AdWindowsTest, TheFifthAdMakesTheBonusClaimableAndItIsClaimedOnce) {
    GameData::Data().Statistics.UsedFreeDouble = true;
    GameData::AdOffer().DailyDoubleAdsWatched = 4;
    // The cycle counts as begun at midnight of the current server day, so the four ads belong to
    // today and the next one is the fifth.
    GameData::AdOffer().UtcLastCycleReset = engine::DateTime::FromCivil(2024, 5, 2, 0, 0, 0, engine::DateTimeKind::Utc);
    window().Open();
    EXPECT_FALSE(Shown(window().claimBonusButton.get()));
    EXPECT_TRUE(window().bonusBoxButton->interactable);
    window().adButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return GameData::AdOffer().DailyDoubleAdsWatched == 5; }, 64 * 5));
    EXPECT_TRUE(Shown(window().claimBonusButton.get()));
    EXPECT_FALSE(window().bonusBoxButton->interactable);
    for (const auto& check : window().bonusChecks) EXPECT_TRUE(Shown(check));

    int boxes = 0;
    engine::GameObject* counter = Create("Counter");
    // The event is raised for other windows too; the cast picks out the box windows.
    WindowManager::OnWindowOpenedEvent.Add(counter, [&boxes](WindowBase* w) {
        if (dynamic_cast<BoxWindow*>(w)) ++boxes;
    });
    // A double tap on the claim button.
    window().claimBonusButton->onClick.Invoke();
    window().claimBonusButton->onClick.Invoke();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(GameData::AdOffer().AdBoxBonusAvailable, 0);
    EXPECT_TRUE(Shown(window().bonusWaitForNextPanel));
    EXPECT_FALSE(Shown(window().bonusInProgressPanel));
    EXPECT_FLOAT_EQ(window().bonusBoxImage->color.a, 0.4f);
    EXPECT_EQ(window().nextBonusIn->text, "Next bonus in 14h 0min");
    // A direct call goes round the button, so the method itself has to refuse once no bonus is
    // left.
    window().ClaimBonus();
    EXPECT_EQ(boxes, 1);
}

TEST_F(AdWindowsTest, TheNoAdRetryShowsDotsAndAsksAgainAfterItsWaitOnlyWhileOpen) {
    ads->SetReady(false);
    NoAdWindow& noAd = *NoAdWindow::instance;
    AppLovinManager::instance->ShowRewardedVideo("OfferCoins");
    ASSERT_TRUE(noAd.IsOpen());
    EXPECT_TRUE(Shown(noAd.retryButton.get()));
    EXPECT_FALSE(Shown(noAd.loadingButton));
    const int before = ads->Count("Show " + AppLovinManager::instance->RewardedAdUnitID + " OfferCoins");
    ads->SetReady(true);

    noAd.retryButton->onClick.Invoke();
    EXPECT_FALSE(Shown(noAd.retryButton.get()));
    EXPECT_FALSE(Shown(noAd.infoText));
    EXPECT_TRUE(Shown(noAd.loadingButton));
    // 1/64 s frames: the dots step once the dot timer passes 0.3 s.
    std::vector<std::string> texts{noAd.loadingText->text};
    // 19 frames make 0.297 s and 20 make 0.3125 s, so a text lasts about twenty frames. Just the
    // changes are recorded, and the five expected ones put the retry's wait at roughly 1.5 s or
    // more. The loop gives up after two seconds.
    for (int frame = 0; frame < 64 * 2 && noAd.IsOpen(); ++frame) {
        Step();
        if (noAd.loadingText->text != texts.back()) texts.push_back(noAd.loadingText->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading", "Loading .", "Loading . .", "Loading . . .", "Loading",
                                               "Loading ."}));
    EXPECT_FALSE(noAd.IsOpen());
    EXPECT_EQ(ads->Count("Show " + AppLovinManager::instance->RewardedAdUnitID + " OfferCoins"), before + 1);

    // Closed before the wait is over: no new request.
    Step(64);
    ads->SetReady(false); // the ad shown, the next one loaded
    AppLovinManager::instance->ShowRewardedVideo("OfferGems");
    ASSERT_TRUE(noAd.IsOpen());
    ads->SetReady(true);
    noAd.retryButton->onClick.Invoke();
    // One second falls within that wait, and the two seconds after closing run past it. The ad is
    // ready by now, so a request that slipped through would appear in the log as a show.
    Step(64);
    noAd.Close();
    Step(64 * 2);
    EXPECT_EQ(ads->Count("Show " + AppLovinManager::instance->RewardedAdUnitID + " OfferGems"), 0);
}

} // namespace
} // namespace vellora
