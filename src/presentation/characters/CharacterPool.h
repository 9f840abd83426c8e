#pragma once
#include <string>
#include <vector>

#include "core/ConstantsCatalog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"
#include "presentation/characters/CharacterHandler.h"

namespace vellora {

// The one pool of people that station champions, carriers and fighters are
// borrowed from. Twenty are made from "CharacterPrefab" while the game loads,
// paced by the device's memory; an empty pool makes one more on demand.
// Borrowers give them back with ReturnCharacter, and a world switch sends
// back every character out in the world (CharacterHandler::SendToPool). The
// pool only grows: characters are reused, never destroyed by it.
//
//   CharacterHandler* walker = CharacterPool::instance->GetCharacter(spawn,
//   CharacterHandler::LayerManagementType::initial);
//   ...
//   CharacterPool::instance->ReturnCharacter(walker);
//
// Its template is built by content/world/RunPrefabs.cpp.
class CharacterPool : public engine::Component, public engine::SingleInstance<CharacterPool> {
public:
    static constexpr int AmountCharacters = ConstantsCatalog::amountCharacterPool;
    // Free characters are parked here, out of every world's sight.
    static constexpr engine::Vec3 PoolPosition = ConstantsCatalog::characterPoolPosition;

    // How the fill is paced for a device.
    struct FillPacing {
        float x = 2.0f;            // memory in MB / 1000, doubled on iPhone, at least 2
        float pause = 0.075f;      // w = 0.15 / x, the pause after every third of the first half
        float shortPause = 0.015f; // w / 5, the others
        float budget = 3.0f;       // w x size x 2: the fill stops after this many seconds
        float startUpWait = 2.2f;  // 4 / x x 1.1: what the start-up waits
    };
    // A memory of 0 or less is an unknown one (x = 2).
    static FillPacing Pacing(int memoryMB, bool iPhone, int size = AmountCharacters);
    // Of the device the game runs on.
    static FillPacing DevicePacing();
    // The pause after making character i of `size`, `elapsed` seconds after
    // the fill began.
    static float FillPause(const FillPacing& pacing, int i, int size, double elapsed);

    // Starts the fill (when the pool exists) and returns the seconds the
    // start-up waits.
    static float CreateCharacterPool();
    // Called once after the pool is spawned.
    void Init() {}

    // A free character, placed and sorted as asked. An empty pool makes one
    // ("AddonCharacter", with an error that counts them); a free character
    // destroyed meanwhile is replaced by a new one.
    CharacterHandler* GetCharacter(engine::Vec3 position, CharacterHandler::LayerManagementType layerManagementType);
    // Parked, reset, yellow bar, without role components, active and free;
    // listed once however often it comes back.
    void ReturnCharacter(CharacterHandler* character);

    // How many characters were made because the pool was empty.
    int additionalCustomersCounter = 0;

    // The free characters; an entry may have been destroyed since.
    const std::vector<engine::Ref<CharacterHandler>>& pool() const { return pool_; }
    // The live ones among them.
    int pooledCount() const;
    bool Contains(const CharacterHandler* character) const;

    // A character of the template in the fallback outfit, at the parking
    // place, not listed; a bare one (with an error) without the template.
    CharacterHandler* SpawnCharacter(const std::string& name);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    void CreateCharacter(const std::string& name);
    engine::Routine FillSequence(FillPacing pacing, int size);

    // In the order they came; a set: each character at most once.
    std::vector<engine::Ref<CharacterHandler>> pool_;
};

} // namespace vellora
