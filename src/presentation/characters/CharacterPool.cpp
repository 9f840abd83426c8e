/*
 * Keeps parked characters in a queue: GetCharacter takes from the front, ReturnCharacter resets
 * one and adds it at the back. CreateCharacterPool starts a coroutine that fills the queue one
 * character at a time, with pauses and a time budget scaled to the device's memory. The fill may
 * end early, so GetCharacter makes another character when the queue is empty. A borrowed character
 * is not in the queue, and Contains keeps a second return from listing it twice.
 */
#include "presentation/characters/CharacterPool.h"

#include <algorithm>
#include <string>

#include "core/boot/PrefabLoader.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/platform/Platform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/WallClock.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharactersSpriteCatalog.h"

namespace vellora {

// More memory gives shorter pauses and a smaller time budget. With 4000 MB, no iPhone and size
// 100, x is 4, pause 0.0375 s, shortPause 0.0075 s, budget 7.5 s and startUpWait 1.1 s. Unknown
// memory (0 or less) counts as x = 2, which is also the lower limit.
CharacterPool::FillPacing CharacterPool::Pacing(int memoryMB, bool iPhone, int size) {
    FillPacing p;
    float x = memoryMB > 0 ? static_cast<float>(memoryMB) / 1000.0f : 2.0f;
    if (memoryMB > 0 && iPhone) x *= 2.0f;
    p.x = std::max(2.0f, x);
    p.pause = 0.15f / p.x;
    p.shortPause = p.pause / 5.0f;
    p.budget = p.pause * static_cast<float>(size) * 2.0f;
    p.startUpWait = 4.0f / p.x * 1.1f;
    return p;
}

CharacterPool::FillPacing CharacterPool::DevicePacing() {
    const engine::Platform& platform = engine::Platform::Current();
    return Pacing(platform.systemMemoryMB(), platform.kind() == engine::PlatformKind::IPhone);
}

// The long pause falls on every third character, in the first half of the count and of the budget.
// For size 100 and a budget of 15 s, i = 48 after 5 s gets it; 49 and 51 get the short one.
float CharacterPool::FillPause(const FillPacing& pacing, int i, int size, double elapsed) {
    const bool early = i % 3 == 0 && static_cast<float>(i) < static_cast<float>(size) * 0.5f &&
                       elapsed < static_cast<double>(pacing.budget) * 0.5;
    return early ? pacing.pause : pacing.shortPause;
}

// Returns at once with a wait for the caller; the fill runs on by itself and is not tied to that
// time.
float CharacterPool::CreateCharacterPool() {
    const FillPacing pacing = DevicePacing();
    if (instance) instance->StartCoroutine(instance->FillSequence(pacing, AmountCharacters));
    return pacing.startUpWait;
}

// Pacing is taken by value because the coroutine outlives the caller's local.
engine::Routine CharacterPool::FillSequence(FillPacing pacing, int size) {
    // Real time: a slow device stops early and makes the rest on demand.
    const engine::DateTime start = engine::WallClock::Current().UtcNow();
    for (int i = 0; i < size; ++i) {
        CreateCharacter("Character_" + std::to_string(i));
        const float pause = FillPause(pacing, i, size, (engine::WallClock::Current().UtcNow() - start).TotalSeconds());
        co_await engine::WaitSeconds{pause};
        const double elapsed = (engine::WallClock::Current().UtcNow() - start).TotalSeconds();
        // Checked on every third step only: a budget that runs out during step 4 ends the fill
        // after step 6.
        if (i % 3 == 0 && elapsed > static_cast<double>(pacing.budget)) co_return;
    }
}

CharacterHandler* CharacterPool::SpawnCharacter(const std::string& name) {
    engine::GameObject* go = PrefabLoader::instance
                                 ? PrefabLoader::instance->SpawnCharacter(PoolPosition, CharacterHandler::Scale, name)
                                 : nullptr;
    CharacterHandler* character = go ? go->GetComponent<CharacterHandler>() : nullptr;
    if (!character) {
        // Without its template the character still exists, unseen.
        LogHelper::LogError("No character template: " + name + " is created without its rig.");
        // An object that was spawned but has no CharacterHandler is kept and gets one below; a new
        // object is made only when there was none.
        if (!go) {
            go = engine::GameObject::Create(name, transform());
            go->transform()->SetPosition(PoolPosition);
            go->transform()->SetLocalScale({CharacterHandler::Scale, CharacterHandler::Scale, CharacterHandler::Scale});
        }
        character = go->AddComponent<CharacterHandler>();
        // The sorting group is the only link a bare character gets, enough for SetLayer to work;
        // with no outfit handler, it returns before the dressing.
        character->sortingGroup = go->AddComponent<engine::SortingGroup>();
        return character;
    }
    if (character->outfit) character->outfit->SetCharacterOutfit(CharactersSpriteCatalog::fallbackCharacterOutfit());
    return character;
}

void CharacterPool::CreateCharacter(const std::string& name) {
    pool_.emplace_back(SpawnCharacter(name.empty() ? "AddonCharacter" : name));
}

CharacterHandler* CharacterPool::GetCharacter(engine::Vec3 position,
                                              CharacterHandler::LayerManagementType layerManagementType) {
    if (pool_.empty()) {
        ++additionalCustomersCounter;
        LogHelper::LogError("Pool empty. Creating additional character #" + std::to_string(additionalCustomersCounter));
        CreateCharacter("");
    }
    // An entry can be null although the queue is not empty. Its replacement goes straight to the
    // borrower and is never queued here.
    CharacterHandler* character = pool_.front().get();
    pool_.erase(pool_.begin());
    if (!character) character = SpawnCharacter("Replacing Null Character");
    character->SetPosition(position);
    // The type comes first because SetLayerForPosition picks its sorter by it. The explicit sort
    // is needed as SetLayerType does nothing when the type is unchanged.
    character->SetLayerType(layerManagementType);
    character->SetLayerForPosition(position);
    return character;
}

void CharacterPool::ReturnCharacter(CharacterHandler* character) {
    if (!character) return;
    character->SetPosition(PoolPosition);
    character->ResetCharacter();
    // A borrower may have changed the bar's sprite, and ResetCharacter does not touch it.
    if (character->slider)
        if (auto* bar = character->slider->GetComponent<engine::SpriteRenderer>())
            bar->sprite = SpriteLoader::GetSpriteByName("LoadingBar_FillerYellow");
    character->RemoveRoleComponents();
    // Parked characters stay active. For one that comes back inactive, OnEnable now sets the happy
    // mood that SetEmotion skipped during the reset.
    character->SetActive(true);
    // Listed twice, one character could be handed to two borrowers at once.
    if (!Contains(character)) pool_.emplace_back(character);
}

bool CharacterPool::Contains(const CharacterHandler* character) const {
    return std::any_of(pool_.begin(), pool_.end(),
                       [character](const engine::Ref<CharacterHandler>& c) { return c.get() == character; });
}

// Leaves out null entries, so the count can be lower than the queue's length.
int CharacterPool::pooledCount() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const auto& c) { return bool(c); }));
}

} // namespace vellora
