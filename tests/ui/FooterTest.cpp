#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "battle/BattleUI.h"
#include "battle/BattleWindow.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/ChampionModel.h"
#include "champions/CollectiblesWindow.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/AudioManager.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/scene/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "presentation/camera/ViewManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "progression/quests/StarUpWindow.h"
#include "shop/DoubleAdWindow.h"
#include "shop/ShopWindow.h"
#include "support/HudTest.h"
#include "ui/FooterButtonMain.h"
#include "ui/FooterButtonSimple.h"
#include "ui/FooterUI.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/SettingsWindow.h"
#include "ui/WorldSwitchWindow.h"

namespace vellora {
namespace {

using Type = FooterUI::ButtonType;
using Locked = FooterButtonSimple::LockedState;
using ViewMode = ViewManager::ViewMode;

std::vector<std::string> Triggers(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->triggerLog : std::vector<std::string>{};
}
bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The HUD over a world just built: the footer reset, main selected, with a
// camera controller, the battle view and the sounds.
class FooterTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        AudioManager::Init();
        Create("ViewManager")->AddComponent<ViewManager>();
        Create("BattleUI")->AddComponent<BattleUI>();
        InitGameObjectManager::OnGameObjectsInitializedEvent.Raise();
        ProgressLockCatalog::OnProgressEvent.Add(Create("Probe"), [this] { ++progressEvents; });
        Step();
    }

    static FooterUI& footer() { return *FooterUI::instance; }
    static FooterButtonSimple& button(Type type) { return *footer().ButtonOf(type); }
    static engine::GameObject* ObjectOf(Type type) {
        return type == Type::main ? footer().buttonMain->gameObject() : button(type).gameObject();
    }
    // A real tap on the button, and the window slides to their end.
    void TapButton(Type type) {
        Tap(CentreOf(ObjectOf(type)));
        RunFor(0.3);
    }
    // The one selected button.
    static Type Selected() {
        std::vector<Type> selected;
        if (footer().buttonMain->IsActive) selected.push_back(Type::main);
        for (Type t : {Type::shop, Type::collectibles, Type::map, Type::battle})
            if (button(t).buttonEnabled->activeSelf()) selected.push_back(t);
        EXPECT_EQ(selected.size(), 1u);
        return selected.empty() ? Type::none : selected[0];
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& play : audio().playLog())
            if (play.clip == "MapOpen" || play.clip == "WindowClose") clips.push_back(play.clip);
        audio().ClearLog();
        return clips;
    }
    static ViewManager& view() { return *ViewManager::instance; }
    static PopUpInfoBarManager& info() { return *PopUpInfoBarManager::instance; }

    int progressEvents = 0;
};

// What each button does in each of its lock states.
TEST_F(FooterTest, EveryButtonInEveryLockStateSaysOrSelectsAndOpensAsItShould) {
    // message: "" none, "quests" the quests still missing, else the stars missing.
    struct Case {
        const char* name;
        Type type;
        std::function<void()> state;
        Locked lock;
        bool onMainIsland;
        std::string message;
        Type selected;      // after the tap
        WindowBase* opened; // or null
        std::vector<std::string> sounds;
    };
    auto quests = [](int id) { return [id] { GameData::SetMaxQuestID(id); }; };
    auto stars = [](int n) { return [n] { GameData::SetProgressStars(n); }; };
    const int battle = StarLockCatalog::StarsNeededForBattle(0);
    WindowBase* shop = ShopWindow::instance.get();
    WindowBase* cards = CollectiblesWindow::instance.get();
    WindowBase* islands = WorldSwitchWindow::instance.get();
    const std::string battleStars = std::to_string(battle);
    const std::vector<std::string> mapOpen = {"MapOpen"};
    const std::vector<Case> cases = {
        {"shop locked", Type::shop, quests(1010), Locked::locked, false, "quests", Type::main, nullptr, {}},
        {"shop", Type::shop, quests(1024), Locked::unlocked, false, "", Type::shop, shop, {}},
        {"cards locked", Type::collectibles, quests(1022), Locked::locked, false, "quests", Type::main, nullptr, {}},
        {"cards", Type::collectibles, quests(1023), Locked::unlockable, false, "", Type::collectibles, cards, {}},
        {"islands locked", Type::map, stars(2), Locked::locked, false, "4", Type::main, nullptr, {}},
        {"islands", Type::map, stars(3), Locked::unlocked, false, "", Type::map, islands, {}},
        {"battle locked", Type::battle, stars(battle - 1), Locked::locked, false, battleStars, Type::main, nullptr, {}},
        {"battle elsewhere", Type::battle, stars(battle), Locked::unlocked, false, "", Type::battle, nullptr, {}},
        {"battle on island", Type::battle, stars(battle), Locked::unlocked, true, "", Type::battle, nullptr, mapOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.state();
        footer().LateInit();
        ASSERT_EQ(ProgressLockCatalog::FooterLockedState(c.type), c.lock);
        // Another full-screen window is open (none of them sounds when closing).
        WindowBase* other = c.type == Type::shop ? cards : shop;
        other->Open();
        view().SetViewMode(c.onMainIsland ? ViewMode::mainIsland : ViewMode::battleMapWindow, false);
        info().starContent->SetActive(false);
        info().messageContent->SetActive(false);
        Sounds();
        progressEvents = 0;

        TapButton(c.type);

        EXPECT_EQ(Selected(), c.selected);
        const bool locked = c.lock == Locked::locked;
        EXPECT_EQ(Has(Triggers(button(c.type).lockAnimator), "wiggle"), locked);
        const bool starMessage = !c.message.empty() && c.message != "quests";
        EXPECT_EQ(info().starContent->activeSelf(), starMessage);
        if (starMessage) {
            EXPECT_EQ(info().starAmountText->text, c.message);
        }
        EXPECT_EQ(info().messageContent->activeSelf(), c.message == "quests");
        if (c.message == "quests") {
            EXPECT_NE(info().messageText->text.find("more quest"), std::string::npos);
        }
        EXPECT_EQ(other->IsOpen(), locked);
        if (c.opened) {
            EXPECT_TRUE(c.opened->IsOpen());
        }
        // Windows and the camera come back to the main island; the battle moves it itself.
        const bool window = c.opened != nullptr;
        // (Without a battle won the island is the tutorial's framing of it.)
        const bool battleMap = c.type == Type::battle && !locked;
        if ((window || c.onMainIsland) && !battleMap) {
            EXPECT_TRUE(ViewManager::ViewIsMainIsland());
        } else {
            EXPECT_EQ(view().currentViewMode, ViewMode::battleMapWindow);
        }

        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(progressEvents, 1);
        if (WindowManager::instance) WindowManager::instance->CloseAll();
        RunFor(0.3);
        button(c.type).lockAnimator->triggerLog.clear();
    }

    // Tapping the selected shop again keeps the shop open and closes the rest.
    GameData::SetMaxQuestID(1024);
    TapButton(Type::shop);
    SettingsWindow::instance->Open();
    TapButton(Type::shop);
    EXPECT_TRUE(ShopWindow::instance->IsOpen());
    EXPECT_FALSE(SettingsWindow::instance->IsOpen());
    EXPECT_EQ(Selected(), Type::shop);

    // From the third battle on the taps no longer nudge the progress locks.
    GameData::Data().Battle.MaxBattleID = 3;
    progressEvents = 0;
    TapButton(Type::map);
    TapButton(Type::main);
    EXPECT_EQ(progressEvents, 0);
}

TEST_F(FooterTest, HomeReturnsToTheMainIslandAndOnceThereOpensTheDoubleIncome) {
    auto tapHomeFrom = [&](Type selected, ViewMode mode) {
        footer().LateInit();
        if (selected != Type::main) footer().buttonMain->SetActive(false), button(selected).SetActive(true);
        view().SetViewMode(mode, false);
        Sounds();
        TapButton(Type::main);
        EXPECT_EQ(Selected(), Type::main);
        EXPECT_TRUE(ViewManager::ViewIsMainIsland());
        return Sounds();
    };
    // Before the double income is unlocked: only the way back, whatever was selected.
    GameData::SetProgressStars(1);
    EXPECT_EQ(tapHomeFrom(Type::main, ViewMode::mainIsland), std::vector<std::string>{"WindowClose"});
    EXPECT_EQ(tapHomeFrom(Type::shop, ViewMode::battleMapWindow), std::vector<std::string>{"MapOpen"});
    EXPECT_FALSE(DoubleAdWindow::instance->IsOpen());

    // Unlocked: home again opens the window, silently, and closes the others.
    GameData::SetProgressStars(3);
    ShopWindow::instance->Open();
    EXPECT_TRUE(tapHomeFrom(Type::main, ViewMode::mainIsland).empty());
    EXPECT_TRUE(DoubleAdWindow::instance->IsOpen());
    EXPECT_FALSE(ShopWindow::instance->IsOpen());
    // With it open, home closes it (its own sound) and goes back (the footer's).
    EXPECT_EQ(tapHomeFrom(Type::main, ViewMode::mainIsland), (std::vector<std::string>{"WindowClose", "WindowClose"}));
    EXPECT_FALSE(DoubleAdWindow::instance->IsOpen());
    // From another button it only returns.
    EXPECT_EQ(tapHomeFrom(Type::collectibles, ViewMode::mainIsland), std::vector<std::string>{"WindowClose"});
    EXPECT_FALSE(DoubleAdWindow::instance->IsOpen());
}

// Closed by its own cross, a footer window takes its button's selection
// along; another window closing leaves the selection alone.
TEST_F(FooterTest, AWindowClosedByItsCrossPutsTheFooterBackHome) {
    GameData::SetMaxQuestID(1024);
    GameData::SetProgressStars(3);
    footer().LateInit();
    for (Type type : {Type::shop, Type::collectibles, Type::map}) {
        SCOPED_TRACE(static_cast<int>(type));
        TapButton(type);
        ASSERT_EQ(Selected(), type);
        WindowBase* window = WindowManager::instance->OpenWindows().back();
        SettingsWindow::instance->Open();
        SettingsWindow::instance->Close();
        RunFor(0.3);
        EXPECT_EQ(Selected(), type);
        Tap(CentreOf(window->closeButton->gameObject()));
        RunFor(0.3);
        EXPECT_FALSE(window->IsOpen());
        EXPECT_EQ(Selected(), Type::main);
    }
    // The button tapped again while its window slides out brings it back.
    TapButton(Type::shop);
    Tap(CentreOf(ShopWindow::instance->closeButton->gameObject()));
    Step(2);
    ASSERT_TRUE(ShopWindow::instance->IsSlidingOut());
    TapButton(Type::shop);
    EXPECT_TRUE(ShopWindow::instance->IsOpen());
    EXPECT_FALSE(ShopWindow::instance->IsSlidingOut());
    EXPECT_EQ(Selected(), Type::shop);
    // Shop to cards: the shop closing on its way out keeps cards selected.
    TapButton(Type::shop);
    TapButton(Type::collectibles);
    EXPECT_FALSE(ShopWindow::instance->IsOpen());
    EXPECT_EQ(Selected(), Type::collectibles);
}

TEST_F(FooterTest, WithoutItsWindowViewOrBattleViewATapStillSelectsAndReports) {
    GameData::SetMaxQuestID(1024);
    GameData::SetProgressStars(StarLockCatalog::StarsNeededForBattle(0));
    engine::Object::Destroy(ShopWindow::instance->gameObject());
    engine::Object::Destroy(ViewManager::instance->gameObject());
    engine::Object::Destroy(BattleUI::instance->gameObject());
    Step();
    TapButton(Type::shop);
    EXPECT_EQ(Selected(), Type::shop);
    TapButton(Type::battle);
    EXPECT_EQ(Selected(), Type::battle);
    TapButton(Type::main);
    EXPECT_EQ(Selected(), Type::main);
    EXPECT_EQ(progressEvents, 3);
    EXPECT_EQ(logs().Count("", engine::LogLevel::Error), 0);
}

TEST_F(FooterTest, LocksBadgesAndCountsFollowTheSave) {
    // A new player: every plain button locked, no badge, no count.
    footer().UpdateStates();
    for (Type t : {Type::shop, Type::collectibles, Type::map}) {
        SCOPED_TRACE(static_cast<int>(t));
        EXPECT_TRUE(button(t).lockedPanel->activeSelf());
        EXPECT_FALSE(button(t).freeBadgeObject->activeSelf());
        EXPECT_FALSE(button(t).newBadgeObject->activeSelf());
        EXPECT_FALSE(button(t).notificationObject->activeSelf());
    }
    EXPECT_EQ(button(Type::map).title->text, "Islands");

    // The shop's free badge: a free box ready, or a free card offer from two stars on.
    GameData::SetMaxQuestID(1024);
    GameData::FreeBoxes().emplace_back(ServerTimeManager::ServerTime().AddSeconds(60), "SmallBox");
    footer().UpdateStates();
    EXPECT_FALSE(button(Type::shop).lockedPanel->activeSelf());
    EXPECT_FALSE(button(Type::shop).freeBadgeObject->activeSelf());
    GameData::FreeBoxes().back().ReadyAt = ServerTimeManager::ServerTime();
    footer().UpdateStates();
    EXPECT_TRUE(button(Type::shop).freeBadgeObject->activeSelf());
    GameData::FreeBoxes().clear();
    StorePersistModel::ShopCardOfferModel offer;
    GameData::ShopCardOffers().push_back(offer);
    GameData::SetProgressStars(1);
    footer().UpdateStates();
    EXPECT_FALSE(button(Type::shop).freeBadgeObject->activeSelf());
    GameData::SetProgressStars(2);
    footer().UpdateStates();
    EXPECT_TRUE(button(Type::shop).freeBadgeObject->activeSelf());

    // Islands: new once another world may be entered and is still new; the count
    // are other worlds with a finished monument stage waiting.
    GameData::SetProgressStars(3);
    footer().UpdateStates();
    EXPECT_FALSE(button(Type::map).lockedPanel->activeSelf());
    EXPECT_FALSE(button(Type::map).newBadgeObject->activeSelf()); // world 2 needs 4
    GameData::SetProgressStars(4);
    footer().UpdateStates();
    EXPECT_TRUE(button(Type::map).newBadgeObject->activeSelf());
    GameData::World(2)->TotalWorldCoins = 1e6; // played there
    footer().UpdateStates();
    EXPECT_FALSE(button(Type::map).newBadgeObject->activeSelf());

    const engine::DateTime now = ServerTimeManager::ServerTime();
    auto stage = [](int world, int ord) -> MonumentModel& { return GameData::World(world)->Monuments.at(ord); };
    for (int w : {1, 2, 3})
        for (auto& [ord, monument] : GameData::World(w)->Monuments) {
            monument.InProgress = true;
            monument.BuildCompleteAt = now.AddSeconds(-1);
        }
    stage(3, 2).CurrentStage = stage(3, 2).MaxStage;
    stage(3, 1).BuildCompleteAt = now.AddSeconds(30);
    footer().UpdateStates();
    // World 1 is played; world 3's done stage is its last, the other still builds.
    EXPECT_EQ(button(Type::map).notificationAmount->text, "1");
    EXPECT_TRUE(button(Type::map).notificationObject->activeSelf());

    // Cards: the champions that can level up, once the collection can be shown.
    GameData::Champions().insert_or_assign(1, ChampionModel(1, 1, 1, 0));
    GameData::SetTokens(100000);
    GameData::SetMaxQuestID(1010);
    footer().UpdateStates();
    EXPECT_FALSE(button(Type::collectibles).notificationObject->activeSelf());
    GameData::SetMaxQuestID(1060);
    footer().UpdateStates();
    EXPECT_EQ(button(Type::collectibles).notificationAmount->text, "1");
    EXPECT_FALSE(button(Type::collectibles).lockedPanel->activeSelf());
    // Reset after a world build: the count stays, the badges go.
    footer().LateInit();
    EXPECT_EQ(button(Type::collectibles).notificationAmount->text, "1");
    EXPECT_FALSE(button(Type::map).notificationObject->activeSelf());
    EXPECT_FALSE(button(Type::shop).freeBadgeObject->activeSelf());
}

TEST_F(FooterTest, ACountBouncesWhenItsTextChangesAndNotWhenItStays) {
    FooterButtonSimple& cards = button(Type::collectibles);
    engine::Animator* animator = cards.notificationObject->GetComponent<engine::Animator>();
    const struct {
        int amount;
        const char* text;
        bool shown;
        bool bounce;
    } steps[] = {{3, "3", true, true},   {3, "3", true, false},  {0, "0", false, true},
                 {0, "0", false, false}, {-2, "0", false, true}, {12, "12", true, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.amount);
        animator->triggerLog.clear();
        footer().SetNotificationAmount(Type::collectibles, s.amount);
        EXPECT_EQ(cards.notificationAmount->text, s.text);
        EXPECT_EQ(cards.notificationObject->activeSelf(), s.shown);
        EXPECT_EQ(Has(animator->triggerLog, "bounce"), s.bounce);
    }
    // The home button counts the same way; main and none have no plain button.
    footer().buttonMain->SetNotificationAmount(2);
    EXPECT_EQ(footer().buttonMain->notificationAmount->text, "2");
    footer().SetNotificationAmount(Type::main, 5);
    footer().HighlightIcon(Type::none);
    // The highlight beckons only from an unselected button.
    footer().HighlightIcon(Type::shop);
    EXPECT_TRUE(Has(Triggers(button(Type::shop).shopAnimator), "highlight"));
    button(Type::battle).SetActive(true);
    footer().HighlightIcon(Type::battle);
    EXPECT_FALSE(Has(Triggers(button(Type::battle).battleAnimator), "highlight"));
    EXPECT_TRUE(button(Type::battle).battleAnimator->GetBool("enabled"));
}

TEST_F(FooterTest, TheHomeBarsShowTheDoubleIncomeLeftOutOfTenHours) {
    GameData::SetProgressStars(3);
    FooterButtonMain& home = *footer().buttonMain;
    home.SetActive(true);
    ASSERT_TRUE(home.panelEnabled->activeSelf());
    EXPECT_FALSE(home.panelEnabledPreAds->activeSelf());
    BoostModel boost(std::string(BoostCatalog::ID::DoubleAd), GameData::CurrentWorldID(), 10800.0f);
    GameData::Boosts().push_back(boost);
    const float next = (10800.0f + static_cast<float>(BoostCatalog::DoubleAdTimeS())) / 36000.0f;
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_FLOAT_EQ(home.adSlider->fill(), 0.3f);
    EXPECT_FLOAT_EQ(home.adNextSlider->fill(), next);
    EXPECT_EQ(home.adTimeText->text, NumberFormat::TimeStringFromSecondsAbb(10800.0f));
    EXPECT_EQ(home.adTimeText->color, engine::Color::white());

    // Run out: white until the free first boost has been used, then red.
    GameData::Boosts().clear();
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_EQ(home.adTimeText->color, engine::Color::white());
    GameData::Data().Statistics.UsedFreeDouble = true;
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_EQ(home.adTimeText->color, FooterButtonMain::kExpiredColor);

    // Unselected it is dimmed, and it re-reads nothing until selected again.
    home.SetActive(false);
    EXPECT_TRUE(home.panelDisabled->activeSelf());
    EXPECT_FALSE(home.panelEnabled->activeSelf());
    home.UpdateEnabledState();
    EXPECT_FALSE(home.panelEnabled->activeSelf());
    // Before the double income: the plain selected look.
    GameData::SetProgressStars(0);
    home.SetActive(true);
    EXPECT_TRUE(home.panelEnabledPreAds->activeSelf());
    EXPECT_FALSE(home.panelEnabled->activeSelf());
}

TEST_F(FooterTest, RestrictedWindowsAndFullScreenGreetingsHideTheBarUntilNoneIsLeft) {
    engine::GameObject* bar = footer().gameObject();
    const std::vector<WindowBase*> restricted = {BoxWindow::instance.get(), GrantAnimationWindow::instance.get(),
                                                 BattleWindow::instance.get(), StarUpWindow::instance.get()};
    for (WindowBase* w : restricted) {
        SCOPED_TRACE(typeid(*w).name());
        w->WindowBase::Open(); // the frame, whatever the window shows in it
        EXPECT_FALSE(bar->activeSelf());
        // Another window's close keeps it hidden while the restricted one is open.
        SettingsWindow::instance->Open();
        SettingsWindow::instance->Close();
        EXPECT_FALSE(bar->activeSelf());
        w->Close();
        RunFor(0.3);
        EXPECT_TRUE(bar->activeSelf());
    }
    SettingsWindow::instance->Open();
    EXPECT_TRUE(bar->activeSelf());
    SettingsWindow::instance->Close();

    using T = WelcomeBackWindow::WindowType;
    WelcomeBackWindow* greeting = WelcomeBackWindow::instance.get();
    for (int t = 0; t <= 7; ++t) {
        const T type = static_cast<T>(t);
        SCOPED_TRACE(t);
        const bool hides =
            type != T::HalfScreenOneButton && type != T::HalfScreenTwoButton && type != T::HalfScreenThreeButton;
        greeting->Open(false, {type, WelcomeBackWindow::TimeBarType::None});
        EXPECT_EQ(bar->activeSelf(), !hides);
        // A box over a half-screen greeting hides it, and its close shows it again.
        BoxWindow::instance->WindowBase::Open();
        BoxWindow::instance->Close();
        RunFor(0.3);
        EXPECT_EQ(bar->activeSelf(), !hides);
        greeting->BaseClose();
        RunFor(0.3);
        EXPECT_TRUE(bar->activeSelf());
    }
    // A close re-reads the states.
    GameData::SetProgressStars(3);
    EXPECT_TRUE(button(Type::map).lockedPanel->activeSelf());
    SettingsWindow::instance->Open();
    SettingsWindow::instance->Close();
    EXPECT_FALSE(button(Type::map).lockedPanel->activeSelf());
}

class FooterScreenTest : public FooterTest {
public:
    FooterScreenTest() { screenHeight = 2000; }
};

TEST_F(FooterScreenTest, NotchedAndCurvedScreensLiftTheButtons) {
    const struct {
        DisplayType type;
        float delta;
        bool editor;
        float lower;
    } cases[] = {
        {DisplayType::notch, 0.0f, false, 0.05f}, {DisplayType::curved, 0.0f, false, 0.025f},
        {DisplayType::basic, 0.0f, false, 0.0f},  {DisplayType::notch, 0.1f, true, 0.1f},
        {DisplayType::curved, 0.1f, true, 0.05f}, {DisplayType::none, 0.3f, true, 0.05f}, // unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        footer().SetDisplayType(c.type, c.delta, c.editor);
        EXPECT_FLOAT_EQ(footer().contentContainer->anchorMin().y, c.lower);
        EXPECT_FLOAT_EQ(footer().contentContainer->anchorMax().y, 1.0f + c.lower);
        EXPECT_EQ(footer().contentContainer->anchorMin().x, 0.0f);
        EXPECT_EQ(footer().contentContainer->anchorMax().x, 1.0f);
    }
}

} // namespace
} // namespace vellora
