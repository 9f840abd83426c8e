/*
 * Drives one character built from its prefab by flipping animator flags, lets frames pass, then
 * reads the z rotations of its joints. The fixture makes a fresh character for each test and keeps
 * its rig; the test alternates between setting a flag and running time, so each angle is read
 * after the pose has had time to settle.
 */
#include <gtest/gtest.h>

#include "content/characters/CharacterPrefab.h"
#include "engine/scene/Resources.h"
#include "presentation/characters/CharacterRig.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

class CharacterRigTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CharacterPrefab::Register();
        rig = engine::Resources::Instantiate("CharacterPrefab", {})->GetComponentInChildren<CharacterRig>();
        ASSERT_NE(rig, nullptr);
    }
    float Angle(const engine::Ref<engine::GameObject>& joint) const { return joint->transform()->localRotationZ(); }
    CharacterRig* rig = nullptr;
};

// The joints follow every change of pose, and a rig keeps its pose exactly
// however long it holds it, cheering, lying or standing again.
TEST_F(CharacterRigTest, JointsFollowThePoseAcrossStillFrames) {
    RunFor(0.5);
    EXPECT_EQ(Angle(rig->joints.armR), 0.0f);
    rig->animator->SetBool(CharacterRig::Climb, true);
    RunFor(0.2);
    const float waving = Angle(rig->joints.armR);
    EXPECT_LT(waving, -100.0f);
    // A single extra frame with the flag still set has to move the arm, which shows that the wave
    // is a running motion and not an angle reached once.
    Step();
    EXPECT_NE(Angle(rig->joints.armR), waving);
    rig->animator->SetBool(CharacterRig::Climb, false);
    RunFor(1.0);
    for (const auto* joint : {&rig->joints.forearmL, &rig->joints.forearmR, &rig->joints.armL, &rig->joints.armR})
        EXPECT_EQ(Angle(*joint), 0.0f);
    rig->animator->SetBool(CharacterRig::DieBack, true);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Angle(rig->joints.body), 85.0f);
    // Another second in the same pose must leave 85 as it was; a rig that added its offset to the
    // current angle every frame would have drifted by now.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Angle(rig->joints.body), 85.0f);
    EXPECT_FLOAT_EQ(Angle(rig->joints.legL), 10.0f);
    rig->animator->SetBool(CharacterRig::DieBack, false);
    RunFor(1.0);
    EXPECT_EQ(Angle(rig->joints.body), 0.0f);
    EXPECT_EQ(Angle(rig->joints.legL), 0.0f);
    EXPECT_EQ(rig->joints.body->transform()->localPosition(), engine::Vec3{});
}

} // namespace
} // namespace vellora
