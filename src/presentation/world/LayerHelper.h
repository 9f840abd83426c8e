#pragma once
#include "engine/Vec3.h"

namespace vellora {

// The draw order of the world: lower objects are drawn in front.
class LayerHelper {
public:
    LayerHelper() = delete;

    // -(y x 100 truncated toward zero): 1.239 gives -123, -0.5 gives 50.
    // Heights beyond the integer range are clamped and a y that is not a
    // number gives 0, so objects parked far away still get an order.
    static int GetLayerForY(float y);
    static int GetLayerForPosition(engine::Vec3 currentPosition) { return GetLayerForY(currentPosition.y); }
};

} // namespace vellora
