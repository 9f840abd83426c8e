#pragma once

namespace vellora {
namespace engine {
class RectTransform;
} // namespace engine
class AdOfferWindow;
class DoubleAdWindow;
class NoAdWindow;

// The dialogs of the rewarded ads: a drifting offer's, the double-income
// boost with its daily bonus box and the no-ad notice with its retry.
class AdWindowPrefabs {
public:
    AdWindowPrefabs() = delete;

    static void AdOfferContent(AdOfferWindow& window, engine::RectTransform* panel);
    static void DoubleAdContent(DoubleAdWindow& window, engine::RectTransform* panel);
    static void NoAdContent(NoAdWindow& window, engine::RectTransform* panel);
};

} // namespace vellora
