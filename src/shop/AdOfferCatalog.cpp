#include "shop/AdOfferCatalog.h"

namespace vellora {

std::optional<std::string> AdOfferCatalog::GetAdIconByType(Type type) {
    switch (type) {
    case Type::FreeCoins:
    case Type::AdCoins: return "Icon_GoldCoins_large";
    case Type::AdTokens: return "Icon_StarToken_large";
    case Type::AdGems: return "Icon_GemBlue_large";
    case Type::AdBottleneckDeliveries: return "icon_DockAd_1";
    case Type::AdBottleneckCarriers: return "IconBox2_iso";
    case Type::AdBottleneckFactories: return "Icon_FactoryAd_1";
    case Type::AdBottleneckExport: return "icon_ExportAd_1";
    case Type::NightSkip: return "Icon_Rocket";
    }
    return std::nullopt;
}

engine::Color AdOfferCatalog::GetBackgroundColorByType(Type type) {
    using engine::Color;
    switch (type) {
    case Type::FreeCoins:
    case Type::AdCoins: return Color::FromBytes(255, 182, 0);
    case Type::AdTokens: return Color::FromBytes(134, 0, 255);
    case Type::AdGems: return Color::FromBytes(14, 206, 252);
    case Type::AdBottleneckDeliveries: return Color::FromBytes(0, 99, 255);
    case Type::AdBottleneckCarriers: return Color::FromBytes(15, 81, 0);
    case Type::AdBottleneckFactories: return Color::FromBytes(255, 128, 7);
    case Type::AdBottleneckExport: return Color::FromBytes(13, 199, 204);
    case Type::NightSkip: return Color::FromBytes(12, 42, 135);
    }
    return Color::white();
}

} // namespace vellora
