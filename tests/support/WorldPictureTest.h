#pragma once
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Rgba8.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/Vec3.h"
#include "support/GameStateTest.h"

namespace vellora::test {

// A new player's record and a world picture drawn offscreen: half the
// reference screen (540 x 960), 100 pixels per world unit, the origin in
// the middle, over the sea's colour.
//
//   backend->Draw(engine());
//   EXPECT_GT(Count({1, 2, 0}, 0.3f, 0.3f, [](engine::Rgba8 c) { return c.r > 200; }), 50);
class WorldPictureTest : public GameStateTest {
public:
    WorldPictureTest() {
        screenWidth = 540;
        screenHeight = 960;
    }
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }

protected:
    void SetUp() override {
        GameStateTest::SetUp();
        backend = engine::sdl::SdlRenderBackend::Offscreen(540, 960);
        ASSERT_NE(backend, nullptr);
        auto* cam = Create("Camera")->AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -20});
        cam->orthographicSize = 4.8f;
        cam->backgroundColor = engine::Color::FromBytes(24, 64, 104);
    }
    void TearDown() override {
        backend.reset();
        GameStateTest::TearDown();
    }

    static int PixelX(float x) { return static_cast<int>(270.0f + 100.0f * x); }
    static int PixelY(float y) { return static_cast<int>(480.0f - 100.0f * y); }
    // Pixels within half a size around a world point that pass the test.
    template <class F>
    int Count(engine::Vec3 at, float halfWidth, float halfHeight, F pass) const {
        int n = 0;
        for (int y = PixelY(at.y + halfHeight); y < PixelY(at.y - halfHeight); ++y)
            for (int x = PixelX(at.x - halfWidth); x < PixelX(at.x + halfWidth); ++x) n += pass(backend->PixelAt(x, y));
        return n;
    }

    engine::sdl::SdlBackends::TextMetrics fonts;
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
};

} // namespace vellora::test
