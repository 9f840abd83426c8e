/*
 * Drives an animal pool through real engine frames and checks the order it hands animals out, how
 * a world reset brings them back, and which way they face. The fixture registers the animal
 * templates before it adds the pool component, and a test calls Fill before it takes anything.
 * Animals leave through GetRandomAnimal and come back when the global reset event is raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/AnimalPrefabs.h"
#include "core/boot/InitGame.h"
#include "core/boot/PrefabLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "presentation/animals/AnimalHandler.h"
#include "presentation/movers/AnimalMovementHandler.h"
#include "presentation/animals/AnimalPool.h"
#include "presentation/animals/CreatureRig.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::Vec3;
using Rig = CreatureRig::State;

// The pool object as a scene would provide it, with the seven animals made.
class AnimalPoolTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        AnimalPrefabs::Register();
        pool = Create("AnimalPool")->AddComponent<AnimalPool>();
    }
    // The templates are held by name in engine::Resources rather than by an object of the test, so
    // they are taken out by name before the base fixture tears down.
    void TearDown() override {
        engine::Resources::UnregisterTemplate("AnimalPoolPrefab");
        for (std::string_view name : AnimalPool::currentUnlockedAnimalsDEV) engine::Resources::UnregisterTemplate(name);
        EngineTest::TearDown();
    }
    // ASSERT_EQ returns from the function it stands in, so Fill has to be void, and a failure here
    // does not end the calling test.
    void Fill() {
        pool->CreateAnimalPool();
        RunFor(1.0);
        ASSERT_EQ(pool->pool().size(), 7u);
    }
    static std::string NameOf(const AnimalHandler* animal) { return animal->gameObject()->name(); }

    AnimalPool* pool = nullptr;
};

TEST_F(AnimalPoolTest, WalksTakeTheLastAnimalsFirstAndAnEmptyPoolWarns) {
    Fill();
    std::vector<std::string> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(NameOf(pool->GetRandomAnimal()));
    // Despite the method's name the order is fixed, and this list pins it down.
    EXPECT_EQ(taken, (std::vector<std::string>{"Pug", "AdvancedHen", "Pig", "Goat", "Donkey"}));
    // Five of the seven are gone; these two calls empty the pool for the next one.
    pool->GetRandomAnimal();
    pool->GetRandomAnimal();
    EXPECT_EQ(pool->GetRandomAnimal(), nullptr);
    EXPECT_TRUE(logs().Contains("Animal Pool is empty. Returning null."));
}

TEST_F(AnimalPoolTest, AWorldSwitchParksTheAnimalsOutStandingAndTheyCanBeTakenAgain) {
    Fill();
    AnimalHandler* animal = pool->GetRandomAnimal();
    EXPECT_FLOAT_EQ(animal->transform()->localScale().y, 0.5f);
    animal->SetPosition({3, 4, 0});
    animal->movement()->StartMovingTo(Vec3{8, 4, 0}, 2.0f, {}, AnimalMovementHandler::Direction_h::none,
                                      AnimalMovementHandler::MovementAnimation::running);
    // Half a second leaves the animal in mid-walk, so the reset itself has to bring it to Idle. No
    // frame runs between the event and the checks.
    RunFor(0.5);
    EXPECT_EQ(animal->monster()->state, Rig::Walk);
    InitGame::OnGlobalWorldResetEvent.Raise();
    EXPECT_EQ(animal->transform()->position(), (Vec3{200, 203, 0}));
    EXPECT_EQ(animal->monster()->state, Rig::Idle);
    // A second reset finds it parked and lists it only once.
    InitGame::OnGlobalWorldResetEvent.Raise();
    // Six left plus the one returned; listing it twice would give eight.
    EXPECT_EQ(pool->pool().size(), 7u);
    EXPECT_EQ(pool->GetRandomAnimal(), animal);
}

TEST_F(AnimalPoolTest, AnimalsFaceTheWayTheyWalkMirroredFromCharacters) {
    Fill();
    AnimalHandler* animal = pool->GetRandomAnimal();
    AnimalMovementHandler* movement = animal->movement();
    animal->SetPosition({0, 0, 0});
    const struct {
        float toX;
        bool positive;
    } cases[] = {{-5.0f, true}, {5.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toX);
        movement->StartMovingTo(Vec3{c.toX, 0, 0}, 4.0f, {}, AnimalMovementHandler::Direction_h::none,
                                AnimalMovementHandler::MovementAnimation::running);
        RunFor(0.25);
        EXPECT_EQ(animal->transform()->localScale().x > 0, c.positive);
        // Mirroring changes the sign of x and keeps its size.
        EXPECT_FLOAT_EQ(std::abs(animal->transform()->localScale().x), 0.5f);
        RunFor(4.0);
    }
    // Turn mirrors without a walk and without waiting for a frame.
    movement->Turn(AnimalMovementHandler::Direction_h::right);
    EXPECT_LT(animal->transform()->localScale().x, 0);
    movement->Turn(AnimalMovementHandler::Direction_h::left);
    EXPECT_GT(animal->transform()->localScale().x, 0);
}

} // namespace
} // namespace vellora
