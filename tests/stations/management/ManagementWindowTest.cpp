/*
 * Drives the management overview much as a player would, opening it and tapping its switches and
 * go-to button, and compares the lane elements with values computed from the same game data. Tests
 * write stars, docks, factories and champions into GameData first and then call Open, because an
 * opening rebuilds the elements from that data. A lane element's pointer is therefore good for one
 * opening and is looked up again after the next. Visibility is judged through the whole parent
 * chain, so a panel inside a hidden panel counts as hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/ChampionModel.h"
#include "core/device/PlayerPrefs.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/boot/GameScenes.h"
#include "engine/input/PinchZoom.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/camera/ViewManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/factory/FactoryHandler.h"
#include "production/world/WorldObjects.h"
#include "stations/management/ManagementElementUI.h"
#include "stations/management/ManagementWindow.h"
#include "support/HudTest.h"
#include "ui/buttons/CustomToggleUI.h"

namespace vellora {
namespace {

using State = ManagementElementUI::State;
using Prefs = SaveGameManager::PlayerPrefs;

// The object registry is added here without factory handlers; a test that needs a handler's price
// registers one itself.
class ManagementWindowTest : public test::HudTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since nothing in this fixture creates the window
        // whose instance is read next.
        HudTest::SetUp();
        window = ManagementWindow::instance.get();
        registry = Create("WorldObjects")->AddComponent<WorldObjects>();
    }
    // Opens the overview and lets the old lane elements go.
    void Open() {
        window->Open();
        // Lane counts children, so without this frame the elements of the previous opening could
        // still be there, giving four where two are expected.
        Step();
    }
    // Looks at direct children and keeps their order, which the anchor checks rely on: element 0
    // must be the leftmost. Children without the element component are passed over.
    static std::vector<ManagementElementUI*> Lane(const engine::Ref<engine::GameObject>& parent) {
        std::vector<ManagementElementUI*> elements;
        for (engine::Transform* child : parent->transform()->children())
            if (auto* e = child->gameObject()->GetComponent<ManagementElementUI>()) elements.push_back(e);
        return elements;
    }
    // A missing dock records a failure but does not end the test, and callers read the result at
    // once, so ask only for docks the lane is known to hold.
    ManagementElementUI* Element(const engine::Ref<engine::GameObject>& parent, int dockOrd) {
        for (ManagementElementUI* e : Lane(parent))
            if (e->dockOrd == dockOrd) return e;
        ADD_FAILURE() << "no element for dock " << dockOrd;
        return nullptr;
    }
    // Null counts as not shown: EXPECT_FALSE therefore means hidden or absent, while EXPECT_TRUE
    // also proves that the part exists.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->gameObject()->activeInHierarchy();
    }
    // Chosen over the template for a reference to a GameObject, which is asked directly instead of
    // through gameObject().
    static bool Shown(const engine::Ref<engine::GameObject>& part) { return part && part->activeInHierarchy(); }

    ManagementWindow* window = nullptr;
    WorldObjects* registry = nullptr;
};

TEST_F(ManagementWindowTest, TheFirstWorldHasTwoDocksPerLaneAndTheOthersThree) {
    Open();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->visualLanesTwo->activeSelf());
    EXPECT_FALSE(window->visualLanesThree->activeSelf());
    for (const auto* lane : {&window->factoryParentPanel, &window->carrierParentPanel, &window->deliveryParentPanel}) {
        std::vector<ManagementElementUI*> elements = Lane(*lane);
        ASSERT_EQ(elements.size(), 2u);
        // Each element is 0.3 wide and the pair is centred: 0.15 margin, 0.3 element, 0.1 gap, 0.3
        // element, 0.15 margin.
        const float spans[2][2] = {{0.15f, 0.45f}, {0.55f, 0.85f}};
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform* rt = engine::RectTransform::For(elements[static_cast<size_t>(i)]->gameObject());
            EXPECT_NEAR(rt->anchorMin().x, spans[i][0], 1e-5f);
            EXPECT_NEAR(rt->anchorMax().x, spans[i][1], 1e-5f);
            EXPECT_EQ(rt->anchorMin().y, 0.0f);
            EXPECT_EQ(rt->anchorMax().y, 1.0f);
        }
    }
    // A second opening rebuilds the lanes rather than adding to them.
    Open();
    EXPECT_EQ(Lane(window->deliveryParentPanel).size(), 2u);

    engine::RectTransform* rt = engine::RectTransform::For(Create("Element"));
    // Three elements use the full width: 3 x 0.3 plus two gaps of 0.05 is 1.0. Positions count
    // from 1, hence the pos - 1 when indexing.
    const float three[3][2] = {{0.0f, 0.3f}, {0.35f, 0.65f}, {0.7f, 1.0f}};
    for (int pos = 1; pos <= 3; ++pos) {
        ManagementWindow::PositionElementInPanel(rt, pos, 3);
        EXPECT_NEAR(rt->anchorMin().x, three[pos - 1][0], 1e-5f);
        EXPECT_NEAR(rt->anchorMax().x, three[pos - 1][1], 1e-5f);
    }
    // Other counts keep the anchors, without offsets.
    rt->SetAnchors({0.2f, 0.1f}, {0.4f, 0.9f});
    // Offsets other than zero, so that the check below can tell a reset from offsets that were
    // never touched.
    rt->SetOffsets({5, 5}, {-5, -5});
    ManagementWindow::PositionElementInPanel(rt, 1, 4);
    EXPECT_EQ(rt->anchorMin().x, 0.2f);
    EXPECT_EQ(rt->offsetMin().x, 0.0f);

    window->Close();
    // The set of lanes is chosen on opening, so the world changes while the window is closed and
    // the next Open must swap the visuals.
    GameData::SetCurrentWorldID(2);
    Open();
    EXPECT_TRUE(window->visualLanesThree->activeSelf());
    EXPECT_FALSE(window->visualLanesTwo->activeSelf());
}

TEST_F(ManagementWindowTest, StationsShowTheirStarLockThenTheirCoinLock) {
    // One star is below both needs checked here, 2 for factory 1 and 3 for dock 2, so both
    // elements stop at the star lock before any price matters.
    GameData::SetProgressStars(1);
    auto* factory = Create("Factory")->AddComponent<FactoryHandler>();
    factory->WorldID = 1;
    factory->DockOrd = 1;
    // Registered before the opening, because the coin lock of factory 1 takes its price from this
    // handler. Factory 2 gets none on purpose.
    registry->SetFactoryHandler(1, factory);
    Open();
    ManagementElementUI* f1 = Element(window->factoryParentPanel, 1);
    EXPECT_EQ(f1->state, State::StarLocked);
    EXPECT_TRUE(Shown(f1->starLockedSubPanel));
    EXPECT_FALSE(Shown(f1->coinLockedSubPanel));
    EXPECT_FALSE(Shown(f1->midPanel));
    EXPECT_EQ(f1->starsToUnlockText->text, "2");
    ManagementElementUI* d2 = Element(window->deliveryParentPanel, 2);
    EXPECT_EQ(d2->state, State::StarLocked);
    EXPECT_EQ(d2->starsToUnlockText->text, "3");

    // Four stars meet both needs, so what remains on the same stations is the coin lock.
    GameData::SetProgressStars(4);
    Open();
    // The second opening replaced the lane elements; the pointer from the first one must not be
    // read again.
    f1 = Element(window->factoryParentPanel, 1);
    EXPECT_EQ(f1->state, State::NotUnlocked);
    EXPECT_TRUE(Shown(f1->coinLockedSubPanel));
    EXPECT_FALSE(Shown(f1->starLockedSubPanel));
    EXPECT_EQ(f1->unlockPriceText->text, NumberFormat::Default(factory->UnlockCost(), false));
    // Without its handler a factory shows no price.
    ManagementElementUI* f2 = Element(window->factoryParentPanel, 2);
    EXPECT_EQ(f2->state, State::NotUnlocked);
    EXPECT_EQ(f2->unlockPriceText->text, "");
    // A dock not bought shows the price of its first slot on its coin lock.
    ManagementElementUI* d2Open = Element(window->deliveryParentPanel, 2);
    EXPECT_EQ(d2Open->state, State::NotUnlocked);
    EXPECT_TRUE(Shown(d2Open->coinLockedSubPanel));
    EXPECT_EQ(d2Open->unlockPriceText->text, NumberFormat::Default(DeliveryHandler::UnlockCost(1, 2, 1), false));
    // The first dock's first ship is a new player's.
    ManagementElementUI* d1 = Element(window->deliveryParentPanel, 1);
    EXPECT_EQ(d1->state, State::Unlocked);
    EXPECT_TRUE(Shown(d1->midPanel));
    EXPECT_FALSE(Shown(d1->lockedPanel));
    // The export station has one fixed element held by the window itself, so it is not searched
    // for in a lane.
    EXPECT_EQ(window->exportElement->state, State::Unlocked);
    EXPECT_EQ(window->exportElement->titleText->text, "EXPORT");
    EXPECT_EQ(f1->titleText->text, "FACTORY 1");
    EXPECT_EQ(Element(window->carrierParentPanel, 2)->titleText->text, "CARRIERS 2");
}

TEST_F(ManagementWindowTest, ValuesAreRawUnlessTheSwitchesAddTheBoosts) {
    GameData::SetProgressStars(4);
    FactoryModel& record = GameData::Factories().at(1);
    record.Stage = 1;
    // insert_or_assign gives the champion these values whether or not the save already holds one
    // under key 3.
    data().Inventory.Champions.insert_or_assign(3, ChampionModel(3, 10, 0, 0));
    GameData::Docks().at(1).AssignedChampionID = 3;
    GameData::Factories().at(1).AssignedChampionID = 3;
    Open();
    ManagementElementUI* f1 = Element(window->factoryParentPanel, 1);
    // Expected rates are output divided by the time it takes, worked out from the record before
    // any boost starts. With both switches off, the element must show exactly these.
    const double goods = record.OutputRaw() / record.TotalTime();
    const double coins = record.MultOutputRaw() / record.TotalTime();
    const double champ = record.ChampionEconomyBoost();
    // A champion factor of 1 would let the last comparison pass without the switch doing anything.
    ASSERT_GT(champ, 1.0);
    EXPECT_EQ(f1->packagesText->text, NumberFormat::Default(goods, false));
    EXPECT_EQ(f1->coinsText->text, NumberFormat::Default(coins, false));
    EXPECT_EQ(f1->adBoostText->text, "x" + NumberFormat::NoDecimals(1.0));
    // The factor labels do not depend on the switches: the champion's factor is shown here while
    // the goods and coins are still raw.
    EXPECT_EQ(f1->championBoostText->text, "x" + NumberFormat::NoDecimals(champ));
    EXPECT_EQ(f1->championBoostBackground->sprite->name(), "RectRounded_outline_thicker");

    // The ad switch with a running factory boost: only the factories' values grow.
    BoostManager::UseBottleneckBoost(BoostCatalog::ID::BottleneckFactories);
    // The open window takes up the boost without being reopened, and its label changes before the
    // switch is touched.
    EXPECT_EQ(f1->adBoostText->text, "x" + NumberFormat::NoDecimals(10.0));
    EXPECT_EQ(window->exportElement->adBoostText->text, "x" + NumberFormat::NoDecimals(1.0));
    // Read after the boost has started and before the switch is tapped, so an equal text later
    // shows that the switch left the export station alone.
    const std::string exportGoods = window->exportElement->packagesText->text;
    Tap(test::EngineTest::CentreOf(window->includeAdBoostToggle->gameObject()));
    EXPECT_TRUE(Prefs::ManagementAdBoostEnabled());
    EXPECT_EQ(f1->packagesText->text, NumberFormat::Default(goods * 10.0, false));
    EXPECT_EQ(f1->coinsText->text, NumberFormat::Default(coins * 10.0, false));
    EXPECT_EQ(window->exportElement->packagesText->text, exportGoods);
    EXPECT_EQ(f1->adBoostBackground->sprite->name(), "RectRoundedOutlineInnerShadow");

    Tap(test::EngineTest::CentreOf(window->includeChampToggle->gameObject()));
    EXPECT_TRUE(Prefs::ManagementChampBoostEnabled());
    // The two factors multiply rather than add: with raw goods of 2 and a champion factor of 3,
    // the text would stand for 2 x 10 x 3 = 60.
    EXPECT_EQ(f1->packagesText->text, NumberFormat::Default(goods * 10.0 * champ, false));

    // Kept on the device: the next opening shows both switches on.
    window->Close();
    Open();
    EXPECT_TRUE(window->includeChampToggle->IsOn());
    EXPECT_TRUE(window->includeAdBoostToggle->IsOn());
}

TEST_F(ManagementWindowTest, TheDeliveryCountReadsUnlockedSlotsUntilOneIsManaged) {
    GameData::SetProgressStars(4);
    DockModel& dock = GameData::Docks().at(1);
    // The total comes from the model, so the test holds however many slots a dock has.
    const std::string all = std::to_string(dock.Deliveries.size());
    for (int ord = 1; ord <= 3; ++ord) dock.Deliveries.at(ord).Unlocked = true;
    Open();
    ManagementElementUI* d1 = Element(window->deliveryParentPanel, 1);
    EXPECT_EQ(d1->amountUnlockedText->text, "3 / " + all);
    EXPECT_TRUE(Shown(d1->notAutomatedPanel));
    EXPECT_FALSE(Shown(d1->automateIcon));
    EXPECT_FALSE(Shown(d1->coinsPanel));

    data().Inventory.Champions.insert_or_assign(3, ChampionModel(3, 10, 0, 0));
    dock.AssignedChampionID = 3;
    dock.Deliveries.at(1).AutoPurchased = true;
    // Managed needs to be true for the slot before the reopening; otherwise the label would go on
    // counting unlocked slots and the check below would test the wrong case.
    ASSERT_TRUE(dock.Deliveries.at(1).Managed());
    Open();
    d1 = Element(window->deliveryParentPanel, 1);
    // Three slots are still unlocked, but the count now means managed ones, so it falls from 3 to
    // 1.
    EXPECT_EQ(d1->amountUnlockedText->text, "1 / " + all);
    EXPECT_FALSE(Shown(d1->notAutomatedPanel));
    EXPECT_TRUE(Shown(d1->automateIcon));
}

TEST_F(ManagementWindowTest, TheExportGoToClosesTheOverviewAndFocusesAtZoomTwelve) {
    GameScenes::BuildMainCamera();
    // The camera's components get a frame to start before the view manager's instance is read.
    Step();
    ViewManager* view = ViewManager::instance.get();
    ASSERT_TRUE(view);
    Open();
    // A real tap at the button's centre, so the check also covers that the button can be reached
    // on screen and is wired to the window.
    Tap(test::EngineTest::CentreOf(window->exportElement->gotoButton->gameObject()));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(view->isFocused);
    EXPECT_EQ(view->Pinch()->zoomTarget, 12.0f);
}

} // namespace
} // namespace vellora
