/*
 * Taps through the ad offer dialog and checks what it shows, which placement it asks an ad for and
 * what closing it does to the offer. The fixture puts a scripted ad layer into the game services
 * and starts the ad manager and the offer manager, so a tap runs from the dialog to the ad layer
 * without a real ad. A test sets its offer to Staying before opening the dialog, and closing is
 * expected to move it to Leaving. Game data, clock and ad layer are shared by the rows of the
 * table test, so a row sets or restores what it depends on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/media/SpriteLoader.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/daylight/DaylightManager.h"
#include "shop/AdOfferCatalog.h"
#include "shop/AdOfferManager.h"
#include "shop/AdOfferWindow.h"
#include "shop/AppLovinManager.h"
#include "shop/NoAdWindow.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/HudTest.h"

namespace vellora {
namespace {

using Type = AdOfferCatalog::Type;
using State = AdOfferManager::State;

// The offer dialog over the offer manager and a scripted ad layer.
class AdOfferWindowTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The scripted layer goes in before the two managers are created, because the three steps
        // that follow already run their start-up.
        ads = std::make_shared<ScriptedRewardedAds>();
        ads->SetReady(true);
        GameServices::Current().rewardedAds = ads;
        Create("Ads")->AddComponent<AppLovinManager>();
        manager = Create("AdOffers")->AddComponent<AdOfferManager>();
        Step(3);
    }

    static AdOfferWindow& dialog() { return *AdOfferWindow::instance; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Puts an offer straight into the state the dialog presents. Currency offers have the enum
    // values 0 to 3 and take an amount, bottleneck offers get just a state, and the night skip has
    // a field of its own, so it is tested before the numeric comparison. StateOf reads by the same
    // split, so the two must change together.
    void Stay(Type type, double amount = 0.0) {
        if (type == Type::NightSkip) manager->nightSkipAdState = State::Staying;
        else if (static_cast<int>(type) <= 3) manager->statePerTypeCycleCurrency.at(type) = {State::Staying, amount};
        else manager->statePerTypeCycleBottleneck.at(type).state = State::Staying;
    }
    State StateOf(Type type) const {
        if (type == Type::NightSkip) return manager->nightSkipAdState;
        if (static_cast<int>(type) <= 3) return manager->statePerTypeCycleCurrency.at(type).state;
        return manager->statePerTypeCycleBottleneck.at(type).state;
    }
    int Shows(const std::string& placement) const {
        return ads->Count("Show " + AppLovinManager::instance->RewardedAdUnitID + " " + placement);
    }

    std::shared_ptr<ScriptedRewardedAds> ads;
    AdOfferManager* manager = nullptr;
};

TEST_F(AdOfferWindowTest, EachTypeShowsItsLookWatchesItsAdAndClosesWithItsEffect) {
    // The two night skip rows differ in their stars: at 1 star the free-night overlay shows and
    // closing brings dawn, at 3 stars neither happens. FreeCoins is the row that pays on closing,
    // its 250 coins arriving through the miss-out button.
    const struct {
        Type type;
        int stars;
        const char* banner;
        const char* button;
        const char* number;
        const char* placement; // none: the ad button shows no ad
        bool freeOverlay, freeNightOverlay;
        double coinsOnClose;
        bool dawnOnClose;
    } cases[] = {
        {Type::FreeCoins, 3, "title_bg_green", "Button_Green", "250 ", nullptr, true, false, 250.0, false},
        {Type::AdCoins, 3, "title_bg_green", "Button_Green", "900 ", "OfferCoins", false, false, 0.0, false},
        {Type::AdTokens, 3, "title_bg_green", "Button_Green", "7 ", "OfferTokens", false, false, 0.0, false},
        {Type::AdGems, 3, "title_bg_green", "Button_Green", "2 ", "OfferGems", false, false, 0.0, false},
        {Type::AdBottleneckDeliveries, 3, "title_bg_orange", "Button_Orange", "x10", "OfferBottleneck", false, false,
         0.0, false},
        {Type::AdBottleneckCarriers, 3, "title_bg_orange", "Button_Orange", "x10", "OfferBottleneck", false, false, 0.0,
         false},
        {Type::AdBottleneckFactories, 3, "title_bg_orange", "Button_Orange", "x10", "OfferBottleneck", false, false,
         0.0, false},
        {Type::AdBottleneckExport, 3, "title_bg_orange", "Button_Orange", "x10", "OfferBottleneck", false, false, 0.0,
         false},
        {Type::NightSkip, 3, "title_bg_purple", "Button_Purple", "INSTANT MORNING", "OfferNightSkip", false, false, 0.0,
         false},
        {Type::NightSkip, 1, "title_bg_purple", "Button_Purple", "INSTANT MORNING", "OfferNightSkip", false, true, 0.0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " stars " << c.stars);
        GameData::Data().Worlds.at(1).ProgressStars = c.stars;
        GameData::Data().Worlds.at(1).MaxQuestID = 1001;
        // Ten past the start of night keeps the clock off dawnTimeStart, so the equality test
        // further down tells whether closing moved it.
        DaylightManager::SetCurrentTimeM(DaylightManager::nightTimeStart + 10.0f);
        const double amounts[] = {250, 900, 7, 2};
        // The index is the enum value, so AdTokens, value 2, gets 7 and should read "7 " with its
        // trailing space. The guard keeps later types from reading past the four entries.
        Stay(c.type, static_cast<int>(c.type) <= 3 ? amounts[static_cast<int>(c.type)] : 0.0);
        dialog().Open(c.type);
        ASSERT_TRUE(dialog().IsOpen());
        EXPECT_EQ(dialog().titleText->text, AdOfferCatalog::GetNameByType(c.type));
        EXPECT_EQ(dialog().descriptionText->text, AdOfferCatalog::GetDescriptionByType(c.type));
        EXPECT_EQ(dialog().titleBanner->sprite, SpriteLoader::GetSpriteByName(c.banner));
        EXPECT_EQ(dialog().adButton->GetComponent<engine::Image>()->sprite, SpriteLoader::GetSpriteByName(c.button));
        EXPECT_EQ(dialog().numberText->text, c.number);
        EXPECT_EQ(dialog().numberBackground->color, AdOfferCatalog::GetBackgroundColorByType(c.type));
        EXPECT_EQ(Shown(dialog().freeOverlay), c.freeOverlay);
        EXPECT_EQ(Shown(dialog().freeNightOverlay), c.freeNightOverlay);
        // Without a ready ad the watch call lands in the no-ad window, which
        // names the placement asked for.
        AppLovinManager::instance->CurrentPlacement.clear();
        ads->SetReady(false);
        dialog().adButton->onClick.Invoke();
        EXPECT_EQ(AppLovinManager::instance->CurrentPlacement, c.placement ? c.placement : "");
        ads->SetReady(true);
        if (NoAdWindow::instance->IsOpen()) NoAdWindow::instance->Close();
        // Read after the ad button's tap, so that the difference below covers the miss-out tap
        // alone.
        const double coins = GameData::Coins();
        dialog().missOutButton->onClick.Invoke();
        EXPECT_FALSE(dialog().IsOpen());
        EXPECT_EQ(StateOf(c.type), State::Leaving) << "missed out or taken";
        EXPECT_DOUBLE_EQ(GameData::Coins() - coins, c.coinsOnClose);
        EXPECT_EQ(DaylightManager::CurrentTimeM() == DaylightManager::dawnTimeStart, c.dawnOnClose);
        // A second of frames lets the closing play out, and the reset clears the manager for the
        // next row; the night skip comes twice and must not start from its old state.
        Step(64);
        manager->Reset();
    }
}

TEST_F(AdOfferWindowTest, TheLoadingButtonCoversTheAdButtonExactlyWhileNoAdIsReady) {
    Stay(Type::AdTokens, 7);
    ads->SetReady(false);
    dialog().Open(Type::AdTokens);
    EXPECT_TRUE(dialog().adLoadingButton->gameObject()->activeSelf());
    dialog().adLoadingButton->onClick.Invoke();
    ads->SetReady(true);
    // The dialog stays open, so the loading button has to go away in answer to the ad layer and
    // not through a fresh Open.
    ads->RaiseLoaded();
    EXPECT_FALSE(dialog().adLoadingButton->gameObject()->activeSelf()) << "refreshed when an ad loads";
}

TEST_F(AdOfferWindowTest, ARewardClosesTheDialogWithoutAMissOut) {
    Stay(Type::AdTokens, 7);
    const int tokens = GameData::Tokens();
    dialog().Open(Type::AdTokens);
    dialog().adButton->onClick.Invoke();
    Step(3);
    EXPECT_FALSE(dialog().IsOpen());
    // The offer was staged with 7 tokens, so a second payment would show up as 14.
    EXPECT_EQ(GameData::Tokens(), tokens + 7) << "paid once, and no miss-out after it";
    EXPECT_EQ(StateOf(Type::AdTokens), State::Leaving);
}

} // namespace
} // namespace vellora
