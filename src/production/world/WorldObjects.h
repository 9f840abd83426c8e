#pragma once
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

class CarrierCarrierUI;
class CarrierHandler;
class CarrierUI;
class DeliveryHandler;
class DeliveryUI;
class DockUI;
class ExportHandler;
class ExportOrderHandler;
class ExportOrderUI;
class ExportShipUI;
class ExportUI;
class FactoryHandler;
class FactoryUI;
class MonumentUI;
class WorldBackgroundUI;

// The registry of the current world: the panels its objects are spawned
// under, and each station's handler and view by dock ordinal, by (dock, slot)
// or by monument ordinal. A registry object is spawned afresh for every world;
// only the world builder registers, everybody looks up through `instance`.
//
// The registry owns nothing: an entry is a weak handle to a component of a
// world object, so an object destroyed with its world is simply not found.
// Lookups never fail loudly; a miss gives null and, unless the caller probes
// with verbose false, a warning.
//
// The Set operations take handles, so a caller registers a plain pointer of
// a class this header only declares.
class WorldObjects : public engine::Component, public engine::SingleInstance<WorldObjects> {
public:
    using SlotKey = std::pair<int, int>; // (dock ordinal, slot ordinal)
    template <class T>
    using ByOrd = engine::OrderedMap<int, engine::Ref<T>>;
    template <class T>
    using BySlot = engine::OrderedMap<SlotKey, engine::Ref<T>>;

    // Set in the template. `instance` is set by the registry that wakes while
    // none is set; the world builder clears it (assign null) before it spawns
    // the next world's registry.
    engine::Ref<engine::GameObject> deliveryShipsPanel; // delivery ships and land producers
    engine::Ref<engine::GameObject> worldBackgroundPanel;
    engine::Ref<engine::GameObject> docksPanel;
    engine::Ref<engine::GameObject> exportPanel;   // export ship, export station, order platform
    engine::Ref<engine::GameObject> townhallPanel; // monuments
    engine::Ref<engine::GameObject> factoryPanel;
    engine::Ref<engine::GameObject> carrierPanel;              // carrier buildings and boats
    engine::Ref<engine::GameObject> backgroundAnimationsPanel; // reward icons started by station views
    engine::Ref<engine::GameObject> characterPanel;
    engine::Ref<engine::GameObject> battleMapPanel;
    engine::Ref<engine::GameObject> characterPoolPanel;
    engine::Ref<engine::GameObject> battleObjectPanel;

    // Registration; a second one under the same key replaces the first.
    void SetDockUI(int dockOrd, engine::Ref<DockUI> ui);
    void SetCarrierHandler(int dockOrd, engine::Ref<CarrierHandler> handler);
    void SetCarrierUI(int dockOrd, engine::Ref<CarrierUI> ui);
    void SetDeliveryShipHandler(int dockOrd, int shipOrd, engine::Ref<DeliveryHandler> handler);
    void SetDeliveryShipUI(int dockOrd, int shipOrd, engine::Ref<DeliveryUI> ui);
    void SetFactoryHandler(int dockOrd, engine::Ref<FactoryHandler> handler);
    void SetFactoryUI(int dockOrd, engine::Ref<FactoryUI> ui);
    void SetCarrierExport(int dockOrd, engine::Ref<CarrierCarrierUI> carrierExport);
    void SetCarrierFactory(int dockOrd, engine::Ref<CarrierCarrierUI> carrierFactory);
    void SetCarrierDelivery(int dockOrd, engine::Ref<CarrierCarrierUI> carrierDeliveryShip);
    void SetMonumentUI(int monumentOrd, engine::Ref<MonumentUI> monumentUI);
    void SetExportShipUI(engine::Ref<ExportShipUI> ui);
    void SetExportHandler(engine::Ref<ExportHandler> handler);
    void SetExportUI(engine::Ref<ExportUI> ui);
    void SetWorldBackgroundUI(engine::Ref<WorldBackgroundUI> ui);
    void SetExportOrderHandler(engine::Ref<ExportOrderHandler> handler);
    void SetExportOrderUI(engine::Ref<ExportOrderUI> ui);

    // Lookups: the registered object, or null with a warning. The ones with
    // `verbose` warn only when it is true; pass false to probe for a station
    // that may not exist.
    ExportShipUI* GetExportShipUI() const;
    DockUI* GetDockUI(int dockOrd) const;
    CarrierHandler* GetCarrierHandler(int dockOrd, bool verbose = true) const;
    CarrierUI* GetCarrierUI(int dockOrd) const;
    DeliveryHandler* GetDeliveryShipHandler(int dockOrd, int shipOrd, bool verbose = true) const;
    DeliveryUI* GetDeliveryShipUI(int dockOrd, int shipOrd) const;
    FactoryHandler* GetFactoryHandler(int dockOrd) const;
    FactoryUI* GetFactoryUI(int dockOrd) const;
    ExportHandler* GetExportHandler() const;
    ExportUI* GetExportUI(bool verbose = true) const;
    CarrierCarrierUI* GetCarrierExport(int dockOrd) const;
    CarrierCarrierUI* GetCarrierFactory(int dockOrd) const;
    CarrierCarrierUI* GetCarrierDelivery(int dockOrd) const;
    WorldBackgroundUI* GetWorldBackgroundUI() const;
    MonumentUI* GetMonumentUI(int monumentOrd) const;
    // No warning: the entry, possibly null.
    ExportOrderHandler* GetExportOrderHandler() const { return exportOrderHandler_.get(); }
    ExportOrderUI* GetExportOrderUI() const { return exportOrderUI_.get(); }

    // The tables, in registration order, for reading.
    const ByOrd<DockUI>& dockUIs() const { return dockUIs_; }
    const ByOrd<MonumentUI>& monumentUIs() const { return monumentUIs_; }
    const ByOrd<CarrierHandler>& carrierHandler() const { return carrierHandler_; }
    const ByOrd<CarrierUI>& carrierUIs() const { return carrierUIs_; }
    const ByOrd<CarrierCarrierUI>& carrierFactory() const { return carrierFactory_; }
    const ByOrd<CarrierCarrierUI>& carrierExport() const { return carrierExport_; }
    const ByOrd<CarrierCarrierUI>& carrierDeliveryShip() const { return carrierDeliveryShip_; }
    const BySlot<DeliveryHandler>& deliveryShipHandlers() const { return deliveryShipHandlers_; }
    const BySlot<DeliveryUI>& deliveryShipUIs() const { return deliveryShipUIs_; }
    const ByOrd<FactoryHandler>& factoryHandlers() const { return factoryHandlers_; }
    const ByOrd<FactoryUI>& factoryUIs() const { return factoryUIs_; }

protected:
    void Awake() override;

private:
    ByOrd<DockUI> dockUIs_;
    ByOrd<MonumentUI> monumentUIs_;
    ByOrd<CarrierHandler> carrierHandler_;
    ByOrd<CarrierUI> carrierUIs_;
    ByOrd<CarrierCarrierUI> carrierFactory_;
    ByOrd<CarrierCarrierUI> carrierExport_;
    ByOrd<CarrierCarrierUI> carrierDeliveryShip_;
    BySlot<DeliveryHandler> deliveryShipHandlers_;
    BySlot<DeliveryUI> deliveryShipUIs_;
    ByOrd<FactoryHandler> factoryHandlers_;
    ByOrd<FactoryUI> factoryUIs_;
    engine::Ref<ExportHandler> exportHandler_;
    engine::Ref<ExportUI> exportUI_;
    engine::Ref<ExportShipUI> exportShipUI_;
    engine::Ref<ExportOrderHandler> exportOrderHandler_;
    engine::Ref<ExportOrderUI> exportOrderUI_;
    engine::Ref<WorldBackgroundUI> worldBackgroundUI_;
};

} // namespace vellora
