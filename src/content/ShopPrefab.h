#pragma once

namespace vellora {
namespace engine {
class RectTransform;
} // namespace engine
class ShopWindow;

// The shop window's content: the free-box widget along its top (the chest,
// the countdown, the open button and the not-ready button in its place).
class ShopPrefab {
public:
    ShopPrefab() = delete;

    static void WindowContent(ShopWindow& window, engine::RectTransform* content);
};

} // namespace vellora
