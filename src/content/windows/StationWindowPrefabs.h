#pragma once

namespace vellora {
namespace engine {
class RectTransform;
}
class CarrierWindow;
class DeliveryWindow;
class ExportWindow;
class FactoryWindow;

// The contents of the station windows: a panel over the lower half of the
// screen, so the focused station stays in sight above it. Top to bottom:
// the arrows and the titles, the level block with its two bars, the stat
// tiles, and the row of champion card, automate button, x1 / max toggle and
// upgrade button.
class StationWindowPrefabs {
public:
    StationWindowPrefabs() = delete;

    static void DeliveryContent(DeliveryWindow& window, engine::RectTransform* panel);
    static void CarrierContent(CarrierWindow& window, engine::RectTransform* panel);
    // Six tiles; the factory's product stages below them.
    static void FactoryContent(FactoryWindow& window, engine::RectTransform* panel);
    static void ExportContent(ExportWindow& window, engine::RectTransform* panel);
};

} // namespace vellora
