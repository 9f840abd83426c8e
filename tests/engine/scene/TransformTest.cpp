#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

using namespace vellora::engine;
using vellora::test::Journal;
using vellora::test::Probe;
using vellora::test::TakeJournal;

namespace {
class TransformTest : public vellora::test::EngineTest {};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST_F(TransformTest, WorldValuesFollowTheHierarchy) {
    struct Case {
        Vec3 parentPos;
        float parentRot;
        Vec3 parentScale;
        Vec3 childLocal;
        Vec3 childWorld;
    };
    const Case cases[] = {
        {{1, 2, 0}, 0, {1, 1, 1}, {3, 4, 0}, {4, 6, 0}},
        {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {{10, 0, 0}, 0, {-1, 1, 1}, {2, 1, 0}, {8, 1, 0}}, // mirrored by x scale -1
        {{0, 0, 5}, 0, {2, 3, 1}, {1, 1, 1}, {2, 3, 6}},
    };
    for (const Case& c : cases) {
        GameObject* p = Create("p");
        p->transform()->SetLocalPosition(c.parentPos);
        p->transform()->SetLocalRotationZ(c.parentRot);
        p->transform()->SetLocalScale(c.parentScale);
        GameObject* k = Create("k", p->transform());
        k->transform()->SetLocalPosition(c.childLocal);
        ExpectNear(k->transform()->position(), c.childWorld);
        ExpectNear(k->transform()->InverseTransformPoint(k->transform()->position()), {0, 0, 0});
        ExpectNear(p->transform()->InverseTransformPoint(c.childWorld), c.childLocal);
        // Moving the parent moves the cached child.
        p->transform()->Translate({1, 0, 0});
        ExpectNear(k->transform()->position(), c.childWorld + Vec3{1, 0, 0});
    }
}

// A mirrored limb turned forwards points forwards on the mirrored side: its
// drawn turn runs the other way, matching where its children end up.
TEST_F(TransformTest, TurnsUnderAMirrorRunTheOtherWay) {
    GameObject* body = Create("body");
    body->transform()->SetLocalScale({-0.8f, 0.8f, 0.8f});
    body->transform()->SetLocalRotationZ(10.0f);
    GameObject* arm = Create("arm", body->transform());
    arm->transform()->SetLocalRotationZ(90.0f);
    GameObject* hand = Create("hand", arm->transform());
    hand->transform()->SetLocalPosition({0, -1, 0});
    EXPECT_FLOAT_EQ(arm->transform()->rotationZ(), -80.0f);
    // The hand lies where the drawn arm points: straight down turned by -80 degrees.
    const float rad = -80.0f * 3.14159265f / 180.0f;
    ExpectNear(hand->transform()->position(), {0.8f * std::sin(rad), -0.8f * std::cos(rad), 0});
    // Setting the world turn, and re-parenting, keep the same rule.
    arm->transform()->SetRotationZ(-30.0f);
    EXPECT_FLOAT_EQ(arm->transform()->localRotationZ(), 40.0f);
    GameObject* loose = Create("loose");
    loose->transform()->SetLocalRotationZ(25.0f);
    loose->transform()->SetParent(body->transform());
    EXPECT_FLOAT_EQ(loose->transform()->rotationZ(), 25.0f);
    EXPECT_FLOAT_EQ(loose->transform()->localRotationZ(), -15.0f);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    GameObject* panel = Create("panel");
    panel->transform()->SetLocalPosition({10, 10, 0});
    panel->transform()->SetLocalScale({2, 2, 1});
    GameObject* a = Create("a");
    a->transform()->SetLocalPosition({12, 14, 0});
    a->transform()->SetParent(panel->transform()); // world stays
    ExpectNear(a->transform()->position(), {12, 14, 0});
    ExpectNear(a->transform()->localPosition(), {1, 2, 0});
    ExpectNear(a->transform()->localScale(), {0.5f, 0.5f, 1});
    GameObject* b = Create("b");
    b->transform()->SetLocalPosition({1, 2, 0});
    b->transform()->SetParent(panel->transform(), false); // local stays
    ExpectNear(b->transform()->localPosition(), {1, 2, 0});
    ExpectNear(b->transform()->position(), {12, 14, 0});
    // A cycle is refused.
    panel->transform()->SetParent(b->transform());
    EXPECT_EQ(panel->transform()->parent(), nullptr);
    EXPECT_EQ(logs().Count("descendant"), 1);
}

TEST_F(TransformTest, SiblingsFindAndChangedFlag) {
    GameObject* root = Create("root");
    GameObject* x = Create("x", root->transform());
    GameObject* y = Create("y", root->transform());
    GameObject* deep = Create("deep", y->transform());
    EXPECT_EQ(y->transform()->GetSiblingIndex(), 1);
    y->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), y->transform());
    EXPECT_EQ(x->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->transform()->Find("y/deep"), deep->transform());
    EXPECT_EQ(root->transform()->Find("y/none"), nullptr);
    EXPECT_EQ(deep->transform()->GetPath(), "root/y/deep");
    deep->SetActive(false);
    EXPECT_EQ(root->transform()->Find("y/deep"), deep->transform()); // inactive ones too

    deep->transform()->hasChanged = false;
    Step(3);
    EXPECT_FALSE(deep->transform()->hasChanged); // the engine never clears nor sets it by itself
    root->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(deep->transform()->hasChanged);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesAndTellsBothParents) {
    GameObject* hidden = Create("hidden");
    hidden->AddComponent<Probe>();
    hidden->SetActive(false);
    GameObject* shown = Create("shown");
    shown->AddComponent<Probe>();
    GameObject* item = Create("item", shown->transform());
    item->AddComponent<Probe>();
    TakeJournal();
    item->transform()->SetParent(hidden->transform(), false);
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"shown.ChildrenChanged", "item.OnDisable"}));
}

// A moving parent skips the walk over a tree nobody read since its last move;
// every read and every cleared flag below it must still see the move.
TEST_F(TransformTest, RepeatedMovesOfADeepTreeKeepWorldValuesAndFlagsRight) {
    GameObject* ship = Create("ship");
    GameObject* hull = Create("hull", ship->transform());
    GameObject* mast = Create("mast", hull->transform());
    GameObject* flag = Create("flag", mast->transform());
    GameObject* deck = Create("deck", hull->transform());
    mast->transform()->SetLocalPosition({0, 2, 0});
    flag->transform()->SetLocalPosition({0, 1, 0});
    deck->transform()->SetLocalPosition({1, 0, 0});

    ship->transform()->SetPosition({1, 0, 0});
    ship->transform()->SetPosition({2, 0, 0}); // nothing read in between
    ExpectNear(flag->transform()->position(), {2, 3, 0});

    ship->transform()->SetPosition({3, 0, 0}); // after a read deep down
    ExpectNear(deck->transform()->position(), {4, 0, 0});
    ExpectNear(flag->transform()->position(), {3, 3, 0});

    // A flag cleared on one branch while another branch was never read.
    ship->transform()->SetPosition({4, 0, 0});
    flag->transform()->hasChanged = false;
    ship->transform()->SetPosition({5, 0, 0});
    EXPECT_TRUE(flag->transform()->hasChanged);
    EXPECT_TRUE(deck->transform()->hasChanged);
    ExpectNear(deck->transform()->position(), {6, 0, 0});

    // A child joins a tree already marked, then the tree moves again.
    GameObject* boat = Create("boat");
    boat->transform()->SetLocalPosition({0, -1, 0});
    boat->transform()->SetParent(deck->transform(), false);
    ship->transform()->SetPosition({6, 0, 0});
    ExpectNear(boat->transform()->position(), {7, -1, 0});
    mast->transform()->SetLocalRotationZ(90);
    ExpectNear(flag->transform()->position(), {5, 2, 0});
}
