/*
 * Compares a draw list with a kept copy and replaces the copy when they differ. The copy's layout
 * pointers are nulled and the layouts stored by value in texts_, in command order, so it does not
 * depend on the caller's layouts staying alive.
 */
#include "engine/render/StillFrameDetector.h"

namespace vellora::engine {

bool StillFrameDetector::Same(const DrawList& list) {
    bool same = has_ && list.width == previous_.width && list.height == previous_.height &&
                list.commands.size() == previous_.commands.size() && list.vertices == previous_.vertices &&
                list.indices == previous_.indices;
    size_t text = 0;
    for (size_t i = 0; same && i < list.commands.size(); ++i) {
        DrawCommand c = list.commands[i];
        const TextLayout::Result* layout = c.layout;
        // The kept commands have null layouts, so this one needs the same before the comparison.
        c.layout = nullptr;
        if (!(c == previous_.commands[i])) same = false;
        else if (layout && (text >= texts_.size() || !(*layout == texts_[text++]))) same = false;
    }
    if (same) return true;

    previous_.width = list.width;
    previous_.height = list.height;
    previous_.commands = list.commands;
    previous_.vertices = list.vertices;
    previous_.indices = list.indices;
    texts_.clear();
    for (DrawCommand& c : previous_.commands) {
        if (c.layout) texts_.push_back(*c.layout);
        c.layout = nullptr;
    }
    has_ = true;
    return false;
}

} // namespace vellora::engine
