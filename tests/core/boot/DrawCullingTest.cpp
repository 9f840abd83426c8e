// Leaving out what cannot show, packing the pictures into atlas textures,
// keeping stretched pictures from frame to frame and drawing runs of
// sprites of one texture as one batch must change no pixel of what the game draws: each scene is drawn
// with both off and on, from the same state, into the game's screenshot size, and the two pictures compared pixel for
// pixel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Rgba8.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlSpriteDrawer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "support/BootedGameTest.h"
#include "support/FullWorld.h"

namespace vellora {
namespace {

using engine::sdl::SdlRenderBackend;

class DrawCullingTest : public test::BootedGameTest {
protected:
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }
    void SetUp() override {
        BootedGameTest::SetUp();
        backend = SdlRenderBackend::Offscreen(1080, 1920);
        ASSERT_NE(backend, nullptr);
    }
    void TearDown() override {
        backend.reset();
        BootedGameTest::TearDown();
    }

    struct Picture {
        std::vector<engine::Rgba8> pixels;
        size_t commands = 0;
    };
    // What the software renderer does (stretched pictures kept), and
    // batches of one texture as a GPU gets them.
    enum class Optimised { None, Software, Batched };
    Picture Draw(Optimised how) {
        const bool on = how != Optimised::None;
        backend->builder().cull = on;
        backend->ReleaseTextures(); // made again, packed or not
        backend->textures().SetPacking(on);
        backend->drawer().SetBatching(how == Optimised::Batched); // on the software renderer too, to check it
        backend->drawer().SetStretchCache(how == Optimised::Software);
        backend->Draw(engine());
        // The second frame keeps what the first drew, the third draws from
        // it and leaves out what is drawn over.
        if (how == Optimised::Software)
            for (int frame = 0; frame < 2; ++frame) backend->Draw(engine());
        Picture p;
        p.commands = backend->lastList().commands.size();
        p.pixels.reserve(1080u * 1920u);
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x) p.pixels.push_back(backend->PixelAt(x, y));
        return p;
    }
    // Both pictures alike; returns how many commands culling left out.
    // Packing must have shared textures.
    size_t ExpectSamePicture() {
        const Picture all = Draw(Optimised::None), software = Draw(Optimised::Software);
        EXPECT_GT(backend->drawer().StretchedKept(), 0u); // the cache did draw
        ExpectSame(all, software, "software");
        ExpectSame(all, Draw(Optimised::Batched), "batched");
        return all.commands - software.commands;
    }
    void ExpectSame(const Picture& all, const Picture& seen, const char* how) {
        SCOPED_TRACE(how);
        EXPECT_GT(backend->textures().PageCount(), 0u);
        EXPECT_LE(seen.commands, all.commands);
        for (size_t i = 0; i < all.pixels.size(); ++i)
            if (all.pixels[i] != seen.pixels[i]) {
                ADD_FAILURE() << "first different pixel at " << i % 1080 << "," << i / 1080;
                break;
            }
        // Not a blank scene compared with itself.
        size_t differentFromFirst = 0;
        for (const engine::Rgba8& c : seen.pixels) differentFromFirst += c != seen.pixels.front();
        EXPECT_GT(differentFromFirst, seen.pixels.size() / 10);
    }

    engine::sdl::SdlBackends::TextMetrics fonts; // labels measured as in the game
    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(DrawCullingTest, WorldOneFreshLooksTheSame) {
    ASSERT_TRUE(BootToWorld());
    RunFor(10.0);
    ExpectSamePicture();
}

TEST_F(DrawCullingTest, WorldThreeFullLooksTheSameAtTheWidestAndClosestZoom) {
    test::FullWorld world(3, ViewReportMode::AtOnce, true, &engine());
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    cam->orthographicSize = 24.0f; // the widest zoom-out
    ExpectSamePicture();
    cam->orthographicSize = 9.0f; // the closest a pinch goes: most of the world lies outside the view
    EXPECT_GT(ExpectSamePicture(), 0u);
}

} // namespace
} // namespace vellora
