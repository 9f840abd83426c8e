#pragma once
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace vellora::engine {

// Tells a frame that draws exactly what the one before drew, so that a
// window showing a still picture need not draw and present it again. Texts
// are compared by what they say, not by their layout's address.
class StillFrameDetector {
public:
    // True when list draws the same as the list of the last call.
    bool Same(const DrawList& list);
    // The next call answers false (the window lost its picture, say).
    void Forget() { has_ = false; }

private:
    DrawList previous_; // the commands with their text layouts taken out
    std::vector<TextLayout::Result> texts_;
    bool has_ = false;
};

} // namespace vellora::engine
