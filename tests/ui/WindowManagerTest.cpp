#include <gtest/gtest.h>

#include "core/media/AudioManager.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "champions/boxes/BoxWindow.h"
#include "content/windows/WindowPrefabs.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "shop/ShopWindow.h"
#include "progression/monuments/MonumentWindow.h"
#include "progression/quests/StarUpWindow.h"
#include "support/GameStateTest.h"
#include "ui/ConfirmWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowBase.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using engine::Vec2;

// Calls back when its object is shown or hidden.
class ShowProbe : public engine::Component {
public:
    std::function<void(const std::string&)> note;

protected:
    void OnEnable() override {
        if (note) note("on");
    }
    void OnDisable() override {
        if (note) note("off");
    }
};

// Some windows read the save record when they open.
class WindowTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        WindowPrefabs::Register();
        WindowPrefabs::BuildWindowManager(*Create("WindowManager"));
        manager = WindowManager::instance;
        manager->Init();
        listener = Create("Listener");
        WindowManager::OnWindowOpenedEvent.Add(listener,
                                               [this](WindowBase* w) { events.push_back("opened " + Name(w)); });
        WindowManager::OnWindowClosedEvent.Add(listener,
                                               [this](WindowBase* w) { events.push_back("closed " + Name(w)); });
    }

    // The dialog with an empty record (a bare Open shows nothing).
    static void OpenConfirm() { ConfirmWindow::instance->Open(ConfirmWindow::Config{}); }
    static std::string Name(WindowBase* w) {
        std::string name = w->gameObject()->name();
        return name.substr(0, name.find("Prefab"));
    }
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (WindowBase* w : manager->OpenWindows()) names.push_back(Name(w));
        return names;
    }
    // The centre of a UI element in screen pixels (the overlay's world space).

    WindowManager* manager = nullptr;
    engine::GameObject* listener = nullptr;
    std::vector<std::string> events;
};

TEST_F(WindowTest, InitCreatesEveryWindowHiddenInTableOrder) {
    const char* table[] = {"DeliveryWindow",
                           "CarrierWindow",
                           "FactoryWindow",
                           "ExportWindow",
                           "CollectiblesWindow",
                           "ChampionAssignWindow",
                           "ChampionUpgradeWindow",
                           "ShopWindow",
                           "WorldSwitchWindow",
                           "BattleWindow",
                           "BattleFinishedWindow",
                           "BattleStartWindow",
                           "MonumentWindow",
                           "ExportOrderWindow",
                           "DoubleAdWindow",
                           "BoxPreviewWindow",
                           "StarUpWindow",
                           "GrantAnimationWindow",
                           "SmallGrantAnimationWindow",
                           "BoxWindow",
                           "AdOfferWindow",
                           "WelcomeBackWindow",
                           "NoAdWindow",
                           "MessagesWindow",
                           "ConfirmWindow",
                           "RateReviewWindow",
                           "ManagementWindow",
                           "SettingsWindow"};
    engine::Transform* parent = manager->WindowParentPanel;
    ASSERT_EQ(parent->childCount(), 28);
    for (int i = 0; i < 28; ++i) {
        engine::GameObject* go = parent->GetChild(i)->gameObject();
        EXPECT_EQ(go->name(), std::string(table[i]) + "Prefab(Clone)");
        EXPECT_FALSE(go->activeSelf()) << table[i];
        auto* window = go->GetComponent<WindowBase>();
        ASSERT_NE(window, nullptr) << table[i];
        EXPECT_FALSE(window->IsOpen());
    }
    EXPECT_EQ(manager->ShopWindow.get(), ShopWindow::instance.get());
    EXPECT_EQ(manager->SettingsWindow.get(), SettingsWindow::instance.get());
    EXPECT_EQ(manager->BoxWindow.get(), BoxWindow::instance.get());
    EXPECT_EQ(manager->AmountWindowsOpened(), 0);
    EXPECT_TRUE(events.empty());

    // A missing template leaves its window out; the others are made again.
    engine::Resources::UnregisterTemplate("NoAdWindowPrefab");
    manager->Init();
    Step();
    EXPECT_TRUE(logs().Contains("Could not find prefab: NoAdWindowPrefab"));
    EXPECT_EQ(parent->childCount(), 27);
    EXPECT_FALSE(manager->NoAdWindow);
    EXPECT_TRUE(manager->SettingsWindow);
    EXPECT_EQ(manager->SettingsWindow.get(), SettingsWindow::instance.get());
}

// Opening shows the panel, rebinds the close button, shows the background
// and rebinds it, plays the sound, then lists the window and raises the
// event; closing hides the background, then the panel, plays the sound, then
// unlists and raises.
TEST_F(WindowTest, OpenAndCloseRunTheirStepsInOrder) {
    AudioManager::Init();
    const size_t musicStarts = audio().playLog().size();
    WindowBase* w = ConfirmWindow::instance;
    ASSERT_TRUE(w->closeButton && w->backgroundClosePanel);
    engine::Button* backgroundButton = w->backgroundClosePanel->GetComponent<engine::Button>();
    std::vector<std::string> journal;
    auto state = [&] {
        return " close " + std::to_string(w->closeButton->onClick.listenerCount()) + ", background " +
               (w->backgroundClosePanel->activeSelf() ? "on " : "off ") +
               std::to_string(backgroundButton->onClick.listenerCount()) + ", panel " +
               (w->panel()->activeSelf() ? "on" : "off") + ", count " + std::to_string(manager->AmountWindowsOpened()) +
               ", sounds " + std::to_string(audio().playLog().size() - musicStarts);
    };
    w->gameObject()->AddComponent<ShowProbe>()->note = [&](const std::string& s) {
        journal.push_back("panel " + s + state());
    };
    w->backgroundClosePanel->AddComponent<ShowProbe>()->note = [&](const std::string& s) {
        journal.push_back("background " + s + state());
    };
    WindowManager::OnWindowOpenedEvent.Add(listener, [&](WindowBase*) { journal.push_back("opened" + state()); });
    WindowManager::OnWindowClosedEvent.Add(listener, [&](WindowBase*) { journal.push_back("closed" + state()); });

    OpenConfirm();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "panel on close 0, background off 0, panel on, count 0, sounds 0",
                           "background on close 1, background on 0, panel on, count 0, sounds 0",
                           "opened close 1, background on 1, panel on, count 1, sounds 1",
                       }));
    EXPECT_EQ(audio().playLog().back().clip, "WindowOpen");
    EXPECT_TRUE(w->IsOpen());
    EXPECT_EQ(Open(), (std::vector<std::string>{"ConfirmWindow"}));

    // A tap on the dimmed background beside the panel closes it.
    journal.clear();
    Step();
    Tap({60, 60});
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "background off close 1, background off 1, panel on, count 1, sounds 1",
                           "panel off close 1, background off 1, panel off, count 1, sounds 1",
                           "closed close 1, background off 1, panel off, count 0, sounds 2",
                       }));
    EXPECT_EQ(audio().playLog().back().clip, "WindowClose");
    EXPECT_FALSE(w->IsOpen());

    // Listeners are replaced on every opening, not piled up; the close button closes too.
    journal.clear();
    OpenConfirm();
    EXPECT_EQ(journal.back(), "opened close 1, background on 1, panel on, count 1, sounds 3");
    Step();
    Tap(CentreOf(w->closeButton->gameObject()));
    EXPECT_FALSE(w->IsOpen());
    EXPECT_EQ(manager->AmountWindowsOpened(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"opened ConfirmWindow", "closed ConfirmWindow", "opened ConfirmWindow",
                                                "closed ConfirmWindow"}));
}

// The monument window opens only on a monument: these tests open its frame.
TEST_F(WindowTest, CountFollowsTheListWhateverIsClosed) {
    WindowBase* a = MonumentWindow::instance;
    WindowBase* b = StarUpWindow::instance;
    WindowBase* c = SettingsWindow::instance;
    a->WindowBase::Open();
    b->Open();
    a->WindowBase::Open(); // listed already: sound and event again, list unchanged
    EXPECT_EQ(manager->AmountWindowsOpened(), 2);
    EXPECT_EQ(Open(), (std::vector<std::string>{"MonumentWindow", "StarUpWindow"}));

    // Closing a window that was never opened leaves the count at the windows on screen.
    c->Close();
    EXPECT_EQ(Open(), (std::vector<std::string>{"MonumentWindow", "StarUpWindow"}));
    EXPECT_EQ(manager->AmountWindowsOpened(), 2);
    EXPECT_TRUE(manager->AnyWindowOpen());
    EXPECT_TRUE(
        logs().Contains("Closing a Window even though it is not supposed to be open! --> You have a Bug somewhere!"));
    EXPECT_EQ(events, (std::vector<std::string>{"opened MonumentWindow", "opened StarUpWindow", "opened MonumentWindow",
                                                "closed SettingsWindow"}));

    a->Close();
    b->Close();
    a->Close();
    EXPECT_EQ(manager->AmountWindowsOpened(), 0);
    EXPECT_FALSE(manager->AnyWindowOpen());
}

TEST_F(WindowTest, CloseAllAndCloseAllOtherWalkACopyOldestFirst) {
    manager->CloseAll();
    EXPECT_TRUE(events.empty());

    MonumentWindow::instance->WindowBase::Open();
    StarUpWindow::instance->Open();
    OpenConfirm();
    // A listener that opens a window while the first one closes.
    WindowManager::OnWindowClosedEvent.Add(listener, [](WindowBase* w) {
        if (w == MonumentWindow::instance.get()) SettingsWindow::instance->Open();
    });
    events.clear();
    manager->CloseAll();
    EXPECT_EQ(events, (std::vector<std::string>{"closed MonumentWindow", "opened SettingsWindow", "closed StarUpWindow",
                                                "closed ConfirmWindow"}));
    EXPECT_EQ(Open(), (std::vector<std::string>{"SettingsWindow"}));
    SettingsWindow::instance->Close();

    ShopWindow::instance->Open();
    BoxWindow::instance->WindowBase::Open(); // its frame
    OpenConfirm();
    EXPECT_TRUE(manager->AnyOfTheseOpen({typeid(BoxWindow), typeid(SettingsWindow)}));
    EXPECT_FALSE(manager->AnyOfTheseOpen({typeid(SettingsWindow), typeid(WindowBase)}));
    events.clear();
    manager->CloseAllOther(typeid(ShopWindow));
    EXPECT_EQ(events, (std::vector<std::string>{"closed BoxWindow", "closed ConfirmWindow"}));
    EXPECT_EQ(Open(), (std::vector<std::string>{"ShopWindow"}));
    EXPECT_FALSE(manager->AnyOfTheseOpen({typeid(BoxWindow)}));
}

// The shop slides in from one screen below and out again in 0.2 s, moving its
// anchors; it counts as open until the slide-out ends.
TEST_F(WindowTest, FullScreenSlidesMoveTheAnchorsOnTheFrameClock) {
    ShopWindow* shop = ShopWindow::instance;
    engine::RectTransform* rt = engine::RectTransform::For(shop->gameObject());
    auto expectAnchors = [&](float minY, const char* when) {
        EXPECT_NEAR(rt->anchorMin().x, 0.0f, 1e-6f) << when;
        EXPECT_NEAR(rt->anchorMin().y, minY, 1e-5f) << when;
        EXPECT_NEAR(rt->anchorMax().x, 1.0f, 1e-6f) << when;
        EXPECT_NEAR(rt->anchorMax().y, minY + 1.0f, 1e-5f) << when;
        EXPECT_EQ(rt->offsetMin(), Vec2(0, 0)) << when;
        EXPECT_EQ(rt->offsetMax(), Vec2(0, 0)) << when;
    };

    shop->Open();
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(manager->AmountWindowsOpened(), 1);
    expectAnchors(-1.0f, "in the frame of the call");
    Step(6);
    expectAnchors(-1.0f + (6.0f / 64.0f) / 0.2f, "after 6 frames in");
    shop->OpenFullScreenFromBottomAnimated(); // open already: nothing
    Step(6);
    expectAnchors(-1.0f + (12.0f / 64.0f) / 0.2f, "after 12 frames in");
    Step();
    expectAnchors(0.0f, "in place");
    EXPECT_EQ(events, (std::vector<std::string>{"opened ShopWindow"}));

    // Two close taps during the slide-out are one close.
    shop->Close();
    Step(6);
    expectAnchors(-(6.0f / 64.0f) / 0.2f, "after 6 frames out");
    shop->closeButton->onClick.Invoke();
    manager->CloseAll(); // slides on, stays listed
    EXPECT_TRUE(manager->AnyWindowOpen());
    EXPECT_TRUE(shop->IsOpen());
    Step(6);
    EXPECT_TRUE(manager->AnyWindowOpen());
    Step();
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(manager->AnyWindowOpen());
    expectAnchors(0.0f, "back in place when hidden");
    EXPECT_EQ(events, (std::vector<std::string>{"opened ShopWindow", "closed ShopWindow"}));
    EXPECT_FALSE(logs().Contains("Closing a Window even though"));

    shop->CloseFullScreenFromBottomAnimated(); // hidden: nothing
    Step(20);
    EXPECT_EQ(events.size(), 2u);

    // Opened again while it slides out: it turns back from where it is and stays.
    shop->Open();
    Step(13);
    shop->Close();
    Step(4);
    expectAnchors(-(4.0f / 64.0f) / 0.2f, "4 frames out");
    shop->Open();
    expectAnchors(-(4.0f / 64.0f) / 0.2f, "turned back in the frame of the call");
    Step(5);
    expectAnchors(0.0f, "in place again");
    Step(20);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(events.size(), 3u); // opened once more, never closed
}

TEST_F(WindowTest, DelayedClosesAndOpensWaitOnTheFrameClock) {
    WindowBase* a = MonumentWindow::instance;
    WindowBase* b = StarUpWindow::instance;
    WindowBase* later = SettingsWindow::instance;

    a->OpenAndCloseIn(1.0f);
    RunFor(0.98);
    EXPECT_TRUE(a->IsOpen());
    RunFor(0.05);
    EXPECT_FALSE(a->IsOpen());

    // A delayed close of a window closed by other means in between does not run.
    a->WindowBase::Open();
    a->CloseIn(0.5f);
    a->Close();
    a->WindowBase::Open();
    RunFor(1.0);
    EXPECT_TRUE(a->IsOpen());

    // Opens 1 s after the last window closed, waiting on while the hidden
    // window itself cannot run anything; a window open at the end of the
    // second starts the wait over.
    b->Open();
    later->OpenAfterAllClosed(1.0f);
    RunFor(2.0);
    a->Close();
    RunFor(0.5);
    b->Close();
    RunFor(0.5);
    a->WindowBase::Open(); // opened and closed within the second: no delay
    a->Close();
    RunFor(0.48);
    EXPECT_FALSE(later->IsOpen());
    RunFor(0.05);
    EXPECT_TRUE(later->IsOpen());
    later->Close();

    later->OpenAfterSpecificClosed(b, 0.5f);
    b->Open();
    a->WindowBase::Open();
    RunFor(0.3);
    a->Close();
    RunFor(0.3);
    b->Close();
    RunFor(0.48);
    EXPECT_FALSE(later->IsOpen());
    b->Open(); // open when the wait ends: the wait starts over
    RunFor(0.1);
    b->Close();
    RunFor(0.45);
    EXPECT_FALSE(later->IsOpen());
    RunFor(0.1);
    EXPECT_TRUE(later->IsOpen());
}

TEST_F(WindowTest, PointerOverAnOpenWindowIsOverUi) {
    EXPECT_FALSE(manager->IsPointerOverGameObject());
    OpenConfirm();
    PointerDown({540, 960});
    Step();
    EXPECT_TRUE(manager->IsPointerOverGameObject());
    PointerUp({540, 960});
    Step();
    ConfirmWindow::instance->Close();
    PointerDown({540, 960});
    Step();
    EXPECT_FALSE(manager->IsPointerOverGameObject());
}

} // namespace
} // namespace vellora
