/*
 * Shows one ordered product. InitStatic sets picture and volume once, and InitDynamic builds on it
 * to keep fill, percentage and check mark in step with the order in progress. While the component
 * is enabled, an order change event runs UpdateUI, which reads the order afresh from GameData.
 * `dynamic` and `slot` decide whether UpdateUI acts, so events reaching a static card change
 * nothing.
 */
#include "stations/orders/ExportOrderWindowProductUI.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "production/factory/FactoryCatalog.h"
#include "production/orders/ExportOrderHandler.h"

namespace vellora {

std::string ExportOrderWindowProductUI::ProgressText(float progress) {
    // NaN is caught first because clamp would pass it on and its cast to int is undefined. 0.001
    // gives 1 %, 0.421 gives 43 %, and 1.5 is held at 100 %.
    const float percent = std::isnan(progress) ? 0.0f : std::clamp(std::ceil(progress * 100.0f), 0.0f, 100.0f);
    return std::to_string(static_cast<int>(percent)) + " %";
}

void ExportOrderWindowProductUI::OnEnable() {
    ExportOrderHandler::OnOrderChangeEvent.Add(this, &ExportOrderWindowProductUI::UpdateUI);
    // Order changes made while the component was disabled did not reach it, so it catches up here.
    UpdateUI();
}

void ExportOrderWindowProductUI::OnDisable() {
    ExportOrderHandler::OnOrderChangeEvent.Remove(this, &ExportOrderWindowProductUI::UpdateUI);
}

void ExportOrderWindowProductUI::InitStatic(int dock, int incomingID) {
    slot = dock;
    dynamic = false;
    if (progressText) progressText->gameObject()->SetActive(false);
    const auto& factories = GameData::Factories();
    const auto factory = factories.find(dock);
    const engine::Sprite* sprite =
        factory != factories.end()
            ? FactoryCatalog::GetProductIconLarge(GameData::CurrentWorldID(), dock, factory->second.Stage)
            : nullptr;
    if (transparentProduct) transparentProduct->sprite = sprite;
    if (filledProduct) {
        filledProduct->sprite = sprite;
        filledProduct->fill.amount = 1.0f;
    }
    if (!volumeText) return;
    const ExportOrderModel& order = GameData::ExportOrder();
    // The save always holds the map; an empty one stands for "no offers".
    if (order.IncomingOrders.empty() && !order.InProgress) {
        volumeText->text = "VOLUME\n?";
        return;
    }
    // An offer with this ID goes first. Without one, or if it does not ask for this dock's
    // product, the order in progress supplies the volume; if that lacks the dock too, the text
    // stays as it was.
    const auto offer = order.IncomingOrders.find(incomingID);
    if (offer != order.IncomingOrders.end()) {
        const auto target = offer->second.OrderTarget.find(dock);
        if (target != offer->second.OrderTarget.end()) {
            volumeText->text = "VOLUME\n" + NumberFormat::Default(target->second);
            return;
        }
    }
    const auto target = order.OrderTarget.find(dock);
    if (target != order.OrderTarget.end()) volumeText->text = "VOLUME\n" + NumberFormat::Default(target->second);
}

void ExportOrderWindowProductUI::InitDynamic(int dock) {
    // InitStatic clears `dynamic`, so the flag must be set after it, or UpdateUI would return at
    // once.
    InitStatic(dock, 0);
    dynamic = true;
    UpdateUI();
}

void ExportOrderWindowProductUI::UpdateUI() {
    if (!dynamic || slot == 0) return;
    const ExportOrderModel& order = GameData::ExportOrder();
    if (!order.AmountAtStation.contains(slot) || !order.OrderTarget.contains(slot)) return;
    const float progress = order.OrderProgress(slot);
    if (progressText) progressText->text = ProgressText(progress);
    if (filledProduct) filledProduct->fill.amount = progress;
    // At 0.995 the label already reads 100 % but stays visible, as the check mark replaces it only
    // from DoneShare on.
    const bool done = progress >= DoneShare;
    if (checkMark) checkMark->SetActive(done);
    if (progressText) progressText->gameObject()->SetActive(!done);
}

} // namespace vellora
