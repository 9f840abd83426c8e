#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConstantsCatalog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "presentation/characters/CharacterPool.h"

namespace vellora {
class AnimalHandler;

// The free ambient animals, parked off-screen. Nothing in the start-up makes
// the pool or fills it: a scene that wants animals spawns "AnimalPoolPrefab"
// and calls CreateAnimalPool. Walks borrow the last animal listed and give it
// back with ReturnAnimal; a world switch returns every animal that is out.
//
// Its template is built by content/characters/AnimalPrefabs.cpp.
class AnimalPool : public engine::Component, public engine::SingleInstance<AnimalPool> {
public:
    static constexpr engine::Vec3 PoolPosition = ConstantsCatalog::animalPoolPosition;
    static constexpr float AnimalScale = 0.5f;
    // The animal templates the fill makes, in this order.
    static constexpr std::array<std::string_view, 7> currentUnlockedAnimalsDEV = {"Piggy", "Chicken", "Donkey",
                                                                                  "Goat",  "Pig",     "AdvancedHen",
                                                                                  "Pug"};

    void Init() {}
    // Starts the fill paced like the character pool's and returns the seconds
    // a caller would wait.
    float CreateAnimalPool();
    // An animal of the template, parked, sorting continuously, listed free.
    void CreateAnimal(std::string_view prefabName);
    // The last free animal, taken out; none (with a warning) when empty.
    AnimalHandler* GetRandomAnimal();
    AnimalHandler* GetAnimal(engine::Vec3, CharacterHandler::LayerManagementType) { return nullptr; }
    // Parked, standing, listed once however often it comes back.
    void ReturnAnimal(AnimalHandler* animal);

    const std::vector<engine::Ref<AnimalHandler>>& pool() const { return pool_; }

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    engine::Routine FillSequence(CharacterPool::FillPacing pacing);

    // In the order they came; a set: each animal at most once.
    std::vector<engine::Ref<AnimalHandler>> pool_;
};

} // namespace vellora
