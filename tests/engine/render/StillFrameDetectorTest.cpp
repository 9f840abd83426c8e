#include <gtest/gtest.h>

#include "engine/render/StillFrameDetector.h"

using namespace vellora::engine;

namespace {

DrawList Frame(const TextLayout::Result* label) {
    DrawList list;
    list.width = 1080;
    list.height = 1920;
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    list.commands.push_back(clear);
    DrawCommand sprite;
    sprite.x = 10;
    sprite.width = 20;
    list.commands.push_back(sprite);
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.layout = label;
    list.commands.push_back(text);
    return list;
}

} // namespace

// Only a frame that draws exactly the same is still; a label that says
// something else at the same layout address is a change.
TEST(StillFrameDetector, OnlyAnUnchangedPictureIsStill) {
    TextLayout::Result label;
    label.segments.push_back({"100", {}, 0, 0, 40, 20});
    StillFrameDetector still;
    EXPECT_FALSE(still.Same(Frame(&label))); // the first frame is always drawn
    EXPECT_TRUE(still.Same(Frame(&label)));

    label.segments[0].text = "101"; // the coins counted on, same layout object
    EXPECT_FALSE(still.Same(Frame(&label)));
    EXPECT_TRUE(still.Same(Frame(&label)));

    DrawList moved = Frame(&label);
    moved.commands[1].x = 10.5f;
    EXPECT_FALSE(still.Same(moved));
    DrawList more = moved;
    more.commands.push_back(moved.commands[1]); // a particle more
    EXPECT_FALSE(still.Same(more));
    more.vertices.push_back({});
    EXPECT_FALSE(still.Same(more));
    EXPECT_TRUE(still.Same(more));

    still.Forget();
    EXPECT_FALSE(still.Same(more));
}
