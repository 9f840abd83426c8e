/*
 * Checks the order in which the draw list builder puts renderers, both for the world alone and for
 * a whole frame with a canvas. The fixture's helpers create named sprites and sorting groups, and
 * Sorted runs the world sort and returns the object names, so each expectation reads as a
 * back-to-front list. World renderers sort by order, then depth, then hierarchy, and an enabled
 * sorting group takes part as a single entry. The last test builds full draw commands, where
 * canvas content follows the world and includes the canvas's own particles.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace vellora::engine;
using Names = std::vector<std::string>;

namespace {

class DrawOrderTest : public vellora::test::EngineTest {
protected:
    // The sprite gets the object's name. The z position is local, so under a parent the depth
    // depends on the parent too.
    GameObject* At(const char* name, int order, float z = 0.0f, Transform* parent = nullptr) {
        GameObject* go = Create(name, parent);
        go->transform()->SetLocalPosition({0, 0, z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Get(name);
        sr->sortingOrder = order;
        return go;
    }
    GameObject* Group(const char* name, int order, Transform* parent = nullptr) {
        GameObject* go = Create(name, parent);
        go->AddComponent<SortingGroup>()->sortingOrder = order;
        return go;
    }
    // Sorts afresh on each call, so a test can change the scene and call it again.
    Names Sorted() {
        builder.SortWorld(engine());
        Names out;
        for (Renderer* r : builder.sortedRenderers()) out.push_back(r->gameObject()->name());
        return out;
    }
    DrawListBuilder builder;
};

} // namespace

TEST_F(DrawOrderTest, OrderThenDepthThenHierarchy) {
    At("a", 0);
    At("b", -5);
    At("far", 0, 5.0f);           // farther from the camera: drawn before "a"
    GameObject* a2 = At("a2", 0); // same order and depth as "a": after it
    auto* label = Create("label")->AddComponent<TextMesh>();
    // Text sorts in one sequence with sprites: -6 puts it before "b" at -5.
    label->sortingOrder = -6;
    EXPECT_EQ(Sorted(), (Names{"label", "b", "far", "a", "a2"}));

    // Hierarchy order is the scene's order: moving "a2" first puts it first.
    a2->transform()->SetAsFirstSibling();
    EXPECT_EQ(Sorted(), (Names{"label", "b", "far", "a2", "a"}));
}

TEST_F(DrawOrderTest, SortingGroupsSortTheirSubtreeAsOne) {
    At("low", 5);
    GameObject* g = Group("G", 10);
    At("g-high", 100, 0, g->transform());
    At("g-low", -100, 0, g->transform());
    // The order of a nested group counts only among its siblings in G: -200 puts H first inside G,
    // but does not move it ahead of "low".
    GameObject* h = Group("H", -200, g->transform());
    At("h1", 50, 0, h->transform());
    GameObject* inner = Create("plain", h->transform());
    At("h2", 40, 0, inner->transform()); // grandchild of H: still in H
    At("tie", 10);                       // the group's order, later in the hierarchy
    At("top", 20);
    At("mid", 9);
    // At the top level the orders are low 5, mid 9, G 10, tie 10 and top 20. G then unfolds in
    // place: H with h2 at 40 and h1 at 50, then g-low at -100 and g-high at 100.
    EXPECT_EQ(Sorted(), (Names{"low", "mid", "h2", "h1", "g-low", "g-high", "tie", "top"}));

    // A disabled group no longer holds its subtree together; H still does.
    g->GetComponent<SortingGroup>()->SetEnabled(false);
    // The members of G now compete with everything else by their own orders: H at -200 leads,
    // g-low at -100 follows, and g-high at 100 goes last.
    EXPECT_EQ(Sorted(), (Names{"h2", "h1", "g-low", "low", "mid", "tie", "top", "g-high"}));
}

TEST_F(DrawOrderTest, InactiveAndDisabledRenderersAreLeftOut) {
    At("shown", 0);
    At("hidden", 0)->SetActive(false);
    At("off", 0)->GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(Sorted(), (Names{"shown"}));
    EXPECT_TRUE(engine().renderer().IsNull()); // headless frames build none of this
}

// Particles inside a canvas are drawn by it, in its order, placed in its space.
TEST_F(DrawOrderTest, ACanvasDrawsItsOwnParticlesBetweenTheElementsAroundThem) {
    auto* cam = Create("Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    auto* world = Create("world")->AddComponent<ParticleSystem>();
    // Without automatic play the only particles are those from Emit, so the expected list can name
    // an exact number of them.
    world->playOnAwake = false;
    world->SetSprite(Sprite::Get("world_spark"));
    world->Emit(1);

    GameObject* root = Create("Canvas");
    root->AddComponent<Canvas>();
    // Each call appends to the canvas, so the order of creation is the drawing order. The particle
    // object must therefore be created between the two images.
    auto image = [&](const char* name) {
        auto* img = RectTransform::For(Create(name, root->transform()))->gameObject()->AddComponent<Image>();
        img->sprite = Sprite::Get(name);
        return img;
    };
    image("under");
    RectTransform* at = RectTransform::For(Create("sparks", root->transform()));
    at->SetAnchoredPosition({100, 200});
    auto* sparks = at->gameObject()->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->startSpeedMin = sparks->startSpeedMax = 0.0f;
    sparks->startSizeMin = sparks->startSizeMax = 10.0f;
    sparks->SetSprite(Sprite::Get("canvas_spark"));
    sparks->Emit(3);
    image("over");

    // The world sort leaves out the particles under the canvas; otherwise they would be drawn
    // twice.
    EXPECT_EQ(Sorted(), (Names{"world"}));
    DrawList list;
    builder.Build(engine(), 540, 960, list); // half the screen: half a pixel a canvas unit
    Names order;
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawCommand::Kind::Sprite || !c.sprite) continue;
        order.push_back(c.sprite->name());
        if (c.sprite->name() != "canvas_spark") continue;
        // The x centre is 540 + 100 = 640 canvas units, or 320 pixels at half scale. Canvas y runs
        // upwards and the target's downwards, so the y centre is 960 - 1160 / 2 = 380. The size of
        // 10 units becomes 5 pixels.
        EXPECT_FLOAT_EQ(c.x + c.width / 2, (540 + 100) / 2.0f);
        EXPECT_FLOAT_EQ(c.y + c.height / 2, 960 - (960 + 200) / 2.0f);
        EXPECT_FLOAT_EQ(c.width, 5.0f);
    }
    EXPECT_EQ(order, (Names{"world_spark", "under", "canvas_spark", "canvas_spark", "canvas_spark", "over"}));
}
