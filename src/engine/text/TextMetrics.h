#pragma once
#include <cstdint>
#include <string_view>

#include "engine/text/TextLayout.h"

namespace vellora::engine {

// How wide texts are, for every label of the process. The game installs the
// real font's measurer at start-up (windowed and headless alike, so layouts do
// not depend on having a window); without one a fixed estimate is used,
// which makes layouts in tests the same on every machine.
class TextMetrics {
public:
    static TextLayout::Size Measure(std::string_view text, const RichText::Style& style);
    static const TextLayout::Measurer& Measurer();
    // Null restores the estimate. Layouts made with the previous measurer
    // are redone when next used.
    static void Install(TextLayout::Measurer measurer);
    // Changes with every Install.
    static uint32_t generation();

    // The estimate: 0.55 x size per character, lines 1.2 x size high.
    static TextLayout::Size Estimate(std::string_view text, const RichText::Style& style);
};

} // namespace vellora::engine
