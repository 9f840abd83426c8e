#pragma once
#include "engine/render/Color.h"

namespace vellora {

// The colours that the template builders share.
class BuilderPalette {
public:
    BuilderPalette() = delete;

    // Dark brown text on light panels and cards.
    static constexpr engine::Color Ink = engine::Color::FromBytes(52, 40, 30);
    // The warm beige of the cards on the management and settings windows.
    static constexpr engine::Color Card = engine::Color::FromBytes(226, 196, 180);
    // The off-white of the shop's plates and the islands window's rows.
    static constexpr engine::Color Paper = engine::Color::FromBytes(255, 248, 236);
};

} // namespace vellora
