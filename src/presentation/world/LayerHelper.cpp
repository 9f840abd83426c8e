#include "presentation/world/LayerHelper.h"

#include <algorithm>
#include <cmath>

namespace vellora {

int LayerHelper::GetLayerForY(float y) {
    const float scaled = std::trunc(y * 100.0f);
    if (std::isnan(scaled)) return 0;
    // The largest float below 2^31: its negation fits an int too.
    constexpr float limit = 2147483520.0f;
    return -static_cast<int>(std::clamp(scaled, -limit, limit));
}

} // namespace vellora
