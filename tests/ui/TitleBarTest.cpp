/*
 * Checks the title bar from two sides. In a booted game, real economy calls change the balances
 * and the tests compare the texts on the bar with the balances behind them. In the lighter HUD
 * fixture, the tests set boosts, stars and windows directly and look at colours, visibility,
 * layout and animation. Figures count up over time while windows act on the bar at once, so some
 * checks wait out a count or an animation and others must hold with no frame in between. Game
 * data, the boost list and the window singletons are shared, so later steps of a test build on
 * what earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleWindow.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "content/UiParts.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "production/boosts/BoostManager.h"
#include "production/boosts/BoostModel.h"
#include "production/export/ExportHandler.h"
#include "production/world/WorldObjects.h"
#include "shop/DoubleAdWindow.h"
#include "shop/ShopWindow.h"
#include "stations/management/ManagementWindow.h"
#include "support/BootedGameTest.h"
#include "support/HudTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"
#include "ui/FooterUI.h"
#include "ui/SettingsWindow.h"

namespace vellora {
namespace {

using Type = WelcomeBackWindow::WindowType;
using engine::Vec2;
using engine::Vec3;

std::string TextOf(const engine::Ref<RisingNumbers>& display) { return display->GetComponent<engine::Text>()->text; }
engine::Color ColorOf(const engine::Ref<RisingNumbers>& display) {
    return display->GetComponent<engine::Text>()->color;
}
// A figure as a display that shows zero writes it.
std::string Shown(double amount, const std::string& suffix = "") {
    // Below 1 the result is a bare "0"; from 1 on the formatter writes the number, with a blank
    // after small ones, which is why gem texts further down read "18 " and "7 ". The suffix
    // follows in both cases, so no income reads "0/s".
    return (amount < 1.0 ? "0" : NumberFormat::Default(amount, false)) + suffix;
}

// A whole game, its title bar counting what the economy does.
class TitleBarGameTest : public test::BootedGameTest {
protected:
    // Reads the balances at the moment of the call and compares exact texts, so a display still on
    // its way to a new value fails. Callers let one full count pass first.
    static void ExpectFigures() {
        const TitleBarUI& bar = *TitleBarUI::instance;
        EXPECT_EQ(TextOf(bar.goldDisplay), Shown(GameData::Coins()));
        EXPECT_EQ(TextOf(bar.idleDisplay), Shown(IdleCashManager::IdleCashPerSecond(), "/s"));
        EXPECT_EQ(TextOf(bar.starDisplay), Shown(GameData::TotalStars()));
        EXPECT_EQ(TextOf(bar.tokenDisplay), Shown(GameData::Tokens()));
        EXPECT_EQ(TextOf(bar.gemDisplay), Shown(GameData::Gems()));
    }
};

TEST_F(TitleBarGameTest, EveryFigureFollowsItsSourceWithinOneCountAndAWorldSwitchShowsTheNewCoinsAtOnce) {
    ASSERT_TRUE(BootToWorld());
    ASSERT_TRUE(TitleBarUI::instance);
    // The time a display takes from its old figure to its new one: the number of steps times the
    // length of a step. Waiting this long after a change is enough for the exact comparison.
    const double count = RisingNumbers::kSteps * RisingNumbers::kStepTime;
    RunFor(count);
    ExpectFigures();

    // An export trip started as a tap on the ship starts it pays when the ship has sailed.
    ExportHandler* exporter = WorldObjects::instance->GetExportHandler();
    ASSERT_TRUE(exporter);
    // Both export totals are raised, but the trip is expected to pay the multiplied one: the coins
    // end at before + 250, not before + 254.
    GameData::Export().StationCoins += 4;
    GameData::Export().StationMultCoins += 250;
    const double before = GameData::Coins();
    exporter->TriggerManually();
    // Stops in the first frame in which the balance has risen. The display has had no time to
    // finish its count, which the inequality on the next line depends on.
    ASSERT_TRUE(StepUntil([&] { return GameData::Coins() > before; }));
    EXPECT_NE(TextOf(TitleBarUI::instance->goldDisplay), Shown(GameData::Coins())); // still counting
    RunFor(count);
    ExpectFigures();
    EXPECT_EQ(TextOf(TitleBarUI::instance->goldDisplay), NumberFormat::Default(before + 250.0));

    // The order matters: gems and tokens are added before they are spent, and the 250 coins just
    // paid cover the 120 spent first.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"spend coins", [] { CurrencyManager::ReduceCoins(120.0); }},
        {"add gems", [] { CurrencyManager::AddGems(30); }},
        {"spend gems", [] { CurrencyManager::ReduceGems(12); }},
        {"add tokens", [] { CurrencyManager::AddTokens(9); }},
        {"spend tokens", [] { CurrencyManager::ReduceTokens(4); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        RunFor(count);
        ExpectFigures();
    }
    // 30 gems added and 12 spent leave 18. The literal also pins the trailing blank, which a
    // comparison made through the formatter alone would not reveal.
    EXPECT_EQ(TextOf(TitleBarUI::instance->gemDisplay), "18 ");

    // World 2 gets its own balance before the switch, so the expected text can only come from the
    // new world's data and not from the coins earned above.
    GameData::World(2)->Coins = 4321.0;
    std::string shownAtSwitch;
    // The text is captured inside the switch event itself. A bar that counted towards 4321 as it
    // does for ordinary changes would still show an in-between figure here.
    InitGame::OnWorldIDSwitchedEvent.Add(Create("Probe"),
                                         [&] { shownAtSwitch = TextOf(TitleBarUI::instance->goldDisplay); });
    InitGame::instance->SwitchWorld(2);
    ASSERT_TRUE(StepUntil([] { return !InitGame::instance->switchingWorld(); }));
    EXPECT_EQ(shownAtSwitch, NumberFormat::Default(4321.0));
}

class TitleBarTest : public test::HudTest {
protected:
    // Replaces the whole boost list, so nothing carries over from the previous case. Because the
    // list is written directly, the activation event is raised by hand to make the bar read the
    // new total.
    static void SetCoinBoosts(std::initializer_list<float> factors) {
        GameData::Boosts().clear();
        for (float factor : factors) {
            BoostModel boost("TestCoinBoost", GameData::CurrentWorldID(), 0.0f);
            boost.Target = BoostCatalog::Target::Coins;
            boost.Factor = factor;
            GameData::Boosts().push_back(boost);
        }
        BoostManager::OnTemporaryBoostActivatedEvent.Raise();
    }
    // Reads x alone, which is enough where the panel is scaled evenly.
    static double Scale(const engine::Ref<engine::GameObject>& go) { return go->transform()->localScale().x; }
};

TEST_F(TitleBarTest, IncomeAndBoostTurnGreenOnlyAboveTheLimit) {
    const engine::Color white = engine::Color::white();
    // The factors add up as the boosts do: 1 + 0.0001 stays at the limit.
    const struct {
        std::initializer_list<float> factors;
        bool green;
    } cases[] = {{{}, false}, {{1.0f, 0.0001f}, false}, {{1.0f, 0.00011f}, true}, {{2.0f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(BoostManager::TotalCoinBoost());
        SetCoinBoosts(c.factors);
        const engine::Color expected = c.green ? TitleBarUI::kBoostedColor : white;
        EXPECT_EQ(ColorOf(bar().idleDisplay), expected);
        EXPECT_EQ(ColorOf(bar().boostDisplay), expected);
        // The refresh without animation has to arrive at the same colour as the event did, rather
        // than reset the text to white.
        bar().UpdateUIStatic();
        EXPECT_EQ(ColorOf(bar().idleDisplay), expected);
    }
    // The last case left a single factor of 2 in the list, so the boost display must read x2
    // without decimals.
    EXPECT_EQ(TextOf(bar().boostDisplay), "x" + NumberFormat::NoDecimals(2.0));
}

// The widest coin figures (two and three letter scales) stay inside their
// pill instead of running under the stars beside it.
TEST_F(TitleBarTest, TheWidestCoinFiguresFitTheirPill) {
    engine::Text* label = bar().goldDisplay->GetComponent<engine::Text>();
    const float width = engine::RectTransform::For(label->gameObject())->rect().width;
    // The text goes straight into the label, past the counting display. No frame runs between
    // writing and measuring, so no count can overwrite it.
    for (double amount : {999.99e12, 999.99e84, 999.99e156}) {
        label->text = NumberFormat::Default(amount, false);
        EXPECT_LE(label->preferredWidth(), width) << label->text;
    }
}

TEST_F(TitleBarTest, TheBattleHidesTheWholeBarAndAnyClosingWindowShowsItAgain) {
    engine::GameObject* titleBar = bar().gameObject();
    BattleWindow::instance->Open();
    EXPECT_FALSE(titleBar->activeSelf());
    // Opening a second window over the battle must not bring the bar back; closing that window
    // does, even though the battle is still open.
    SettingsWindow::instance->Open();
    EXPECT_FALSE(titleBar->activeSelf());
    // Hidden, it still counts: the figure is there when it shows again.
    CurrencyManager::AddGems(7);
    SettingsWindow::instance->Close();
    EXPECT_TRUE(titleBar->activeSelf());
    EXPECT_TRUE(BattleWindow::instance->IsOpen());
    // No frame has run since the gems were added, so the hidden display must already hold the
    // final figure instead of counting up to it once visible.
    EXPECT_EQ(TextOf(bar().gemDisplay), "7 ");
}

TEST_F(TitleBarTest, TheManagementButtonHidesUnderFullScreenAndFirstGreetings) {
    WelcomeBackWindow* greeting = WelcomeBackWindow::instance.get();
    const struct {
        Type type;
        bool shown;
    } cases[] = {{Type::HalfScreenOneButton, true},   {Type::HalfScreenTwoButton, true},
                 {Type::HalfScreenThreeButton, true}, {Type::FullScreenOneButton, false},
                 {Type::FullScreenTwoButton, false},  {Type::FullScreenThreeButton, false},
                 {Type::InitialNewUser, false},       {Type::InitialNewWorld, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // One greeting window serves all the rows, so each pass closes it again before the next
        // type is opened.
        greeting->Open(false, {c.type, WelcomeBackWindow::TimeBarType::None});
        EXPECT_EQ(bar().management->activeSelf(), c.shown);
        // Another window's event keeps the rule while the greeting stays open.
        SettingsWindow::instance->Open();
        SettingsWindow::instance->Close();
        // The event that just fired came from the settings window. The rule must therefore look at
        // whether the greeting is open and of which type, not at the window that raised the event.
        EXPECT_EQ(bar().management->activeSelf(), c.shown);
        greeting->BaseClose();
        EXPECT_TRUE(bar().management->activeSelf());
    }
}

// A box opening or a grant lies under the bar: its buttons would open a
// window on top of it, so they go while it is open.
TEST_F(TitleBarTest, TheButtonsGoWhileABoxOrAGrantIsOpen) {
    ASSERT_TRUE(FooterUI::instance);
    for (WindowBase* window : std::vector<WindowBase*>{BoxWindow::instance, GrantAnimationWindow::instance}) {
        // The qualified call skips the window's own Open and runs the base version, so the window
        // counts as open without needing a box or a grant to show.
        window->WindowBase::Open(); // shown, whatever it then shows
        ASSERT_TRUE(window->IsOpen());
        EXPECT_FALSE(bar().management->activeSelf());
        EXPECT_FALSE(bar().settings->activeSelf());
        window->Close();
        // Closing may take a while, so a second passes and IsOpen is confirmed false before the
        // buttons are expected back.
        RunFor(1.0);
        ASSERT_FALSE(window->IsOpen());
        EXPECT_TRUE(bar().management->activeSelf());
        EXPECT_TRUE(bar().settings->activeSelf());
    }
    // A settings button switched off stays off after such a window.
    bar().AddonSetActive(false, TitleBarUI::Addon::Settings);
    BoxWindow::instance->WindowBase::Open();
    BoxWindow::instance->Close();
    RunFor(1.0);
    EXPECT_FALSE(bar().settings->activeSelf());
}

TEST_F(TitleBarTest, BelowTwoStarsTheLockAsksForTwoStarsAndAtTwoTheButtonOpensTheOverview) {
    GameData::SetProgressStars(1);
    // Setting the stars does not refresh the bar by itself, so the lock needs this call to appear.
    bar().UpdateUI();
    engine::GameObject* lock = bar().managementLockedOverlay.get();
    EXPECT_TRUE(lock->activeInHierarchy());
    Tap(test::EngineTest::CentreOf(lock));
    PopUpInfoBarManager* info = PopUpInfoBarManager::instance.get();
    EXPECT_TRUE(info->starContent->activeSelf());
    EXPECT_EQ(info->starAmountText->text, "2");
    EXPECT_FALSE(ManagementWindow::instance->IsOpen());

    GameData::SetProgressStars(2);
    EXPECT_TRUE(lock->activeSelf()); // until the next refresh
    // The gem matters only as a trigger: a currency change refreshes the bar, and that refresh
    // sees two stars and removes the lock.
    CurrencyManager::AddGems(1);
    EXPECT_FALSE(lock->activeSelf());
    Tap(test::EngineTest::CentreOf(bar().management.get()));
    EXPECT_TRUE(ManagementWindow::instance->IsOpen());

    // The settings button opens its window; the overview closes it when opening.
    ManagementWindow::instance->Close();
    Tap(test::EngineTest::CentreOf(bar().settings.get()));
    EXPECT_TRUE(SettingsWindow::instance->IsOpen());
    bar().ManagementOnClick();
    EXPECT_FALSE(SettingsWindow::instance->IsOpen());
    EXPECT_TRUE(ManagementWindow::instance->IsOpen());

    // Without their windows the buttons do nothing.
    engine::Object::Destroy(SettingsWindow::instance->gameObject());
    // The Step lets the destruction complete, so both click handlers then run with no window
    // instance to open or close.
    engine::Object::Destroy(ManagementWindow::instance->gameObject());
    Step();
    bar().SettingsOnClick();
    bar().ManagementOnClick();
    EXPECT_FALSE(SettingsWindow::instance);

    bar().AddonSetActive(false, TitleBarUI::Addon::Settings);
    EXPECT_FALSE(bar().settings->activeSelf());
    bar().AddonSetActive(true, TitleBarUI::Addon::Settings);
    // Switching one button must leave the other alone: settings, just turned back on, stays
    // visible while management goes.
    bar().AddonSetActive(false, TitleBarUI::Addon::Management);
    EXPECT_TRUE(bar().settings->activeSelf());
    EXPECT_FALSE(bar().management->activeSelf());
}

TEST_F(TitleBarTest, TheBoostPanelShowsOnceTheFreeDoubleIsUsedUnlessTheDoubleIncomeWindowIsOpen) {
    // A reference into the saved statistics, so assigning to it below changes the record that the
    // bar reads.
    auto& used = data().Statistics.UsedFreeDouble;
    engine::GameObject* panel = bar().boostPanel.get();
    bar().UpdateUI();
    EXPECT_FALSE(panel->activeSelf());
    used = true;
    DoubleAdWindow::instance->Open();
    bar().UpdateUI();
    EXPECT_FALSE(panel->activeSelf()); // the window's own animation owns it
    DoubleAdWindow::instance->Close();
    bar().UpdateUI();
    EXPECT_TRUE(panel->activeSelf());
    // Without animation the record decides, whatever is open.
    used = false;
    // The same open window that held the panel back in the animated refresh has no say here; with
    // the record false, the panel is hidden.
    DoubleAdWindow::instance->Open();
    bar().UpdateUIStatic();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TitleBarTest, FullScreenWindowsKeepTheirTitleAndCrossBelowTheBarWhichStaysInReach) {
    ShopWindow::instance->Open();
    engine::Vec3 barCorners[4];
    engine::RectTransform::For(bar().gameObject())->GetWorldCorners(barCorners);
    // Corner 0 is the lower left and corner 1 the upper left, so the bar's bottom edge is compared
    // with the top edge of the title and the cross.
    const float barBottom = barCorners[0].y;
    // The bar covers the top TitleBarHeight share of a canvas 1920 units high, which puts its
    // lower edge at 1920 times the remaining share.
    EXPECT_NEAR(barBottom, 1920.0f * (1.0f - HudPrefabs::TitleBarHeight), 0.5f);
    for (const char* part : {"Frame/Title", "Frame/CloseButton"}) {
        SCOPED_TRACE(part);
        engine::Transform* t = ShopWindow::instance->transform()->Find(part);
        ASSERT_TRUE(t);
        engine::Vec3 c[4];
        engine::RectTransform::For(t->gameObject())->GetWorldCorners(c);
        EXPECT_LE(c[1].y, barBottom);
    }
    // The bar's buttons still take taps over the window.
    Tap(test::EngineTest::CentreOf(bar().settings.get()));
    EXPECT_TRUE(SettingsWindow::instance->IsOpen());
}

class TitleBarScreenTest : public test::HudTest {
public:
    // gtest constructs the fixture before calling SetUp, so the taller screen is already in place
    // when SetUp runs.
    TitleBarScreenTest() { screenHeight = 2000; }
};

TEST_F(TitleBarScreenTest, NotchedAndCurvedScreensMoveTheContentDownAndStretchTheBackgroundUp) {
    // A shift d gives the content the anchors -d and 1 - d, keeping its height. A curved screen
    // moves half as far as a notched one: with a delta of 0.1 in the editor, 0.05 against 0.1. The
    // order of rows counts, as the last type changes nothing and must keep the 0.05 shift and the
    // background of the curved row before it.
    const struct {
        DisplayType type;
        float delta;
        bool editor;
        Vec2 content, background; // lower and upper anchors
    } cases[] = {
        {DisplayType::notch, 0.0f, false, {-0.05f, 0.95f}, {0, 3}},
        {DisplayType::curved, 0.0f, false, {-0.025f, 0.975f}, {0, 2}},
        {DisplayType::basic, 0.0f, false, {0, 1}, {0, 1}},
        {DisplayType::notch, 0.1f, true, {-0.1f, 0.9f}, {0, 3}},
        {DisplayType::curved, 0.1f, true, {-0.05f, 0.95f}, {0, 2}},
        {DisplayType::none, 0.0f, false, {-0.05f, 0.95f}, {0, 2}}, // unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Anchors are set outright, not added to the previous ones: the basic row follows a
        // shifted one and still has to land on exactly 0 and 1.
        bar().SetDisplayType(c.type, c.delta, c.editor);
        EXPECT_FLOAT_EQ(bar().contentContainer->anchorMin().y, c.content.x);
        EXPECT_FLOAT_EQ(bar().contentContainer->anchorMax().y, c.content.y);
        EXPECT_FLOAT_EQ(bar().barBackground->anchorMin().y, c.background.x);
        EXPECT_FLOAT_EQ(bar().barBackground->anchorMax().y, c.background.y);
        EXPECT_EQ(bar().contentContainer->anchorMin().x, 0.0f);
        EXPECT_EQ(bar().contentContainer->anchorMax().x, 1.0f);
    }
}

TEST_F(TitleBarTest, APopSwellsThePanelToTwiceItsSizeAndSettlesExactly) {
    // With the free double unused the bar keeps this panel hidden, so the test shows it by hand.
    bar().boostPanel->SetActive(true);
    bar().PopDoubleBoostIcon();
    const double t0 = engine::Time::time();
    std::vector<std::pair<double, double>> samples;
    while (engine::Time::time() - t0 < 1.0) {
        Step();
        samples.emplace_back(engine::Time::time() - t0, Scale(bar().boostPanel));
    }
    // Expected course: size 1 until 0.2 s, up to 2 at about 0.35 s, back through 1.5 at 0.6 s, and
    // 1 again from 0.8 s with two frames of slack.
    double peakAt = 0.0, peak = 0.0;
    for (const auto& [t, s] : samples) {
        if (t < 0.2) {
            EXPECT_EQ(s, 1.0) << t;
        }
        // The strict comparison keeps the first frame that reaches the peak, so a hold at full
        // size does not move peakAt later.
        if (s > peak) peak = s, peakAt = t;
        // Half a frame either side of 0.6 s picks out the sample nearest to the middle of the way
        // back.
        if (std::abs(t - 0.6) < 0.5 * kDt) {
            EXPECT_NEAR(s, 1.5, 0.12) << t; // the waits end on whole frames
        }
        if (t >= 0.8 + 2 * kDt) {
            EXPECT_EQ(s, 1.0) << t;
        }
    }
    // Compared exactly: the swell must neither overshoot 2 nor miss it because a frame falls past
    // its end.
    EXPECT_EQ(peak, 2.0);
    EXPECT_NEAR(peakAt, 0.35, 2 * kDt);
}

TEST_F(TitleBarTest, TheIntroGrowsOutOfItsStartFliesHomeAndPaysOnceEvenWhenCutShort) {
    engine::Transform* hud = bar().transform()->parent();
    engine::GameObject* start = UiParts::Area(hud, "RewardPanel", {0.3f, 0.4f}, {0.7f, 0.5f})->gameObject();
    engine::GameObject* panel = bar().boostPanel.get();
    engine::RectTransform::For(panel)->Resolve();
    // Home has to be read before the intro starts, since the intro moves the panel at once onto
    // the centre of its start object.
    const Vec3 home = panel->transform()->position();
    int paid = 0;
    double paidAt = 0.0;
    double t0 = engine::Time::time();
    bar().StartDoubleBoostIntroAnimation(start, [&] {
        ++paid;
        paidAt = engine::Time::time() - t0;
    });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->position().xy(), engine::ScreenSpace::CentreOf(start).xy());
    EXPECT_EQ(Scale(bar().boostPanel), 0.0);
    EXPECT_EQ(TextOf(bar().boostDisplay), "x" + NumberFormat::NoDecimals(1.0));
    // By now the start object has shrunk away and the panel has grown from 0 to five times its
    // size, ready to fly home.
    RunFor(0.15 + 2 * kDt);
    EXPECT_EQ(start->transform()->localScale().x, 0.0f);
    EXPECT_EQ(Scale(bar().boostPanel), 5.0);
    ASSERT_TRUE(StepUntil([&] { return paid > 0; }));
    // When the reward is paid the panel must already be home, at size 1 and showing x2; the lines
    // below check this without another frame.
    EXPECT_NEAR(paidAt, 1.4, 4 * kDt);
    EXPECT_EQ(panel->transform()->position(), home);
    EXPECT_EQ(Scale(bar().boostPanel), 1.0);
    EXPECT_EQ(TextOf(bar().boostDisplay), "x" + NumberFormat::NoDecimals(2.0));
    // Runs on well past the payment so that a second callback would show up in the count.
    RunFor(1.0);
    EXPECT_EQ(paid, 1);

    // Hidden by a battle half-way: paid at once, the panel at home, and never again.
    start->transform()->SetLocalScale(Vec3::one());
    paid = 0;
    bar().StartDoubleBoostIntroAnimation(start, [&] { ++paid; });
    // Half a second lies between the growth, over at 0.15 s, and the payment at about 1.4 s, so
    // the battle cuts the intro while the panel is under way.
    RunFor(0.5);
    EXPECT_EQ(paid, 0);
    BattleWindow::instance->Open();
    // Payment and the reset of the panel happen within the Open call, as no frame runs before
    // these checks.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(panel->transform()->position(), home);
    EXPECT_EQ(Scale(bar().boostPanel), 1.0);
    BattleWindow::instance->Close();
    // Longer than a whole intro, so one that resumed when the bar came back would have paid a
    // second time by now.
    RunFor(2.0);
    EXPECT_EQ(paid, 1);

    // Without a start object the panel pops where it stands.
    paid = 0;
    bar().StartDoubleBoostIntroAnimation(nullptr, [&] { ++paid; });
    RunFor(0.9);
    // With nowhere to fly from, the panel must not have been left anywhere but home.
    EXPECT_EQ(panel->transform()->position(), home);
    ASSERT_TRUE(StepUntil([&] { return paid > 0; }, 64));
    // Destroyed during an intro: still paid once.
    paid = 0;
    bar().StartDoubleBoostIntroAnimation(start, [&] { ++paid; });
    RunFor(0.2);
    engine::Object::Destroy(bar().gameObject());
    // Destroying the bar has to settle the open reward as hiding it does; otherwise the callback
    // would be lost with the object.
    Step(2);
    EXPECT_FALSE(TitleBarUI::instance);
    EXPECT_EQ(paid, 1);
}

} // namespace
} // namespace vellora
