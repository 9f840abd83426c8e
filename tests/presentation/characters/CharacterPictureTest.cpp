/*
 * Draws characters in front of the sea and judges the finished picture by its pixels, not by the
 * sprites their renderers hold. Each test spawns figures on a fixed grid of foot positions,
 * dresses or poses them, advances the engine, draws once and then reads patches at offsets from
 * those same feet. Grid, scale and offsets belong together, so a change to one means checking the
 * others. The pictures are written before the pixels are checked, so there is something to look at
 * when a check fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/CharacterPrefab.h"
#include "engine/scene/Resources.h"
#include "presentation/characters/CharacterAnimationHandler.h"
#include "presentation/characters/CharacterExpressionHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharacterRig.h"
#include "presentation/characters/CharactersSpriteCatalog.h"
#include "presentation/characters/ExpressionModel.h"
#include "support/EngineTest.h"
#include "support/WorldPictureTest.h"

namespace vellora {
namespace {

using engine::Rgba8;
using engine::Vec3;

class CharacterPictureTest : public test::WorldPictureTest<test::EngineTest> {
protected:
    // The base fixture goes first, and the template has to be registered before Spawn asks for it
    // by name.
    void SetUp() override {
        WorldPictureTest::SetUp();
        CharacterPrefab::Register();
    }

    // The outfit comes as a pointer so that it can be left out: on null nothing is dressed and the
    // rig keeps its own faces, which the face test needs for its first set.
    engine::GameObject* Spawn(Vec3 at, float scale, const CharacterOutfitModel* outfit) {
        engine::GameObject* go = engine::Resources::Instantiate("CharacterPrefab", at);
        go->transform()->SetLocalScale({scale, scale, scale});
        if (outfit) go->GetComponent<CharacterOutfitHandler>()->SetCharacterOutfit(*outfit);
        return go;
    }
};

// Skipper, three carriers, sixteen champions and four enemies, six a row.
TEST_F(CharacterPictureTest, EveryOutfitIsDressed) {
    std::vector<const CharacterOutfitModel*> outfits{&CharactersSpriteCatalog::GetDeliveryShipCharacterOutfit(1)};
    for (CarrierVariant leg : {CarrierVariant::Delivery, CarrierVariant::Factory, CarrierVariant::Export})
        outfits.push_back(&CharactersSpriteCatalog::GetCarrierOutfit(1, leg));
    for (const auto& [key, row] : CharactersSpriteCatalog::championCatalog()) outfits.push_back(row.get());
    for (int type = 1; type <= 4; ++type) outfits.push_back(&CharactersSpriteCatalog::GetEnemyOutfit(type));
    // 24 fills four rows of six exactly; one more catalogue entry fails here before it would start
    // a fifth row at y = -6.6.
    ASSERT_EQ(outfits.size(), 24u);
    std::vector<Vec3> feet;
    for (size_t i = 0; i < outfits.size(); ++i) {
        // Columns are 0.9 apart from x = -2.25 to 2.25, rows 2.3 apart downwards from y = 2.6.
        // Index 7 falls in column 1 of row 1 and stands at (-1.35, 0.3).
        feet.push_back({-2.25f + 0.9f * static_cast<float>(i % 6), 2.6f - 2.3f * static_cast<float>(i / 6), 0.0f});
        Spawn(feet.back(), 1.4f, outfits[i]);
    }
    Step();
    backend->Draw(engine());
    WritePicture("characters.png");

    for (size_t i = 0; i < outfits.size(); ++i) {
        SCOPED_TRACE(*outfits[i]->Name());
        // Clothes on the body, legs below, a tinted face and hair above it.
        EXPECT_GT(Count(feet[i] + Vec3{0, 0.72f, 0}, 0.12f, 0.12f, [](Rgba8 c) { return !Sea(c); }), 500);
        EXPECT_GT(Count(feet[i] + Vec3{0, 0.2f, 0}, 0.12f, 0.1f, [](Rgba8 c) { return !Sea(c); }), 200);
        EXPECT_GT(Count(feet[i] + Vec3{0, 1.5f, 0}, 0.2f, 0.05f, [](Rgba8 c) { return !Sea(c); }), 100);
    }
}

// One character in each of the fourteen faces: the rig's own faces, then an
// enemy dressed in its outfit's faces.
TEST_F(CharacterPictureTest, EachFaceIsToldFromTheOthers) {
    const auto& types = ExpressionModel::Types();
    const float scale = 1.5f;
    // Each set takes two rows of seven, so set 1 begins in the third row. Set 1 with face 9 gives
    // column 2 and row 2 * 1 + 9 / 7 = 3, which is (-0.77, -4.15).
    auto feet = [](int set, int i) {
        return Vec3{-2.31f + 0.77f * static_cast<float>(i % 7), 2.9f - 2.35f * static_cast<float>(2 * set + i / 7),
                    0.0f};
    };
    for (int set = 0; set < 2; ++set)
        for (int i = 0; i < ExpressionModel::TypeCount; ++i) {
            engine::GameObject* go =
                Spawn(feet(set, i), scale, set == 0 ? nullptr : &CharactersSpriteCatalog::GetEnemyOutfit(1));
            // The face is chosen after dressing, because dressing writes the outfit's sprites into
            // the rig's expressions. With true the eyes change too; with false the rig would keep
            // the ones it shows.
            go->GetComponent<CharacterRig>()->SetExpression(ExpressionModel::TypeName(types[static_cast<size_t>(i)]),
                                                            true);
        }
    Step();
    backend->Draw(engine());
    WritePicture("faces.png");

    // The face: the head less its hair.
    auto face = [&](int set, int i) { return Pixels(feet(set, i) + Vec3{0.05f, 0.84f * scale, 0}, 0.26f, 0.2f); };
    // Counts the positions at which two patches differ. The loop runs over the length of a, so b
    // needs at least as many pixels; both are asked for with the same size.
    auto differing = [](const std::vector<Rgba8>& a, const std::vector<Rgba8>& b) {
        int n = 0;
        for (size_t k = 0; k < a.size(); ++k) n += !(a[k] == b[k]);
        return n;
    };
    using T = ExpressionModel::ExpressionType;
    // Hearts, Sigh and InLove share every key in the outfit tables.
    auto same = [&](int set, int i, int j) {
        auto shared = [&](int k) {
            const T t = types[static_cast<size_t>(k)];
            return t == T::Hearts || t == T::Sigh || t == T::InLove;
        };
        // Only dressed enemies may look alike, and only within this trio: Hearts against Sigh must
        // match exactly in set 1, while the same pair in set 0 must differ.
        return set == 1 && shared(i) && shared(j);
    };
    // j starts above i, so each pair is compared once, 91 pairs for the 14 faces of a set. The two
    // sets are not compared with each other.
    for (int set = 0; set < 2; ++set)
        for (int i = 0; i < ExpressionModel::TypeCount; ++i)
            for (int j = i + 1; j < ExpressionModel::TypeCount; ++j) {
                SCOPED_TRACE(std::to_string(set) + " " + std::string(ExpressionModel::TypeName(types[i])) + " " +
                             std::string(ExpressionModel::TypeName(types[j])));
                const int n = differing(face(set, i), face(set, j));
                if (same(set, i, j)) EXPECT_EQ(n, 0);
                else EXPECT_GT(n, 60);
            }
}

// Asleep under its rising Zs, angry, cheering with its arms up, and below
// them fallen on its back: one champion in four poses, and standing.
TEST_F(CharacterPictureTest, SleepyAngryCheeringAndFallen) {
    using Animation = CharacterAnimationHandler::CharacterAnimation;
    const float scale = 1.6f;
    const Vec3 feet[] = {{-1.8f, 0.2f, 0}, {-0.6f, 0.2f, 0}, {0.6f, 0.2f, 0}, {1.8f, 0.2f, 0}, {0.8f, -2.4f, 0}};
    // These names index both feet and people, which is filled in the order of feet, so the two
    // lists must keep the same order.
    enum { Sleepy, Angry, Cheering, Standing, Fallen };
    std::vector<CharacterHandler*> people;
    for (const Vec3& at : feet)
        people.push_back(
            Spawn(at, scale, &CharactersSpriteCatalog::GetChampionOutfit("tazzo"))->GetComponent<CharacterHandler>());
    people[Sleepy]->expression->SetEmotion(Emotions::Emotion::sleepy);
    people[Angry]->expression->SetEmotion(Emotions::Emotion::angry);
    people[Cheering]->animation->StartAnimation(Animation::Cheer);
    people[Fallen]->animation->StartAnimation(Animation::DieBack);
    // Runs on for 1.5 s, where the other tests take a single step, because these poses come from
    // animations that play over time.
    RunFor(1.5);
    backend->Draw(engine());
    WritePicture("poses.png");

    auto figure = [](Rgba8 c) { return !Sea(c); };
    // Head height at this scale: 0.884 * 1.6 is about 1.41 above the feet, which puts the centre
    // of the patch for the Zs about 2.31 above them.
    const float head = 0.884f * scale;
    // Zs over the sleeper's head, none over the one standing.
    EXPECT_GT(Count(feet[Sleepy] + Vec3{0.3f, head + 0.9f, 0}, 0.35f, 0.35f, figure), 100);
    // The same patch over the standing figure must be sea alone, which ties the pixels above the
    // sleeper to its pose.
    EXPECT_EQ(Count(feet[Standing] + Vec3{0.3f, head + 0.9f, 0}, 0.35f, 0.35f, figure), 0);
    // The angry face is not the standing one's.
    const std::vector<Rgba8> angry = Pixels(feet[Angry] + Vec3{0.05f, 0.84f * scale, 0}, 0.26f, 0.2f);
    const std::vector<Rgba8> calm = Pixels(feet[Standing] + Vec3{0.05f, 0.84f * scale, 0}, 0.26f, 0.2f);
    int differing = 0;
    for (size_t k = 0; k < angry.size(); ++k) differing += !(angry[k] == calm[k]);
    EXPECT_GT(differing, 100);
    // A hand up beside the head while cheering.
    EXPECT_GT(Count(feet[Cheering] + Vec3{0.45f, head, 0}, 0.1f, 0.1f, figure), 30);
    EXPECT_EQ(Count(feet[Standing] + Vec3{0.45f, head, 0}, 0.1f, 0.1f, figure), 0);
    // Fallen: nothing at head height, the body along the ground.
    EXPECT_LT(Count(feet[Fallen] + Vec3{0, head, 0}, 0.15f, 0.15f, figure), 20);
    // The feet are at x = 0.8 and this patch is centred 0.8 to their left, at x = 0, so the body
    // has to stretch out that way and not merely be missing at head height.
    EXPECT_GT(Count(feet[Fallen] + Vec3{-0.8f, 0.25f, 0}, 0.3f, 0.15f, figure), 300);
}

} // namespace
} // namespace vellora
