/*
 * Holds one measurer for the whole process, created on first use, and a generation number that
 * lets holders of older layouts notice a change.
 */
#include "engine/text/TextMetrics.h"

#include <cmath>

namespace vellora::engine {
namespace {

struct State {
    TextLayout::Measurer installed;
    TextLayout::Measurer active = TextMetrics::Estimate;
    uint32_t generation = 1;
};
State& state() {
    static State s;
    return s;
}

} // namespace

// A size that is not finite and positive counts as 0. Three characters at size 20 give 33 by 24.
TextLayout::Size TextMetrics::Estimate(std::string_view text, const RichText::Style& style) {
    const float size = std::isfinite(style.size) && style.size > 0.0f ? style.size : 0.0f;
    size_t codePoints = 0;
    // Skips UTF-8 continuation bytes, so a two-byte character counts once.
    for (char c : text) codePoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return {0.55f * size * static_cast<float>(codePoints), 1.2f * size};
}

TextLayout::Size TextMetrics::Measure(std::string_view text, const RichText::Style& style) {
    return state().active(text, style);
}

const TextLayout::Measurer& TextMetrics::Measurer() { return state().active; }

void TextMetrics::Install(TextLayout::Measurer measurer) {
    State& s = state();
    s.installed = std::move(measurer);
    // Never left empty, so Measure can call it unchecked.
    s.active = s.installed ? s.installed : TextLayout::Measurer(Estimate);
    ++s.generation;
}

uint32_t TextMetrics::generation() { return state().generation; }

} // namespace vellora::engine
