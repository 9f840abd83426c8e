#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rgba8.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/Vec3.h"

namespace vellora::test {

// The world drawn offscreen at half the reference screen (540 x 960), 100
// pixels per world unit, the origin in the middle, over a dark sea. Base is
// the engine fixture to build on. With VELLORA_PICTURE_DIR set, every
// picture written is also copied there, to be looked at.
//
//   class PilePictureTest : public test::WorldPictureTest<test::GameStateTest> {};
//   backend->Draw(engine());
//   EXPECT_GT(Count({0, 1, 0}, 0.5f, 0.5f, [](engine::Rgba8 c) { return !Sea(c); }), 100);
//   WritePicture("piles.png");
template <class Base>
class WorldPictureTest : public Base {
public:
    WorldPictureTest() {
        this->screenWidth = 540;
        this->screenHeight = 960;
    }
    static void SetUpTestSuite() { engine::sdl::SdlContext::PreferHeadlessDrivers(); }

protected:
    void SetUp() override {
        Base::SetUp();
        backend = engine::sdl::SdlRenderBackend::Offscreen(540, 960);
        ASSERT_NE(backend, nullptr);
        auto* cam = this->Create("Camera")->template AddComponent<engine::Camera>();
        cam->transform()->SetPosition({0, 0, -20});
        cam->orthographicSize = 4.8f;
        cam->backgroundColor = engine::Color::FromBytes(24, 64, 104);
    }
    void TearDown() override {
        backend.reset();
        Base::TearDown();
    }

    static bool Sea(engine::Rgba8 c) { return c.r == 24 && c.g == 64 && c.b == 104; }
    static int PixelX(float x) { return static_cast<int>(270.0f + 100.0f * x); }
    static int PixelY(float y) { return static_cast<int>(480.0f - 100.0f * y); }
    // The pixels within half a size around a world point, row by row.
    std::vector<engine::Rgba8> Pixels(engine::Vec3 at, float halfWidth, float halfHeight) const {
        std::vector<engine::Rgba8> out;
        for (int y = PixelY(at.y + halfHeight); y < PixelY(at.y - halfHeight); ++y)
            for (int x = PixelX(at.x - halfWidth); x < PixelX(at.x + halfWidth); ++x)
                out.push_back(backend->PixelAt(x, y));
        return out;
    }
    // Those of them that pass the test.
    template <class F>
    int Count(engine::Vec3 at, float halfWidth, float halfHeight, F pass) const {
        int n = 0;
        for (engine::Rgba8 c : Pixels(at, halfWidth, halfHeight)) n += pass(c);
        return n;
    }

    // The same picture as the game's screenshot, into the data directory.
    void WritePicture(const std::string& file) {
        engine::sdl::SdlBackends::InstallOffscreenFactory();
        const std::string path = this->dataDir() + "/" + file;
        EXPECT_TRUE(this->engine().WriteScreenshot(path));
        engine::RenderBackend::SetOffscreenFactory(nullptr);
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        if (const char* dir = std::getenv("VELLORA_PICTURE_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(dir) / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    engine::sdl::SdlBackends::TextMetrics fonts; // labels measured as in the game
    std::unique_ptr<engine::sdl::SdlRenderBackend> backend;
};

} // namespace vellora::test
