#pragma once
#include <optional>
#include <string_view>

#include "engine/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine

// One stat tile of a station window: title, value with its unit, the value
// the offered purchase adds, and an icon, all by look.
//
// Its template is built by content/windows/StationWindowPrefabs.cpp.
class StationPerformanceElementUI : public engine::Component {
public:
    enum class LookType {
        AmountPerSec = 0,
        AmountPerDelivery = 1,
        AmountPerCarry = 2,
        AmountPerProduction = 3,
        AmountPerShipment = 4,
        CashPerShipment = 5,
        CashPerProduction = 6,
        CashPerSecond = 7,
        DeliveryTime = 8,
        MaxWalkingTime = 9,
        ProductionTime = 10,
        ShipmentTime = 11,
        ChampBoost = 12,
    };

    // A tile's place in its window's stat panel (anchor fractions).
    struct Cell {
        engine::Vec2 min;
        engine::Vec2 max;
    };
    // The four-tile grid of the delivery and carrier windows, top left first.
    static constexpr Cell FourGrid[4] = {{{0.01f, 0.58f}, {0.49f, 0.92f}},
                                         {{0.51f, 0.58f}, {0.99f, 0.92f}},
                                         {{0.01f, 0.08f}, {0.49f, 0.42f}},
                                         {{0.51f, 0.08f}, {0.99f, 0.42f}}};
    // The six-tile grid of the factory and export windows, row by row.
    static constexpr Cell SixGrid[6] = {{{0.01f, 0.71f}, {0.49f, 0.93f}}, {{0.51f, 0.71f}, {0.99f, 0.93f}},
                                        {{0.01f, 0.39f}, {0.49f, 0.61f}}, {{0.51f, 0.39f}, {0.99f, 0.61f}},
                                        {{0.01f, 0.07f}, {0.49f, 0.29f}}, {{0.51f, 0.07f}, {0.99f, 0.29f}}};

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> addAmountText;

    void Init(LookType lookType, double amount, double addAmount, std::optional<engine::Vec2> anchorMin = {},
              std::optional<engine::Vec2> anchorMax = {});
    void Init(LookType lookType, double amount, double addAmount, const Cell& cell) {
        Init(lookType, amount, addAmount, cell.min, cell.max);
    }

    struct Look {
        std::string_view title;
        std::string_view prefix;
        std::string_view suffix;
        std::string_view icon;
    };
    static Look LookFor(LookType lookType);
};

} // namespace vellora
