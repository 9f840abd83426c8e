#include <gtest/gtest.h>

#include "core/GameData.h"
#include "presentation/camera/CameraPositionHelper.h"
#include "presentation/camera/ViewManager.h"
#include "production/factory/FactoryHandler.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestCatalog.h"
#include "stations/factory/FactoryUI.h"
#include "support/BootedGameTest.h"
#include "support/IdleWorld.h"

namespace vellora {
namespace {

// What a tap on an unfinished quest's card does in the running world 1.
class QuestTapActionTest : public test::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(BootToWorld());
        ASSERT_TRUE(ViewManager::instance && WorldObjects::instance);
        helper = ViewManager::instance->PositionHelper();
        ASSERT_NE(helper, nullptr);
    }
    CameraPositionHelper* helper = nullptr;
};

TEST_F(QuestTapActionTest, EqualLeastCostsFocusTheFirstFactoryOfTheMap) {
    GameData::SetProgressStars(2); // quest 1048 asks for factory levels
    WorldObjects& objects = *WorldObjects::instance;
    // Factory 2 scored by factory 1's handler: the two cost the same.
    objects.SetFactoryHandler(2, objects.GetFactoryHandler(1));
    const engine::Vec3 first = objects.GetFactoryUI(1)->GetViewFocusPosition();
    ASSERT_NE(first.x, objects.GetFactoryUI(2)->GetViewFocusPosition().x);

    const engine::Action<> action = QuestCatalog::GetClickFunction(1048);
    ASSERT_TRUE(action);
    action();
    EXPECT_EQ(helper->target.x, first.x);
    EXPECT_EQ(helper->target.y, first.y);

    // Without the world registry (a world being rebuilt) no station is scored.
    const engine::Ref<WorldObjects> registry = WorldObjects::instance;
    WorldObjects::instance = nullptr;
    EXPECT_FALSE(QuestCatalog::GetClickFunction(1048));
    WorldObjects::instance = registry;
}

TEST_F(QuestTapActionTest, AutomateTotalWithEverythingAutomatedFocusesNothing) {
    WorldModel& w = GameData::Data().Worlds.at(1);
    test::IdleWorld::Earn(1, 3.0, 4.0);
    for (auto& [dockOrd, dock] : w.Docks) {
        for (auto& [ord, slot] : dock.Deliveries) slot.Unlocked = slot.AutoPurchased = true;
        dock.AssignedChampionID = test::IdleWorld::Champion(10 + dockOrd, 200, 1.0);
    }
    for (const auto& [dockOrd, dock] : w.Docks)
        for (const auto& [ord, slot] : dock.Deliveries) ASSERT_TRUE(slot.Managed()) << dockOrd << "/" << ord;
    for (const auto& [dockOrd, carrier] : w.Carriers) ASSERT_TRUE(carrier.Managed()) << dockOrd;
    ASSERT_TRUE(w.Export.Managed());
    ViewManager::instance->isFocused = false;
    const engine::Vec3 before = helper->target;

    EXPECT_FALSE(QuestCatalog::GetClickFunction(1005));
    EXPECT_FALSE(ViewManager::instance->isFocused);
    EXPECT_EQ(helper->target.x, before.x);
    EXPECT_EQ(helper->target.y, before.y);

    // With the export waiting for its manager the lookup itself focuses it,
    // and nothing is left to return.
    w.Export.AutoPurchased = false;
    EXPECT_FALSE(QuestCatalog::GetClickFunction(1005));
    EXPECT_TRUE(ViewManager::instance->isFocused);
}

} // namespace
} // namespace vellora
