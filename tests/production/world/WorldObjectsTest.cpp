/*
 * Exercises the registry through which the scene's handlers and UI components find each other.
 * Each test spawns a registry from the prefab with BuildWorld, hangs components under its panels,
 * registers them under their ordinals and reads them back. A lookup that finds nothing returns
 * null and, depending on the getter and its flag, logs one warning. Because destroyed objects stay
 * around until the end of the frame, the tests also cover the time in which an old and a new world
 * exist together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/world/WorldObjectPrefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "progression/monuments/MonumentUI.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/export/ExportShipUI.h"
#include "stations/factory/FactoryUI.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::LogLevel;

class WorldObjectsTest : public test::EngineTest {
protected:
    // The prefab has to be registered before BuildWorld can instantiate it by name, and the panel
    // must exist because each registry is parented to it.
    void SetUp() override {
        EngineTest::SetUp();
        WorldObjectPrefab::Register();
        worldObjectsPanel = Create("WorldObjectsPanel");
    }

    // What the world builder does at the start of every world: the old
    // world's objects go, the registry is cleared, a new one is spawned.
    WorldObjects* BuildWorld() {
        // Loops over a copy of the child list, so destroying a child cannot disturb the iteration.
        for (engine::Transform* child : std::vector<engine::Transform*>(worldObjectsPanel->transform()->children()))
            engine::Object::Destroy(child->gameObject());
        // The old registry is only marked for destruction at this point, and a new one does not
        // take over while instance is set. Without this reset the spawned registry would not
        // become the instance.
        WorldObjects::instance = nullptr;
        GameObject* root = engine::Resources::Instantiate(WorldObjectPrefab::Name, {}, worldObjectsPanel->transform());
        return root ? root->GetComponent<WorldObjects>() : nullptr;
    }

    // Creates an object of the given name under the panel and returns its new component. It is not
    // registered anywhere; the test does that itself with the matching setter.
    template <class T>
    T* Spawn(const engine::Ref<GameObject>& panel, const std::string& name) {
        return Create(name, panel->transform())->AddComponent<T>();
    }

    // Copies the texts of the warnings in the order they were logged and leaves out other levels,
    // so tests that care about those look at logs() as well.
    std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (const auto& line : logs().Lines())
            if (line.level == LogLevel::Warning) out.push_back(line.text);
        return out;
    }

    GameObject* worldObjectsPanel = nullptr;
};

TEST_F(WorldObjectsTest, RegistryOfTheTemplateIsTheInstanceWithItsPanels) {
    WorldObjects* first = BuildWorld();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(WorldObjects::instance.get(), first);
    // The list holds addresses of the panel references, so each member itself is tested. The check
    // that it is set must abort the test, since the next line dereferences it.
    for (const auto* panel :
         {&first->deliveryShipsPanel, &first->worldBackgroundPanel, &first->docksPanel, &first->exportPanel,
          &first->townhallPanel, &first->factoryPanel, &first->carrierPanel, &first->backgroundAnimationsPanel,
          &first->characterPanel, &first->battleMapPanel, &first->characterPoolPanel, &first->battleObjectPanel}) {
        ASSERT_TRUE(*panel);
        EXPECT_EQ((*panel)->transform()->parent(), first->transform());
    }

    // A second registry while one is set does not take over.
    GameObject* stray = engine::Resources::Instantiate(WorldObjectPrefab::Name);
    EXPECT_EQ(WorldObjects::instance.get(), first);
    EXPECT_TRUE(stray->IsAlive());
}

TEST_F(WorldObjectsTest, MissingEntriesGiveNullWithTheirWarning) {
    WorldObjects* registry = BuildWorld();
    ASSERT_NE(registry, nullptr);
    struct Case {
        // The getters return pointers to different component types; converting them all to const
        // void* lets one table hold every lookup.
        std::function<const void*()> lookup;
        const char* warning; // nullptr: none
    };
    const WorldObjects& r = *registry;
    // For the getters with a bool, true asks for the warning and false keeps a miss silent. The
    // two export order getters have no such flag and stay silent on a miss.
    const Case cases[] = {
        {[&] { return r.GetExportShipUI(); }, "ExportShipUI not found. Returning null."},
        {[&] { return r.GetDockUI(4); }, "DockUI 4 not found. Returning null."},
        {[&] { return r.GetCarrierHandler(2, true); }, "CarrierHandler 2 not found. Returning null."},
        {[&] { return r.GetCarrierHandler(2, false); }, nullptr},
        {[&] { return r.GetCarrierUI(3); }, "CarrierUI 3 not found. Returning null."},
        {[&] { return r.GetDeliveryShipHandler(1, 3, true); }, "DeliveryShipHandler 1 3 not found. Returning null."},
        {[&] { return r.GetDeliveryShipHandler(1, 3, false); }, nullptr},
        {[&] { return r.GetDeliveryShipUI(2, 11); }, "DeliveryShipUI 2 11 not found. Returning null."},
        {[&] { return r.GetFactoryHandler(1); }, "FactoryHandler 1 not found. Returning null."},
        {[&] { return r.GetFactoryUI(-1); }, "FactoryUI -1 not found. Returning null."},
        {[&] { return r.GetExportHandler(); }, "ExportHander not found. Returning null."},
        {[&] { return r.GetExportUI(true); }, "ExportUI not found. Returning null."},
        {[&] { return r.GetExportUI(false); }, nullptr},
        {[&] { return r.GetCarrierExport(1); }, "Carrier Export 1 not found. Returning null."},
        {[&] { return r.GetCarrierFactory(2); }, "Carrier Factory 2 not found. Returning null."},
        {[&] { return r.GetCarrierDelivery(3); }, "Carrier Delivery Ship 3 not found. Returning null."},
        {[&] { return r.GetWorldBackgroundUI(); }, "WorldBackgroundUI is null."},
        {[&] { return r.GetMonumentUI(2); }, "Monument 2 not found. Returning null."},
        {[&] { return r.GetExportOrderHandler(); }, nullptr},
        {[&] { return r.GetExportOrderUI(); }, nullptr},
    };
    for (const auto& c : cases) {
        // Starting each case with an empty log makes "exactly one warning" and "nothing at all"
        // meaningful per lookup.
        logs().Clear();
        EXPECT_EQ(c.lookup(), nullptr);
        const auto warnings = Warnings();
        if (!c.warning) {
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(logs().Lines().empty()) << logs().Lines().front().text;
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u) << c.warning;
        // The full text is the message, a blank line and the stack trace the fixture supplies, so
        // a changed separator fails here too.
        EXPECT_EQ(warnings[0], std::string(c.warning) + "\n\n" + stackTrace);
        EXPECT_EQ(logs().Lines().size(), 1u);
    }
}

TEST_F(WorldObjectsTest, SecondRegistrationUnderAKeyReplacesTheFirst) {
    WorldObjects* r = BuildWorld();
    auto* factoryA = Spawn<FactoryUI>(r->factoryPanel, "FactoryA");
    auto* factoryB = Spawn<FactoryUI>(r->factoryPanel, "FactoryB");
    auto* factory1 = Spawn<FactoryUI>(r->factoryPanel, "Factory1");
    // Key 2 is registered before key 1 so that insertion order and key order differ. That is what
    // makes the position check on EntryAt(0) below worth having.
    r->SetFactoryUI(2, factoryA);
    r->SetFactoryUI(1, factory1);
    r->SetFactoryUI(2, factoryB);
    EXPECT_EQ(r->GetFactoryUI(2), factoryB);
    EXPECT_EQ(r->GetFactoryUI(1), factory1);
    ASSERT_EQ(r->factoryUIs().size(), 2u);
    EXPECT_EQ(r->factoryUIs().EntryAt(0).first, 2); // keeps its place

    auto* slotA = Spawn<DeliveryUI>(r->deliveryShipsPanel, "SlotA");
    auto* slotB = Spawn<DeliveryUI>(r->deliveryShipsPanel, "SlotB");
    // Dock and slot form an ordered key: (1, 2) and (2, 1) must stay separate entries.
    r->SetDeliveryShipUI(1, 2, slotA);
    r->SetDeliveryShipUI(2, 1, slotB);
    EXPECT_EQ(r->GetDeliveryShipUI(1, 2), slotA);
    EXPECT_EQ(r->GetDeliveryShipUI(2, 1), slotB);
    // The same component may stand under two keys; slotB now answers for (1, 2) as well as (2, 1).
    r->SetDeliveryShipUI(1, 2, slotB);
    EXPECT_EQ(r->GetDeliveryShipUI(1, 2), slotB);

    // The export station swaps its ship for another look.
    auto* shipA = Spawn<ExportShipUI>(r->exportPanel, "ShipA");
    auto* shipB = Spawn<ExportShipUI>(r->exportPanel, "ShipB");
    r->SetExportShipUI(shipA);
    r->SetExportShipUI(shipB);
    // The old ship is destroyed after the new one is registered, and its end must not clear the
    // entry that now points to shipB.
    engine::Object::Destroy(shipA->gameObject());
    EXPECT_EQ(r->GetExportShipUI(), shipB);

    auto* legA = Spawn<CarrierCarrierUI>(r->carrierPanel, "LegA");
    // The export and factory legs are kept in separate tables, so one component can be registered
    // in both under the same carrier.
    r->SetCarrierExport(1, legA);
    r->SetCarrierFactory(1, legA);
    EXPECT_EQ(r->GetCarrierExport(1), legA);
    EXPECT_EQ(r->GetCarrierFactory(1), legA);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(WorldObjectsTest, RebuildForgetsTheOldWorld) {
    // World of three docks.
    WorldObjects* old = BuildWorld();
    std::vector<DockUI*> oldDocks;
    for (int d = 1; d <= 3; ++d) {
        oldDocks.push_back(Spawn<DockUI>(old->docksPanel, "Dock" + std::to_string(d)));
        old->SetDockUI(d, oldDocks.back());
    }
    auto* background = Spawn<WorldBackgroundUI>(old->worldBackgroundPanel, "Background");
    old->SetWorldBackgroundUI(background);
    auto* monument = Spawn<MonumentUI>(old->townhallPanel, "Monument");
    old->SetMonumentUI(1, monument);
    EXPECT_EQ(old->GetDockUI(3), oldDocks[2]);
    EXPECT_EQ(old->GetMonumentUI(1), monument);

    // Switch to a world of two docks: the registry is new and empty.
    WorldObjects* next = BuildWorld();
    ASSERT_NE(next, nullptr);
    // The old registry has not been removed yet because no frame has ended, so both exist here and
    // the addresses must differ.
    EXPECT_NE(next, old);
    EXPECT_EQ(WorldObjects::instance.get(), next);
    // Registers only docks 1 and 2, so an answer for dock 3 later could come only from the old
    // world.
    for (int d = 1; d <= 2; ++d) next->SetDockUI(d, Spawn<DockUI>(next->docksPanel, "Dock" + std::to_string(d)));
    ASSERT_NE(next->GetDockUI(2), nullptr);
    EXPECT_NE(next->GetDockUI(2), oldDocks[1]);
    Step(); // the old world's objects go at the end of the frame

    // Drops earlier messages so that the list compared below holds just the three misses, in the
    // order of the calls.
    logs().Clear();
    EXPECT_NE(next->GetDockUI(2), nullptr);
    EXPECT_EQ(next->GetDockUI(3), nullptr);
    EXPECT_EQ(next->GetWorldBackgroundUI(), nullptr);
    EXPECT_EQ(next->GetMonumentUI(1), nullptr);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "DockUI 3 not found. Returning null.\n\n" + stackTrace,
                              "WorldBackgroundUI is null.\n\n" + stackTrace,
                              "Monument 1 not found. Returning null.\n\n" + stackTrace,
                          }));
}

TEST_F(WorldObjectsTest, AnEntryDestroyedWithoutARebuildCountsAsMissing) {
    WorldObjects* r = BuildWorld();
    auto* dock = Spawn<DockUI>(r->docksPanel, "Dock1");
    r->SetDockUI(1, dock);
    // No Step() follows, so the object has not yet been removed at the end of a frame. The lookup
    // must treat it as missing at once and must not hand out the stored pointer.
    engine::Object::Destroy(dock->gameObject());
    EXPECT_EQ(r->GetDockUI(1), nullptr);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"DockUI 1 not found. Returning null.\n\n" + stackTrace});
}

} // namespace
} // namespace vellora
