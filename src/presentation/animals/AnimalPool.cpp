/*
 * Creates the ambient animals over time and keeps the free ones in a list. CreateAnimalPool starts
 * FillSequence, which makes one animal per template with pauses from the character pool's pacing.
 * GetRandomAnimal takes from the end of the list and ReturnAnimal appends there, so the animal
 * returned last is lent first.
 */
#include "presentation/animals/AnimalPool.h"

#include <algorithm>

#include "core/boot/PrefabLoader.h"
#include "core/LogHelper.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WallClock.h"
#include "presentation/animals/AnimalHandler.h"

namespace vellora {

float AnimalPool::CreateAnimalPool() {
    const engine::Platform& platform = engine::Platform::Current();
    const int size = static_cast<int>(currentUnlockedAnimalsDEV.size());
    const CharacterPool::FillPacing pacing =
        CharacterPool::Pacing(platform.systemMemoryMB(), platform.kind() == engine::PlatformKind::IPhone, size);
    StartCoroutine(FillSequence(pacing));
    // An estimate for the caller; the fill runs on its own. Seven animals with x at 2 give 7 * 0.2
    // / 2 * 1.1 = 0.77 s.
    return static_cast<float>(size) * 0.2f / pacing.x * 1.1f;
}

engine::Routine AnimalPool::FillSequence(CharacterPool::FillPacing pacing) {
    const int size = static_cast<int>(currentUnlockedAnimalsDEV.size());
    const engine::DateTime start = engine::WallClock::Current().UtcNow();
    for (int i = 0; i < size; ++i) {
        CreateAnimal(currentUnlockedAnimalsDEV[static_cast<size_t>(i)]);
        const double elapsed = (engine::WallClock::Current().UtcNow() - start).TotalSeconds();
        co_await engine::WaitSeconds{CharacterPool::FillPause(pacing, i, size, elapsed)};
        // The budget is checked after animals 0, 3 and 6, so the first is attempted in any case,
        // and a slow fill ends with the remaining templates not made.
        if (i % 3 == 0 && (engine::WallClock::Current().UtcNow() - start).TotalSeconds() > pacing.budget) co_return;
    }
}

void AnimalPool::CreateAnimal(std::string_view prefabName) {
    engine::GameObject* go = PrefabLoader::instance
                                 ? PrefabLoader::instance->SpawnCompanion(PoolPosition, prefabName, AnimalScale)
                                 : nullptr;
    AnimalHandler* animal = go ? go->GetComponent<AnimalHandler>() : nullptr;
    if (!animal) {
        LogHelper::LogError("No animal template: " + std::string(prefabName));
        return;
    }
    animal->SetLayerType(AnimalHandler::LayerManagementType::continuous);
    if (std::none_of(pool_.begin(), pool_.end(), [animal](const auto& a) { return a.get() == animal; }))
        pool_.emplace_back(animal);
}

AnimalHandler* AnimalPool::GetRandomAnimal() {
    // Animals destroyed with a scene drop out on the way.
    while (!pool_.empty()) {
        // Copied before the pop, which destroys the list's own entry.
        engine::Ref<AnimalHandler> last = pool_.back();
        pool_.pop_back();
        if (last) return last.get();
    }
    LogHelper::LogWarning("Animal Pool is empty. Returning null.");
    return nullptr;
}

void AnimalPool::ReturnAnimal(AnimalHandler* animal) {
    if (!animal) return;
    animal->SetPosition(PoolPosition);
    animal->ResetAnimal();
    // A double entry would let two borrowers receive the same animal.
    if (std::none_of(pool_.begin(), pool_.end(), [animal](const auto& a) { return a.get() == animal; }))
        pool_.emplace_back(animal);
}

} // namespace vellora
