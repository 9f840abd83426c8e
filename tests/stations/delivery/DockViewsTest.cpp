/*
 * Tests the views of a dock and its sections on bare objects: mirroring, where sections stand, the
 * panels for a lock state, the champion with its silhouette, and the fill of the goods pile. SetUp
 * puts a WorldObjects registry into the scene, and docks, delivery handlers and the carrier are
 * entered there by hand. Most checks write lock flags, stars, goods or assignments into the shared
 * game data, call the view's update method and then read what it shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/characters/CharacterPrefab.h"
#include "content/PrefabParts.h"
#include "content/world/WorldObjectPrefab.h"
#include "core/GameData.h"
#include "core/boot/PrefabLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterPool.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/PileUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "support/GameStateTest.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;
using Locked = DeliveryLockedState;

class DockViewsTest : public test::GameStateTest {
protected:
    // The base class goes first, then the template is registered before it is instantiated by
    // name. The tests need the result, because Registry dereferences WorldObjects::instance.
    void SetUp() override {
        GameStateTest::SetUp();
        WorldObjectPrefab::Register();
        ASSERT_TRUE(engine::Resources::Instantiate(WorldObjectPrefab::Name));
    }

    static WorldObjects& Registry() { return *WorldObjects::instance; }

    // A section with its panels and badge, as the template has them.
    DockSectionUI* Section(int shipOrd) {
        GameObject* go = Create("Section");
        auto* section = go->AddComponent<DockSectionUI>();
        section->unlockedPanel = Create("Unlocked", go->transform());
        section->lockedNextPanel = Create("LockedNext", go->transform());
        section->lastPanel = Create("Last", go->transform());
        section->levelButton = PrefabParts::Badge(*go, {});
        // The section belongs to dock 1 throughout, so shipOrd alone decides whether it is the
        // dock's last slot.
        section->dockOrd = 1;
        section->shipOrd = shipOrd;
        return section;
    }

    // A dock of world 1 with slots laid out bare and their handlers.
    DockUI* Dock(int slots) {
        auto* dock = Create("Dock")->AddComponent<DockUI>();
        // Silhouette and champion point are set by hand, since UpdateSilhouette and SetChampion
        // work on them.
        dock->silhouette = PrefabParts::Silhouette(*dock->gameObject(), {}, "character_figure", {1, 1, 1});
        dock->championPoint = Create("ChampionPoint", dock->transform());
        dock->Init({}, 1, slots);
        Registry().SetDockUI(1, dock);
        for (int ord = 1; ord <= slots; ++ord) {
            // The slots get a handler but no DeliveryUI, so this dock serves for lock flags and
            // champions, not for piles.
            GameObject* go = Create("Slot");
            auto* handler = go->AddComponent<DeliveryHandler>();
            Registry().SetDeliveryShipHandler(1, ord, handler);
            handler->Init(1, 1, ord);
        }
        return dock;
    }
};

TEST_F(DockViewsTest, AMirroredSectionKeepsItsLabelsReadable) {
    DockSectionUI* section = Section(2);
    GameObject* label = Create("Label", section->transform());
    // The null entry stands for a label that is not there and has to be passed over.
    section->notFlipped = {label, nullptr};
    section->SetOrientation(Orientation::L);
    EXPECT_EQ(section->transform()->localScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(label->transform()->localScale(), Vec3(-1, 1, 1)); // reads right under the mirror
    section->SetOrientation(Orientation::TL);
    EXPECT_EQ(section->transform()->localScale(), Vec3(-1, 1, 1));
    section->SetOrientation(Orientation::R);
    EXPECT_EQ(section->transform()->localScale(), Vec3(1, 1, 1));
}

TEST_F(DockViewsTest, ALargerAmountAddsOnlyTheMissingSectionsAndConfiguredPositionsFallBackDownwards) {
    auto* dock = Create("Dock")->AddComponent<DockUI>();
    dock->x_right = 1.0f;
    dock->x_left = -1.0f;
    dock->Init({}, 1, 2);
    // Kept to compare pointers: growing the dock has to leave the existing section in place, not
    // build a new one at the same slot.
    DockSectionUI* second = dock->GetDockSection(2);
    dock->SetDockForShipAmount(3, 1);
    EXPECT_EQ(dock->GetDockSection(2), second);
    EXPECT_EQ(dock->currentAmount, 3);
    EXPECT_EQ(dock->lastPos, dock->GetDockSection(3)->transform()->localPosition());
    dock->SetDockForShipAmount(1, 1); // a smaller amount removes none
    EXPECT_EQ(dock->dockSections.size(), 3u);

    // Configured positions: beyond the last one, 2 lower for each slot more.
    auto* manual = Create("Manual")->AddComponent<DockUI>();
    manual->manuallyDefinedPositions = true;
    for (Vec3 at : {Vec3(1, 0, 0), Vec3(-1, -3, 0)}) {
        GameObject* point = Create("Position", manual->transform());
        point->transform()->SetLocalPosition(at);
        manual->positions.emplace_back(point);
    }
    // Cleared so that the message found below can only come from this Init.
    logs().Clear();
    manual->Init({}, 2, 4);
    EXPECT_EQ(manual->GetDockSection(2)->transform()->localPosition(), Vec3(-1, -3, 0));
    // Slot 3 is one past the two configured points, so -3 - 2 = -5; slot 4 is two past, so -3 - 4
    // = -7. x stays that of the last point.
    EXPECT_EQ(manual->GetDockSection(3)->transform()->localPosition(), Vec3(-1, -5, 0));
    EXPECT_EQ(manual->GetDockSection(4)->transform()->localPosition(), Vec3(-1, -7, 0));
    EXPECT_TRUE(logs().Contains(
        "Dock section position not configured for dock 2 and docksection 4. Returning dynamic fallback"));

    // With the flag set and no point at all there is nothing to count down from, and the section
    // stays at the origin.
    auto* none = Create("None")->AddComponent<DockUI>();
    none->manuallyDefinedPositions = true;
    none->Init({}, 3, 1);
    EXPECT_EQ(none->GetDockSection(1)->transform()->localPosition(), Vec3::zero());
    EXPECT_TRUE(logs().Contains("Docks section positions not configured for dock 3"));
}

TEST_F(DockViewsTest, SectionPanelsFollowTheLockState) {
    data().Worlds.at(1).ProgressStars = 2; // badges may show
    // Read from the world's configuration, so the test follows a change in the number of slots. It
    // must be more than 1, or first and last would be the same slot and the two pier checks would
    // contradict each other.
    const int lastOrd = WorldCatalog::GetWorldConfig(1).AmountStationsPerDock.at(1);
    DockSectionUI* first = Section(1);
    DockSectionUI* last = Section(lastOrd);
    struct Case {
        Locked state;
        bool unlocked, lockedNext, badge;
    };
    // The same two sections run through the cases in turn, so a state is entered from the one
    // before it. The badge appears with the unlocked panel; the five closed states differ in
    // whether lockedNextPanel shows.
    for (const Case& c : {Case{Locked::unlocked, true, false, true}, Case{Locked::unlockedLast, true, false, true},
                          Case{Locked::unlockable, false, true, false}, Case{Locked::locked_next, false, true, false},
                          Case{Locked::invisibleFirst, false, true, false}, Case{Locked::locked, false, false, false},
                          Case{Locked::invisible, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        for (DockSectionUI* section : {first, last}) {
            section->SetLockedState(c.state);
            EXPECT_EQ(section->currentLockedState, c.state);
            EXPECT_EQ(section->unlockedPanel->activeSelf(), c.unlocked);
            EXPECT_EQ(section->lockedNextPanel->activeSelf(), c.lockedNext);
            EXPECT_EQ(section->levelButton->globalContainer->activeSelf(), c.badge);
        }
        // Only the dock's last slot shows the pier's end.
        EXPECT_FALSE(first->lastPanel->activeSelf());
        EXPECT_EQ(last->lastPanel->activeSelf(), c.unlocked);
    }
    // Other values change nothing.
    first->SetLockedState(Locked::none);
    first->SetLockedState(static_cast<Locked>(9));
    // The state left by the last case of the loop.
    EXPECT_EQ(first->currentLockedState, Locked::invisible);
}

TEST_F(DockViewsTest, TheSilhouetteGlowsUntilAChampionStandsOnTheDockWhoIsDressedOnce) {
    Create("PrefabLoader")->AddComponent<PrefabLoader>();
    CharacterPrefab::Register();
    Create("CharacterPool")->AddComponent<CharacterPool>();
    data().Worlds.at(1).MaxQuestID = 1005;
    DockUI* dock = Dock(2);
    dock->UpdateSilhouette();
    EXPECT_TRUE(dock->silhouette->container->activeSelf());
    EXPECT_FALSE(dock->champion);

    data().Inventory.Champions.insert_or_assign(3, ChampionModel(3, 1, 1, 0));
    data().Worlds.at(1).Docks.at(1).AssignedChampionID = 3;
    dock->SetChampion();
    ASSERT_TRUE(dock->champion);
    EXPECT_EQ(dock->visuallyAssignedChampionID, 3);
    EXPECT_FALSE(dock->silhouette->container->activeSelf());
    EXPECT_EQ(dock->champion->transform()->position(), dock->championPoint->transform()->position());
    // The same champion again is left as it is: not reset, not re-dressed.
    dock->champion->EnableAmount(true, false);
    dock->SetChampion();
    EXPECT_TRUE(dock->champion->amountPanel->activeSelf());

    // Taken off the dock: back to the pool, the silhouette glows again.
    CharacterHandler* champion = dock->champion.get();
    data().Worlds.at(1).Docks.at(1).AssignedChampionID = 0;
    dock->SetChampion();
    EXPECT_FALSE(dock->champion);
    EXPECT_TRUE(CharacterPool::instance->Contains(champion));
    EXPECT_TRUE(dock->silhouette->container->activeSelf());

    // A closed first slot shows no silhouette.
    data().Worlds.at(1).Docks.at(1).Deliveries.at(1).Unlocked = false;
    dock->UpdateSilhouette();
    EXPECT_FALSE(dock->silhouette->container->activeSelf());
    engine::Resources::UnregisterTemplate("CharacterPrefab");
}

TEST_F(DockViewsTest, AChampionWhoCouldNotBeDressedIsNotTakenAsShownAndIsDressedOnceThePoolExists) {
    Create("PrefabLoader")->AddComponent<PrefabLoader>();
    CharacterPrefab::Register();
    data().Worlds.at(1).MaxQuestID = 1005;
    data().Inventory.Champions.insert_or_assign(3, ChampionModel(3, 1, 1, 0));
    data().Worlds.at(1).Docks.at(1).AssignedChampionID = 3;
    DockUI* dock = Dock(2);
    // No character pool yet: nobody stands, and nobody counts as shown.
    dock->SetChampion();
    EXPECT_FALSE(dock->champion);
    // Were the ID taken over as 3 here, the next SetChampion would see no difference and leave the
    // dock empty.
    EXPECT_EQ(dock->visuallyAssignedChampionID, 0);

    Create("CharacterPool")->AddComponent<CharacterPool>();
    dock->SetChampion();
    ASSERT_TRUE(dock->champion);
    EXPECT_EQ(dock->visuallyAssignedChampionID, 3);
    engine::Resources::UnregisterTemplate("CharacterPrefab");
}

TEST_F(DockViewsTest, TheDockPileIsFullAtFiveCarrierLoadsSplitOverTheOpenSlots) {
    auto* dock = Create("Dock")->AddComponent<DockUI>();
    dock->Init({}, 1, 2);
    Registry().SetDockUI(1, dock);
    DockSectionUI* section = dock->GetDockSection(1);
    GameObject* pileObject = Create("Pile", section->transform());
    section->pile = PrefabParts::Pile(*pileObject, "Pile", {}, {4, 0.22f, false});
    PileUI* pile = section->pile.get();
    // Opens the second slot, so two slots share the dock's five loads. Slot 2 needs no handler for
    // that; its flag in the data is enough.
    data().Worlds.at(1).Docks.at(1).Deliveries.at(2).Unlocked = true;

    GameObject* go = Create("Slot");
    auto* view = go->AddComponent<DeliveryUI>();
    auto* handler = go->AddComponent<DeliveryHandler>();
    Registry().SetDeliveryShipHandler(1, 1, handler);
    handler->Init(1, 1, 1);

    // No carrier: an empty pile.
    handler->Data()->StationCoins = 25.0;
    view->UpdatePile(0.0f);
    EXPECT_EQ(pile->currentFillAmount, 0);
    EXPECT_EQ(pile->storageText->GetComponent<RisingNumbers>()->targetAmount(), 0.0);

    auto* carrier = Create("Carrier")->AddComponent<CarrierHandler>();
    carrier->Init(1, 1);
    Registry().SetCarrierHandler(1, carrier);
    // What one open slot holds when its pile counts as full. A carrier load of 10 gives 10 / 2 * 5
    // = 25.
    const double load = carrier->OutputBoosted() / 2.0 * 5.0;
    // With a load of 0 the three cases would ask for different fills from the same goods.
    ASSERT_GT(load, 0.0);
    struct Case {
        double goods;
        float rate;
    };
    for (const Case& c : {Case{load, 1.0f}, Case{load / 2.0, 0.5f}, Case{0.0, 0.0f}}) {
        SCOPED_TRACE(c.goods);
        handler->Data()->StationCoins = c.goods;
        view->UpdatePile(0.0f);
        // The expected fill comes from the pile's own GetFillAmount, so the test does not depend
        // on how many steps the pile has. The label shows the goods themselves, not the rate.
        EXPECT_EQ(pile->currentFillAmount, pile->GetFillAmount(c.rate));
        EXPECT_EQ(pile->storageText->GetComponent<RisingNumbers>()->targetAmount(), c.goods);
    }
}

} // namespace
} // namespace vellora
