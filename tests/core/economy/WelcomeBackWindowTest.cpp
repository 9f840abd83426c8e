/*
 * Drives the welcome back window through its layouts, texts, timers and three ways to collect. The
 * fixture builds the window manager, info bar and ad wrapper over a live game record, and puts a
 * scripted ad service where the real one would be. A test sets the waiting income in
 * IdleCashManager's static fields, opens the window, moves simulated time on and taps, then
 * compares GameData's coins and gems. Income must be pending before the window opens, and time
 * must pass before the close buttons and final payouts come. The picture tests add a camera and an
 * offscreen renderer and count pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "content/hud/InfoBarPrefab.h"
#include "content/windows/WindowPrefabs.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/economy/IdleCashManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/input/TapTargets.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "core/boot/GameServices.h"
#include "shop/AppLovinManager.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/GameStateTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using Type = WelcomeBackWindow::WindowType;
using Bar = WelcomeBackWindow::TimeBarType;
using engine::Vec2;

// The window as the game builds it, over a live record, with the info bar
// and the ad wrapper; idle income waits as the idle process leaves it.
// Labels are measured with the game's font.
class WelcomeBackWindowTest : public test::GameStateTest {
protected:
    engine::sdl::SdlBackends::TextMetrics fonts;

    // Order matters: the prefabs are registered before the window manager is built and
    // initialised, and the scripted ads are in GameServices before the ad wrapper is created. One
    // frame then runs before the window is fetched.
    void SetUp() override {
        GameStateTest::SetUp();
        WindowPrefabs::Register();
        WindowPrefabs::BuildWindowManager(*Create("WindowManager"));
        WindowManager::instance->Init();
        InfoBarPrefab::Build(*Create("PopUpInfoBar"));
        ads = std::make_shared<ScriptedRewardedAds>();
        // Showing an ad gives no reward by itself, so a test picks the moment with RaiseReward.
        ads->rewardAfterShow = false;
        GameServices::Current().rewardedAds = ads;
        Create("AppLovinManager")->AddComponent<AppLovinManager>();
        Step();
        window = WelcomeBackWindow::instance.get();
        ASSERT_TRUE(window);
    }

    // The fields are static and outlive a window, so this sets all three before each opening. The
    // default of 7200 s is two hours.
    void Pending(double coins, double awayS = 7200.0) {
        IdleCashManager::IdleCashInProgress = true;
        IdleCashManager::CurrentIdleCash = coins;
        IdleCashManager::IdleTime = engine::TimeSpan::FromSeconds(awayS);
    }
    // Income is set before Open so that the window has it to show. The two initial types come
    // without a time bar.
    void OpenWith(Type type, bool loadingWorld = false, double coins = 1234.5) {
        Pending(coins);
        window->Open(loadingWorld, {type, IsInitial(type) ? Bar::None : Bar::Bar});
    }
    static bool IsInitial(Type t) { return WelcomeBackWindow::IsInitial(t); }

    // Asks for active in the hierarchy, so a part below a hidden parent counts as hidden even if
    // it is switched on itself.
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        if constexpr (std::is_same_v<T, engine::GameObject>) return part->activeInHierarchy();
        else return part->gameObject()->activeInHierarchy();
    }
    // Packs the left anchor into x and the right anchor into y, so one Near call compares a
    // horizontal span.
    static Vec2 Horizontal(const engine::Ref<engine::RectTransform>& rt) {
        return {rt->anchorMin().x, rt->anchorMax().x};
    }
    // Sends a real tap at the button's centre rather than calling its handler, so whatever covers
    // the button gets the tap first.
    void TapOn(const engine::Ref<engine::Button>& button) { Tap(CentreOf(button->gameObject())); }
    std::string InfoBarText() const { return PopUpInfoBarManager::instance->messageText->text; }

    // Not owned: the pointer comes from the window's static instance and is set anew in each
    // SetUp.
    WelcomeBackWindow* window = nullptr;
    std::shared_ptr<ScriptedRewardedAds> ads;
};

::testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    // The expected anchors are rounded to five decimals, such as 0.11333 for 0.34 / 3, so the
    // tolerance of 0.0001 takes up the rounding.
    if (std::fabs(actual.x - expected.x) < 1e-4f && std::fabs(actual.y - expected.y) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.x << ".." << actual.y << " want " << expected.x << ".."
                                         << expected.y;
}

TEST_F(WelcomeBackWindowTest, EachLayoutShowsItsPanelAndCollectPanelsAtTheirPlaces) {
    const std::optional<Vec2> none;
    struct Case {
        Type type;
        bool full;
        std::optional<Vec2> simple, ad, gem;
    };
    // The panels share the width with equal gaps. One panel of 0.33 leaves 0.335 on each side; two
    // of 0.33 leave three gaps of 0.11333; three of 0.25 leave four gaps of 0.0625.
    const Vec2 one{0.335f, 0.665f};
    const Vec2 twoA{0.11333f, 0.44333f}, twoB{0.55667f, 0.88667f};
    const Vec2 threeA{0.0625f, 0.3125f}, threeB{0.375f, 0.625f}, threeC{0.6875f, 0.9375f};
    const Case cases[] = {
        {Type::FullScreenOneButton, true, one, none, none},
        {Type::FullScreenTwoButton, true, twoA, twoB, none},
        {Type::FullScreenThreeButton, true, threeA, threeB, threeC},
        {Type::HalfScreenOneButton, false, one, none, none},
        {Type::HalfScreenTwoButton, false, twoA, twoB, none},
        {Type::HalfScreenThreeButton, false, threeA, threeB, threeC},
        {Type::InitialNewUser, true, none, none, none},
        {Type::InitialNewWorld, true, none, none, none},
    };
    // The same window is reused for all layouts, so this also checks that nothing shown by one
    // layout stays behind in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        OpenWith(c.type);
        EXPECT_EQ(window->currentType.first, c.type);
        EXPECT_TRUE(window->IsOpen());
        EXPECT_EQ(Shown(window->fullScreenPanel), c.full);
        EXPECT_EQ(Shown(window->halfScreenPanel), !c.full);
        EXPECT_EQ(Shown(window->firstWelcomePanel), c.type == Type::InitialNewUser);
        EXPECT_EQ(Shown(window->newWorldPanel), c.type == Type::InitialNewWorld);
        EXPECT_EQ(Shown(window->timeBarPanel), !IsInitial(c.type));
        const struct {
            const engine::Ref<engine::RectTransform>& panel;
            std::optional<Vec2> at;
        } panels[] = {{window->simplePanel, c.simple}, {window->adPanel, c.ad}, {window->gemPanel, c.gem}};
        for (const auto& p : panels) {
            EXPECT_EQ(Shown(p.panel), p.at.has_value());
            if (p.at) {
                EXPECT_TRUE(Near(Horizontal(p.panel), *p.at));
                // Only the horizontal place differs between layouts; the panels stretch over their
                // parent's full height.
                EXPECT_EQ(p.panel->anchorMin().y, 0.0f);
                EXPECT_EQ(p.panel->anchorMax().y, 1.0f);
            }
        }
        // The rows span the shown panel; the loading overlay covers the lower earnings.
        const engine::RectTransform* panel =
            (c.full ? window->fullScreenPanel : window->halfScreenPanel)->GetComponent<engine::RectTransform>();
        const Vec2 across{panel->anchorMin().x, panel->anchorMax().x};
        // Here x is the lower and y the upper anchor of the earnings row, which sits at a
        // different height in each panel.
        const WelcomeBackWindow::RowAnchors earnings =
            c.full ? window->fullEarningsAnchors : window->halfEarningsAnchors;
        // The rows stay active in the initial layouts too, where only the time bar's panel is
        // hidden.
        for (const auto* row :
             {&window->idleTimeRow, &window->earningsRow, &window->timeBarRow, &window->loadingOverlayRow}) {
            EXPECT_TRUE(Near(Horizontal(*row), across));
            EXPECT_TRUE(Shown(*row));
        }
        EXPECT_TRUE(Near({window->earningsRow->anchorMin().y, window->earningsRow->anchorMax().y}, earnings));
        // The overlay starts 0.03 below the earnings row and ends 37% of the way up it. A row from
        // 0.4 to 0.6 would give 0.37 to 0.474.
        EXPECT_TRUE(Near({window->loadingOverlayRow->anchorMin().y, window->loadingOverlayRow->anchorMax().y},
                         {earnings.x - 0.03f, earnings.x + 0.37f * (earnings.y - earnings.x)}));
        window->Close();
        EXPECT_FALSE(window->IsOpen());
    }
}

// The ad shows twice and the gems four times the unrounded income: 1234.5 reads 1235, but its
// double reads 2469, not 2470. With no income the automation note wins over the boost note, and
// with income but no boost the note is hidden.
TEST_F(WelcomeBackWindowTest, TextsShowTheCoinsTheTimeAwayAndTheNoteThatApplies) {
    struct Case {
        double pending;
        bool discountedBoost; // the idle boost factor was 1.02
        int gems;
        const char *simple, *ad, *gem;
        const char* note; // null: hidden
    };
    const Case cases[] = {
        {0.0, false, 30, "0 ", "0 ", "0 ", "Note: Earnings are 0 if not automated."},
        {0.0, true, 30, "0 ", "0 ", "0 ", "Note: Earnings are 0 if not automated."},
        {1234.5, true, 30, "1235 ", "2469 ", "4938 ", "Note: All boosts are included."},
        {1234.5, false, 29, "1235 ", "2469 ", "4938 ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        GameData::SetGems(c.gems);
        // This is 18187 seconds; the seven odd seconds are dropped from the text.
        Pending(c.pending, 5 * 3600 + 3 * 60 + 7);
        IdleCashManager::IdleHadDiscountedBoost = c.discountedBoost && 1.02f > 1.01f;
        window->Open(false, {Type::FullScreenThreeButton, Bar::Bar});
        EXPECT_EQ(window->simpleCoinText->text, c.simple);
        EXPECT_EQ(window->adCoinText->text, c.ad);
        EXPECT_EQ(window->gemCoinText->text, c.gem);
        EXPECT_EQ(window->gemPriceText->text, "30");
        const engine::Color price = window->gemPriceText->color;
        // The price is white from exactly 30 gems on, so 29 is the nearest case that must look
        // different.
        EXPECT_EQ(price == engine::Color::white(), c.gems >= 30);
        // With 29 gems red must lead green by more than 0.3. With 30 the margin is -1, which
        // white, with its equal channels, meets.
        EXPECT_GT(price.r, price.g + (c.gems >= 30 ? -1.0f : 0.3f));
        // The whole time away, not the three counted hours.
        EXPECT_EQ(window->idleTimeText->text, "5h 3min");
        EXPECT_EQ(window->idleTimeDescriptionText->text,
                  "There was some serious business going on at Varovuze Dededav while you were away for:");
        EXPECT_EQ(Shown(window->notePanel), c.note != nullptr);
        if (c.note) {
            EXPECT_EQ(window->noteText->text, c.note);
        }
        window->Close();
    }
    // The first visit of world 2 names it.
    GameData::Data().Worlds.at(2).Unlocked = true;
    // The current world decides the name, the number and the island icon, so it is switched before
    // the window opens.
    GameData::SetCurrentWorldID(2);
    OpenWith(Type::InitialNewWorld, true);
    EXPECT_EQ(window->newWorldNameText->text, "Mining Beach");
    EXPECT_EQ(window->newWorldSubtitleText->text, "NEW WORLD #2");
    EXPECT_EQ(window->newWorldIcon->sprite->name(), "island_level_2");
}

TEST_F(WelcomeBackWindowTest, OnResumeTheCloseButtonsAppearAfterOneAndAHalfSecondsAndTheBarFills) {
    OpenWith(Type::HalfScreenTwoButton);
    EXPECT_FALSE(Shown(window->halfScreenCloseButton));
    EXPECT_TRUE(Shown(window->simpleLoadingIndicator));
    EXPECT_FALSE(Shown(window->loadingOverlay)); // the window is already showing
    EXPECT_EQ(window->timeFill->fill(), 0.0f);
    // Stops two steps short of 1.5 s, and the next two steps cross it. This pins the delay to
    // within a few frames without depending on how the steps add up.
    RunFor(1.5 - 2 * kDt);
    EXPECT_FALSE(Shown(window->halfScreenCloseButton));
    EXPECT_TRUE(Shown(window->simpleLoadingIndicator));
    Step(2);
    EXPECT_TRUE(Shown(window->halfScreenCloseButton));
    EXPECT_FALSE(Shown(window->simpleLoadingIndicator));
    // Two of the twelve hours, and the three free ones.
    EXPECT_EQ(window->timeFill->fill(), static_cast<float>(7200.0 / 43200.0));
    // The free part is 3 / 12 of the bar and is fixed, while the time away gives 7200 / 43200, a
    // sixth.
    EXPECT_EQ(window->freeTimeFill->fill(), 0.25f);

    // Closing grants once.
    const double coins = GameData::Coins();
    TapOn(window->halfScreenCloseButton);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(GameData::Coins(), coins + 1234.5);
    // The cleared flag marks the income as settled.
    EXPECT_FALSE(IdleCashManager::IdleCashInProgress);
}

TEST_F(WelcomeBackWindowTest, OnLoadTheCloseTheBarAndTheGreetingsHintWaitForTheEndOfLoading) {
    OpenWith(Type::FullScreenOneButton, true);
    // Twice the usual delay passes with nothing shown, so the countdown cannot have begun at
    // opening.
    RunFor(3.0);
    EXPECT_FALSE(Shown(window->fullScreenCloseButton));
    EXPECT_TRUE(Shown(window->loadingOverlay));
    EXPECT_EQ(window->timeFill->fill(), 0.0f);
    InitGame::OnLoadingDoneEvent.Raise();
    EXPECT_FALSE(Shown(window->loadingOverlay));
    // The 1.5 s are counted from the end of loading; the extra step carries the clock past the
    // limit.
    RunFor(1.5 + kDt);
    EXPECT_TRUE(Shown(window->fullScreenCloseButton));
    EXPECT_NEAR(window->timeFill->fill(), 7200.0 / 43200.0, 1e-6);
    window->Close();

    // A new player: the hint waits 4 s, then for the end of loading.
    const double coins = GameData::Coins();
    OpenWith(Type::InitialNewUser, true);
    EXPECT_FALSE(window->firstWelcomeCloseButton->interactable);
    // Five seconds are more than the hint's own four, so only the unfinished loading holds it
    // back.
    RunFor(5.0);
    EXPECT_FALSE(Shown(window->firstWelcomeTapToClose));
    InitGame::OnLoadingDoneEvent.Raise();
    // The hint's four seconds are already over, so it comes one step after loading ends. Closing
    // still has to wait its own 1.5 s.
    Step();
    EXPECT_TRUE(Shown(window->firstWelcomeTapToClose));
    EXPECT_FALSE(window->firstWelcomeCloseButton->interactable);
    // The button is still hidden, and neither it nor the greeting behind it may react to a tap at
    // this spot.
    TapOn(window->fullScreenCloseButton); // not yet
    EXPECT_TRUE(window->IsOpen());
    RunFor(1.5);
    EXPECT_TRUE(Shown(window->fullScreenCloseButton));
    EXPECT_TRUE(window->firstWelcomeCloseButton->interactable);
    // Its close button and a tap anywhere end the greeting without a grant.
    TapOn(window->fullScreenCloseButton);
    EXPECT_FALSE(window->IsOpen());
    // OpenWith left 1234.5 coins pending; the greeting drops them and clears the flag instead of
    // paying.
    EXPECT_EQ(GameData::Coins(), coins);
    EXPECT_FALSE(IdleCashManager::IdleCashInProgress);
}

TEST_F(WelcomeBackWindowTest, TheAdDoublesOnceAndClosesOneSecondLater) {
    OpenWith(Type::HalfScreenTwoButton, false, 1000.0);
    // Just past the 1.5 s delay, so the window has finished appearing.
    RunFor(1.6);
    // No ad yet: the cover over the ad button only says so.
    EXPECT_TRUE(Shown(window->adNotLoadedButton));
    TapOn(window->adButton);
    EXPECT_EQ(InfoBarText(), "Video is not available yet");
    // The empty placement shows that the tap on the cover did not start an ad.
    EXPECT_EQ(AppLovinManager::instance->CurrentPlacement, "");

    ads->RaiseLoaded();
    EXPECT_FALSE(Shown(window->adNotLoadedButton));
    TapOn(window->adButton);
    EXPECT_EQ(AppLovinManager::instance->CurrentPlacement, "WelcomeBack");
    // The scripted service logs its calls as text, so this checks the ad unit and the placement
    // together, and that there was one show.
    EXPECT_EQ(ads->Count("Show " + AppLovinManager::instance->RewardedAdUnitID + " WelcomeBack"), 1);
    const double coins = GameData::Coins();
    ads->RaiseReward();
    // After the reward the choice is made: the simple panel goes, and the ad panel moves to the
    // middle place of a single panel, without its button.
    EXPECT_FALSE(Shown(window->simplePanel));
    EXPECT_FALSE(Shown(window->adButton));
    EXPECT_TRUE(Shown(window->adPanel));
    EXPECT_TRUE(Near(Horizontal(window->adPanel), {0.335f, 0.665f}));
    RunFor(1.0 - kDt);
    EXPECT_TRUE(window->IsOpen());
    // The reward only changes what will be paid. The coins arrive when the window closes, a second
    // later.
    EXPECT_EQ(GameData::Coins(), coins);
    Step(2);
    EXPECT_FALSE(window->IsOpen());
    // 1000 pending coins, doubled.
    EXPECT_EQ(GameData::Coins(), coins + 2000.0);
    // A reward delivered late grants nothing more.
    ads->RaiseReward();
    // Calls the wrapper's handler directly as well, so a repeat is harmless by either route, even
    // with the window closed.
    AppLovinManager::instance->HandleReward();
    RunFor(2.0);
    EXPECT_EQ(GameData::Coins(), coins + 2000.0);
}

TEST_F(WelcomeBackWindowTest, TwentyNineGemsOnlyTellThirtyQuadruple) {
    // One gem below the price of 30, the closest miss.
    GameData::SetGems(29);
    OpenWith(Type::FullScreenThreeButton, false, 1000.0);
    RunFor(1.6);
    TapOn(window->gemButton);
    EXPECT_EQ(InfoBarText(), "Not enough Gems");
    EXPECT_EQ(GameData::Gems(), 29);
    EXPECT_FALSE(IdleCashManager::IdleHasBeenGemed);
    // Longer than the one second after which a paid choice closes the window, so a refused tap has
    // not started that countdown.
    RunFor(2.0);
    EXPECT_TRUE(window->IsOpen());
    window->Close();

    GameData::SetGems(30);
    OpenWith(Type::FullScreenThreeButton, false, 1000.0);
    // The second opening comes first and the coins are read after it, so the income of the first
    // one is out of the sum.
    const double coins = GameData::Coins();
    // Tapped without waiting: the gem button works from the moment the window opens, unlike the
    // close buttons.
    TapOn(window->gemButton);
    // The gems are taken at the tap, but the coins, 4 x 1000, are paid only at the close.
    EXPECT_EQ(GameData::Gems(), 0);
    EXPECT_TRUE(Shown(window->gemPanel));
    EXPECT_FALSE(Shown(window->adPanel));
    EXPECT_TRUE(Near(Horizontal(window->gemPanel), {0.335f, 0.665f}));
    RunFor(1.0 + kDt);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(GameData::Coins(), coins + 4000.0);
}

// Goes through 3 worlds, 6 layouts and 4 amounts, 72 openings in all. The worlds vary the names,
// and the amounts run from zero to the very large to vary the length of the numbers.
TEST_F(WelcomeBackWindowTest, EveryShownTextFitsItsRow) {
    for (auto& [id, world] : GameData::Data().Worlds) world.Unlocked = true;
    for (int world : {1, 2, 3})
        for (Type type : {Type::FullScreenThreeButton, Type::HalfScreenThreeButton, Type::HalfScreenTwoButton,
                          Type::HalfScreenOneButton, Type::InitialNewUser, Type::InitialNewWorld})
            for (double coins : {0.0, 1234.5, 987.65e6, 999.99e15}) {
                SCOPED_TRACE(std::to_string(world) + " " + std::to_string(static_cast<int>(type)) + " " +
                             std::to_string(coins));
                GameData::SetCurrentWorldID(world);
                OpenWith(type, false, coins);
                // Long enough for the close buttons at 1.5 s and the greeting's hint at 4 s, so
                // late texts are measured too.
                RunFor(5.0);
                const auto texts = window->gameObject()->GetComponentsInChildren<engine::Text>();
                // Without a minimum, a window that yields no texts would pass the loop below
                // unchecked.
                EXPECT_GE(texts.size(), 5u);
                for (engine::Text* text : texts) {
                    engine::RectTransform* rt = text->rectTransform();
                    const auto& layout = text->Layout();
                    // Half a unit of slack keeps rounding in the text measurement from failing a
                    // text that fits.
                    EXPECT_LE(layout->width, rt->rect().width + 0.5f)
                        << text->gameObject()->transform()->GetPath() << " " << text->text;
                    EXPECT_LE(layout->height, rt->rect().height + 0.5f)
                        << text->gameObject()->transform()->GetPath() << " " << text->text;
                }
                window->Close();
            }
}

// The game's picture: 1080 x 1920 pixels.
class WelcomeBackPictureTest : public WelcomeBackWindowTest {
public:
    // Runs once before the suite's first fixture, so the choice of drivers is made before any
    // renderer exists.
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }

protected:
    void SetUp() override {
        WelcomeBackWindowTest::SetUp();
        backend = engine::sdl::SdlRenderBackend::Offscreen(1080, 1920);
        ASSERT_NE(backend, nullptr);
        auto* cam = Create("Camera")->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -20});
        cam->backgroundColor = engine::Color::FromBytes(24, 64, 104);
    }
    // Takes things down in the reverse order of SetUp: the renderer goes while the game objects it
    // draws still exist.
    void TearDown() override {
        backend.reset();
        WelcomeBackWindowTest::TearDown();
    }
    // Pixels in an element's box that pass the test.
    template <class F>
    int Count(engine::GameObject* element, F pass) const {
        // The box is cut to whole pixels, the far edges excluded: x 10.6 with width 5 covers
        // columns 10 to 14. The bounds are dereferenced unchecked, so the element must have some.
        const auto box = engine::TapTargets::Bounds(element);
        int n = 0;
        for (int y = static_cast<int>(box->y); y < static_cast<int>(box->y + box->height); ++y)
            for (int x = static_cast<int>(box->x); x < static_cast<int>(box->x + box->width); ++x)
                n += pass(backend->PixelAt(x, y));
        return n;
    }
    // Touching edges count as inside.
    static bool Inside(engine::GameObject* inner, engine::GameObject* outer) {
        const auto a = engine::TapTargets::Bounds(inner), b = engine::TapTargets::Bounds(outer);
        return a->x >= b->x && a->y >= b->y && a->x + a->width <= b->x + b->width &&
               a->y + a->height <= b->y + b->height;
    }
    // Low blue is what tells gold from white: (255, 200, 60) passes, (255, 255, 255) does not.
    static bool Gold(engine::Rgba8 c) { return c.r > 200 && c.g > 160 && c.b < 140; }

    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
};

TEST_F(WelcomeBackPictureTest, TheGreetingShowsItsCardItsCloseButtonAndItsHint) {
    OpenWith(Type::InitialNewUser);
    // Past the four seconds the hint waits.
    RunFor(4.5);
    // Pixels are read from the last drawn picture, so the drawing comes after the waiting and
    // before any count.
    backend->Draw(engine());

    // The red cross in the corner, the pale card with its dark title, the white hint.
    EXPECT_GT(Count(window->fullScreenCloseButton->gameObject(),
                    [](engine::Rgba8 c) { return c.r > c.g + 30 && c.r > c.b + 30; }),
              4000);
    // Card and Title are found by object name; renaming them in the prefab breaks this test.
    engine::GameObject* card = window->firstWelcomePanel->transform()->Find("Card")->gameObject();
    EXPECT_GT(Count(card, [](engine::Rgba8 c) { return c.r > 200 && c.g > 180 && c.b > 170; }), 600000);
    // Tests red alone. The camera's background, with red 24, would pass as well, so the count
    // means the title only because the pale card lies behind it.
    EXPECT_GT(Count(card->transform()->Find("Title")->gameObject(), [](engine::Rgba8 c) { return c.r < 100; }), 6000);
    EXPECT_GT(Count(window->firstWelcomeTapToClose, [](engine::Rgba8 c) { return c.r > 230 && c.b > 230; }), 3000);
}

TEST_F(WelcomeBackPictureTest, TheCoinTextsStandInsideTheirCollectPanels) {
    // At 1234.5 the two panels show 1235 and 2469, so both texts have four digits and share one
    // pixel minimum.
    OpenWith(Type::FullScreenTwoButton, false, 1234.5);
    RunFor(2.0);
    backend->Draw(engine());
    for (const auto* panel : {&window->simplePanel, &window->adPanel}) {
        engine::GameObject* coins = (*panel)->transform()->Find("CoinText")->gameObject();
        EXPECT_TRUE(Inside(coins, (*panel)->gameObject()));
        // The counts are lower limits, well above a few stray pixels, so they ask for drawn text
        // without fixing its exact shape.
        EXPECT_GT(Count(coins, Gold), 1600);
    }
    // The gold of the idle time above them.
    EXPECT_GT(Count(window->idleTimeText->gameObject(), Gold), 4000);
}

} // namespace
} // namespace vellora
