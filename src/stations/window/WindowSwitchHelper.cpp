/*
 * Walks a ring of station windows for one dock and keeps the current position in static state.
 * ReportOpen or the local OpenWindow records the position; a click copies it, resolves the dock
 * through CycleDock, picks the neighbour and opens that window. A move to another kind of window
 * also closes the old one, while a step between delivery slots reuses the same window.
 */
#include "stations/window/WindowSwitchHelper.h"

#include <algorithm>

#include "core/GameData.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/export/ExportWindow.h"
#include "stations/factory/FactoryWindow.h"

namespace vellora {

engine::Static<WindowSwitchHelper::SwitchType> WindowSwitchHelper::CurrentType =
    WindowSwitchHelper::SwitchType{StationType::Delivery, 0, 0};
engine::Static<int> WindowSwitchHelper::currentDock = 0;

namespace {

using Switch = WindowSwitchHelper::SwitchType;

// Each window's opening and closing, by kind; the export window opens on
// the dock remembered.
void OpenWindow(const Switch& target) {
    // Recorded before the window opens and even when its instance is null, so the next click
    // continues from this target.
    WindowSwitchHelper::CurrentType = target;
    switch (target.type) {
    case StationType::Delivery:
        if (DeliveryWindow::instance) DeliveryWindow::instance->Open(target.dockOrd, target.shipOrd);
        break;
    case StationType::Carrier:
        if (CarrierWindow::instance) CarrierWindow::instance->Open(target.dockOrd);
        break;
    case StationType::Factory:
        if (FactoryWindow::instance) FactoryWindow::instance->Open(target.dockOrd);
        break;
    case StationType::Export:
        if (ExportWindow::instance) ExportWindow::instance->Open();
        break;
    }
}

void CloseWindow(StationType type) {
    WindowBase* window = nullptr;
    switch (type) {
    case StationType::Delivery: window = DeliveryWindow::instance.get(); break;
    case StationType::Carrier: window = CarrierWindow::instance.get(); break;
    case StationType::Factory: window = FactoryWindow::instance.get(); break;
    case StationType::Export: window = ExportWindow::instance.get(); break;
    }
    if (window) window->Close();
}

} // namespace

// A dock without a factory record counts as locked, which makes both directions skip the factory.
bool WindowSwitchHelper::FactoryUnlocked(int dockOrd) {
    const auto& factories = GameData::Factories();
    const auto it = factories.find(dockOrd);
    return it != factories.end() && it->second.Unlocked();
}

void WindowSwitchHelper::ReportOpen(StationType switchingType, int dockOrd, int shipOrd) {
    // Dock 0 means that the caller names no dock. With dock 3 remembered, a report of 0 keeps 3;
    // with nothing remembered yet it becomes 1.
    if (dockOrd == 0 && currentDock == 0) currentDock = 1;
    else if (dockOrd != 0) currentDock = dockOrd;
    CurrentType = SwitchType{switchingType, currentDock, shipOrd};
}

int WindowSwitchHelper::CycleDock() {
    // The explicit conversion takes the value out of the static wrapper so its field can be read.
    const int d = SwitchType(CurrentType).dockOrd;
    return GameData::Docks().count(d) ? d : 1;
}

// With slots 1 to 5 and the first three unlocked, last ends at 3 and slot 4 exists, so the result
// is 4; with all five unlocked it is 5. With none unlocked it is 1 if that slot exists, else 0. An
// unknown dock gives 1. The loop keeps the unlocked slot visited last, so it relies on Deliveries
// running in ascending order.
int WindowSwitchHelper::LastSlot(int dockOrd) {
    const auto& docks = GameData::Docks();
    const auto dock = docks.find(dockOrd);
    if (dock == docks.end()) return 1;
    int last = 0;
    for (const auto& [ord, ship] : dock->second.Deliveries)
        if (ship.Unlocked) last = ord;
    return dock->second.Deliveries.count(last + 1) ? last + 1 : last;
}

void WindowSwitchHelper::NextClick() {
    // A copy, because OpenWindow overwrites CurrentType.
    const SwitchType shown = CurrentType;
    const int d = CycleDock();
    switch (shown.type) {
    case StationType::Delivery:
        // At the last slot, or beyond it: no record lies ahead.
        if (shown.shipOrd >= LastSlot(d)) {
            CloseWindow(StationType::Delivery);
            OpenWindow({StationType::Export, d, 0});
        } else {
            // The same window shows the next slot, so nothing is closed.
            OpenWindow({StationType::Delivery, d, shown.shipOrd + 1});
        }
        break;
    case StationType::Export:
        // The new window opens first, so the camera's zoom from before the
        // first focus comes back while it stays open.
        OpenWindow({FactoryUnlocked(d) ? StationType::Factory : StationType::Carrier, d, 0});
        CloseWindow(StationType::Export);
        break;
    case StationType::Factory:
        CloseWindow(StationType::Factory);
        OpenWindow({StationType::Carrier, d, 0});
        break;
    case StationType::Carrier:
        CloseWindow(StationType::Carrier);
        OpenWindow({StationType::Delivery, d, 1});
        break;
    }
}

// Runs the ring of NextClick backwards: delivery slots downwards, carrier, factory if unlocked,
// export, then the last delivery slot.
void WindowSwitchHelper::PreviousClick() {
    const SwitchType shown = CurrentType;
    const int d = CycleDock();
    switch (shown.type) {
    case StationType::Delivery:
        // Also covers slot 0, the default when no slot was given.
        if (shown.shipOrd <= 1) {
            CloseWindow(StationType::Delivery);
            OpenWindow({StationType::Carrier, d, 0});
        } else {
            // The minimum pulls a position beyond the reachable slots back into range: from slot 7
            // with a last slot of 4, min(6, 4) opens slot 4.
            OpenWindow({StationType::Delivery, d, std::min(shown.shipOrd - 1, LastSlot(d))});
        }
        break;
    case StationType::Carrier:
        CloseWindow(StationType::Carrier);
        if (FactoryUnlocked(d)) OpenWindow({StationType::Factory, d, 0});
        else OpenWindow({StationType::Export, d, 0});
        break;
    case StationType::Factory:
        CloseWindow(StationType::Factory);
        OpenWindow({StationType::Export, d, 0});
        break;
    case StationType::Export:
        CloseWindow(StationType::Export);
        // Enters at the slot from which NextClick leaves for the export window, so the two arrows
        // undo each other here.
        OpenWindow({StationType::Delivery, d, LastSlot(d)});
        break;
    }
}

} // namespace vellora
