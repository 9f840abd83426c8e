#pragma once

namespace vellora {
namespace engine {
class RectTransform;
} // namespace engine
class DoubleAdWindow;
class NoAdWindow;

// The dialogs of the rewarded ads: the double-income boost with its daily
// bonus box and the no-ad notice with its retry.
class AdWindowPrefabs {
public:
    AdWindowPrefabs() = delete;

    static void DoubleAdContent(DoubleAdWindow& window, engine::RectTransform* panel);
    static void NoAdContent(NoAdWindow& window, engine::RectTransform* panel);
};

} // namespace vellora
