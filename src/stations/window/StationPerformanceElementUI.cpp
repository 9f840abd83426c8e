/*
 * Fills one stat tile from a look type and two numbers. Init takes title, unit and icon name from
 * the fixed table in LookFor, joins them with the formatted amounts and writes the result to
 * whichever widgets are bound. It overwrites what it set before, so the same tile can be filled
 * again on a refresh.
 */
#include "stations/window/StationPerformanceElementUI.h"

#include <string>

#include "core/NumberFormat.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vellora {

// The views point at string literals, so they stay valid after the call returns.
StationPerformanceElementUI::Look StationPerformanceElementUI::LookFor(LookType lookType) {
    switch (lookType) {
    case LookType::AmountPerSec: return {"Amount / s", "", "/s", "Icon_AmountPerSecond"};
    case LookType::AmountPerDelivery: return {"Amount / Delivery", "", "", "Icon_AmountPerDelivery"};
    case LookType::AmountPerCarry: return {"Amount / Carry", "", "", "Icon_AmountPerDelivery"};
    case LookType::AmountPerProduction: return {"Amount / Production", "", "", "Icon_AmountPerDelivery"};
    case LookType::AmountPerShipment: return {"Amount / Shipment", "", "", "Icon_AmountPerDelivery"};
    case LookType::CashPerShipment: return {"Coins / Shipment", "", "", "Icon_GoldCoins_large"};
    case LookType::CashPerProduction: return {"Coins / Production", "", "", "Icon_GoldCoins_large"};
    case LookType::CashPerSecond: return {"Coins / s", "", "/s", "Icon_GoldCoins_large"};
    case LookType::DeliveryTime: return {"Delivery Time", "", " s", "Icon_DeliveryTime"};
    case LookType::MaxWalkingTime: return {"Max Walking Time", "", " s", "Icon_DeliveryTime"};
    case LookType::ProductionTime: return {"Production Time", "", " s", "Icon_DeliveryTime"};
    case LookType::ShipmentTime: return {"Shipment Time", "", " s", "Icon_DeliveryTime"};
    case LookType::ChampBoost: return {"Champ Boost", "x", "", "Icon_ChampBoost"};
    }
    // Reached only by a value outside the enum; every view is then empty.
    return {};
}

void StationPerformanceElementUI::Init(LookType lookType, double amount, double addAmount,
                                       std::optional<engine::Vec2> anchorMin, std::optional<engine::Vec2> anchorMax) {
    const Look look = LookFor(lookType);
    // Prefix and suffix wrap the number without added spaces, so a unit brings its own: an amount
    // formatted as "5" becomes "5 s" for DeliveryTime and "x5" for ChampBoost.
    if (amountText)
        amountText->text = std::string(look.prefix) + NumberFormat::Default(amount, false) + std::string(look.suffix);
    if (addAmountText) {
        // A gain of zero or less hides the label. Visibility is set on every call, so a later
        // positive gain brings it back.
        const bool shown = addAmount > 0;
        if (shown) addAmountText->text = "+" + NumberFormat::Default(addAmount, false);
        addAmountText->gameObject()->SetActive(shown);
    }
    if (titleText) titleText->text = std::string(look.title);
    if (icon) icon->sprite = SpriteLoader::GetSpriteByName(look.icon);
    // Both corners are needed; with only one or neither, the tile keeps its placement.
    if (anchorMin && anchorMax) {
        engine::RectTransform* rt = engine::RectTransform::For(gameObject());
        rt->SetAnchors(*anchorMin, *anchorMax);
        // Zero offsets leave no margin around the anchors: the cell from (0.01, 0.58) to (0.49,
        // 0.92) covers 48% of the parent's width and 34% of its height.
        rt->SetOffsets({0, 0}, {0, 0});
    }
}

} // namespace vellora
