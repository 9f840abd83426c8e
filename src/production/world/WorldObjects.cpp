/*
 * Keeps handles to the current world's handlers and views and gives them out as plain pointers.
 * The setters store a handle under its ordinal, its (dock, slot) pair or, for objects a world has
 * once, in a single member. The getters read it back and treat an absent entry and a dead one
 * alike, as null. Registration has to come before lookup, and since the registry keeps nothing
 * alive, a returned pointer is only good while its object exists.
 */
#include "production/world/WorldObjects.h"

#include <string>

#include "core/LogHelper.h"

namespace vellora {
namespace {
// The entry, or null; a dead entry counts as missing. Moves only, so that the
// tables of handlers declared elsewhere need no definition here.
template <class T, class K>
T* Find(const engine::OrderedMap<K, engine::Ref<T>>& table, const K& key) {
    // Two ways to miss: no entry under the key, or an entry whose handle no longer leads to an
    // object. The table is const here, so a lookup cannot add an entry.
    const engine::Ref<T>* entry = table.Find(key);
    return entry ? entry->get() : nullptr;
}

// Messages are built only on a miss: handlers look their views up every frame.
template <class T>
T* Missing(const std::string& message) {
    // Logs and gives a typed null, so a getter can do both in one return. T cannot be deduced from
    // the message and has to be named by the caller.
    LogHelper::LogWarning(message);
    return nullptr;
}

std::string NotFound(const std::string& what) { return what + " not found. Returning null."; }
// The std::string(" ") is needed: adding a literal to a char pointer does not compile. The longer
// overloads end in the first one, so ("DeliveryShipUI", 2, 3) reads "DeliveryShipUI 2 3 not found.
// Returning null."
std::string NotFound(const char* what, int ord) { return NotFound(what + std::string(" ") + std::to_string(ord)); }
std::string NotFound(const char* what, int dockOrd, int shipOrd) {
    return NotFound(what + std::string(" ") + std::to_string(dockOrd) + " " + std::to_string(shipOrd));
}
} // namespace

// The previous world's registry must have been cleared from `instance` by now, or lookups through
// it would not reach this one.
void WorldObjects::Awake() { ClaimInstance(false, false); }

// Registering an empty handle makes the getter miss again.
void WorldObjects::SetDockUI(int dockOrd, engine::Ref<DockUI> ui) { dockUIs_[dockOrd] = std::move(ui); }
void WorldObjects::SetCarrierHandler(int dockOrd, engine::Ref<CarrierHandler> handler) {
    carrierHandler_[dockOrd] = std::move(handler);
}
void WorldObjects::SetCarrierUI(int dockOrd, engine::Ref<CarrierUI> ui) { carrierUIs_[dockOrd] = std::move(ui); }
// The pair keeps slots of different docks apart: (1, 2) and (2, 1) are separate entries.
void WorldObjects::SetDeliveryShipHandler(int dockOrd, int shipOrd, engine::Ref<DeliveryHandler> handler) {
    deliveryShipHandlers_[{dockOrd, shipOrd}] = std::move(handler);
}
void WorldObjects::SetDeliveryShipUI(int dockOrd, int shipOrd, engine::Ref<DeliveryUI> ui) {
    deliveryShipUIs_[{dockOrd, shipOrd}] = std::move(ui);
}
void WorldObjects::SetFactoryHandler(int dockOrd, engine::Ref<FactoryHandler> handler) {
    factoryHandlers_[dockOrd] = std::move(handler);
}
void WorldObjects::SetFactoryUI(int dockOrd, engine::Ref<FactoryUI> ui) { factoryUIs_[dockOrd] = std::move(ui); }
// This table and the next two hold the same type under the same dock ordinal, so the compiler will
// not notice a view registered in the wrong one.
void WorldObjects::SetCarrierExport(int dockOrd, engine::Ref<CarrierCarrierUI> carrierExport) {
    carrierExport_[dockOrd] = std::move(carrierExport);
}
void WorldObjects::SetCarrierFactory(int dockOrd, engine::Ref<CarrierCarrierUI> carrierFactory) {
    carrierFactory_[dockOrd] = std::move(carrierFactory);
}
void WorldObjects::SetCarrierDelivery(int dockOrd, engine::Ref<CarrierCarrierUI> carrierDeliveryShip) {
    carrierDeliveryShip_[dockOrd] = std::move(carrierDeliveryShip);
}
// Keyed by monument ordinal in a table of its own, so monument 1 and dock 1 do not clash.
void WorldObjects::SetMonumentUI(int monumentOrd, engine::Ref<MonumentUI> monumentUI) {
    monumentUIs_[monumentOrd] = std::move(monumentUI);
}
void WorldObjects::SetExportShipUI(engine::Ref<ExportShipUI> ui) { exportShipUI_ = std::move(ui); }
void WorldObjects::SetExportHandler(engine::Ref<ExportHandler> handler) { exportHandler_ = std::move(handler); }
void WorldObjects::SetExportUI(engine::Ref<ExportUI> ui) { exportUI_ = std::move(ui); }
void WorldObjects::SetWorldBackgroundUI(engine::Ref<WorldBackgroundUI> ui) { worldBackgroundUI_ = std::move(ui); }
void WorldObjects::SetExportOrderHandler(engine::Ref<ExportOrderHandler> handler) {
    exportOrderHandler_ = std::move(handler);
}
void WorldObjects::SetExportOrderUI(engine::Ref<ExportOrderUI> ui) { exportOrderUI_ = std::move(ui); }

ExportShipUI* WorldObjects::GetExportShipUI() const {
    if (ExportShipUI* found = exportShipUI_.get()) return found;
    return Missing<ExportShipUI>(NotFound("ExportShipUI"));
}

// The pattern of the keyed getters: a hit returns before any text is built, and a miss pays for
// the message and the log.
DockUI* WorldObjects::GetDockUI(int dockOrd) const {
    if (DockUI* found = Find(dockUIs_, dockOrd)) return found;
    return Missing<DockUI>(NotFound("DockUI", dockOrd));
}

CarrierHandler* WorldObjects::GetCarrierHandler(int dockOrd, bool verbose) const {
    if (CarrierHandler* found = Find(carrierHandler_, dockOrd)) return found;
    // With verbose false the message is not even built, since only the chosen branch is evaluated;
    // probing often stays cheap.
    return verbose ? Missing<CarrierHandler>(NotFound("CarrierHandler", dockOrd)) : nullptr;
}

CarrierUI* WorldObjects::GetCarrierUI(int dockOrd) const {
    if (CarrierUI* found = Find(carrierUIs_, dockOrd)) return found;
    return Missing<CarrierUI>(NotFound("CarrierUI", dockOrd));
}

DeliveryHandler* WorldObjects::GetDeliveryShipHandler(int dockOrd, int shipOrd, bool verbose) const {
    // SlotKey is spelled out because Find deduces its key type from this argument too, and a bare
    // braced list would not deduce.
    if (DeliveryHandler* found = Find(deliveryShipHandlers_, SlotKey{dockOrd, shipOrd})) return found;
    return verbose ? Missing<DeliveryHandler>(NotFound("DeliveryShipHandler", dockOrd, shipOrd)) : nullptr;
}

DeliveryUI* WorldObjects::GetDeliveryShipUI(int dockOrd, int shipOrd) const {
    if (DeliveryUI* found = Find(deliveryShipUIs_, SlotKey{dockOrd, shipOrd})) return found;
    // There is no quiet form here, so a caller that asks each frame for a missing view logs a
    // warning each time.
    return Missing<DeliveryUI>(NotFound("DeliveryShipUI", dockOrd, shipOrd));
}

FactoryHandler* WorldObjects::GetFactoryHandler(int dockOrd) const {
    if (FactoryHandler* found = Find(factoryHandlers_, dockOrd)) return found;
    return Missing<FactoryHandler>(NotFound("FactoryHandler", dockOrd));
}

FactoryUI* WorldObjects::GetFactoryUI(int dockOrd) const {
    if (FactoryUI* found = Find(factoryUIs_, dockOrd)) return found;
    return Missing<FactoryUI>(NotFound("FactoryUI", dockOrd));
}

// The message's spelling is the one the log has always shown.
ExportHandler* WorldObjects::GetExportHandler() const {
    if (ExportHandler* found = exportHandler_.get()) return found;
    return Missing<ExportHandler>(NotFound("ExportHander"));
}

ExportUI* WorldObjects::GetExportUI(bool verbose) const {
    if (ExportUI* found = exportUI_.get()) return found;
    return verbose ? Missing<ExportUI>(NotFound("ExportUI")) : nullptr;
}

CarrierCarrierUI* WorldObjects::GetCarrierExport(int dockOrd) const {
    if (CarrierCarrierUI* found = Find(carrierExport_, dockOrd)) return found;
    // The label has a space, unlike the method's name; search the log for "Carrier Export".
    return Missing<CarrierCarrierUI>(NotFound("Carrier Export", dockOrd));
}

CarrierCarrierUI* WorldObjects::GetCarrierFactory(int dockOrd) const {
    if (CarrierCarrierUI* found = Find(carrierFactory_, dockOrd)) return found;
    return Missing<CarrierCarrierUI>(NotFound("Carrier Factory", dockOrd));
}

CarrierCarrierUI* WorldObjects::GetCarrierDelivery(int dockOrd) const {
    if (CarrierCarrierUI* found = Find(carrierDeliveryShip_, dockOrd)) return found;
    return Missing<CarrierCarrierUI>(NotFound("Carrier Delivery Ship", dockOrd));
}

WorldBackgroundUI* WorldObjects::GetWorldBackgroundUI() const {
    if (WorldBackgroundUI* found = worldBackgroundUI_.get()) return found;
    // This text does not go through NotFound, so a log search for "not found" will not show it.
    return Missing<WorldBackgroundUI>("WorldBackgroundUI is null.");
}

MonumentUI* WorldObjects::GetMonumentUI(int monumentOrd) const {
    if (MonumentUI* found = Find(monumentUIs_, monumentOrd)) return found;
    // The label is "Monument", not the class name: a miss on 2 reads "Monument 2 not found.
    // Returning null."
    return Missing<MonumentUI>(NotFound("Monument", monumentOrd));
}

} // namespace vellora
