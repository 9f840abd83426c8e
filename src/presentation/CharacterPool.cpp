/*
 * Keeps a stock of ready-made characters, lends them out and takes them back when the world is
 * reset. CreateCharacterPool starts the coroutine Fill, which adds characters one at a time;
 * GetCharacter moves one from pool_ to lent_, creating an extra one if the pool is empty.
 * ReturnLentCharacters strips what was added during the loan, parks the characters and refills
 * pool_. Both lists hold Refs, so a character destroyed elsewhere shows up as an empty entry that
 * has to be skipped.
 */
#include "presentation/CharacterPool.h"

#include <algorithm>
#include <string>

#include "core/ConstantsCatalog.h"
#include "core/boot/InitGame.h"
#include "core/boot/PrefabLoader.h"
#include "core/LogHelper.h"
#include "engine/platform/Platform.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/CharacterExpressionHandler.h"
#include "presentation/CharacterMovementHandler.h"
#include "presentation/CharacterOutfitHandler.h"
#include "presentation/CharacterRig.h"
#include "presentation/CharactersSpriteCatalog.h"

namespace vellora {
namespace {

constexpr float CharacterScale = 0.8f;

// What a pooled character is made of, as opposed to what a job added.
bool IsCharacterPart(const CharacterHandler& character, engine::Component* c) {
    // Compares the handler and its sorting group by identity, so a second component of either type
    // counts as added; the other parts are recognised by type.
    return c == &character || c == character.sortingGroup.get() || dynamic_cast<CharacterRig*>(c) ||
           dynamic_cast<CharacterOutfitHandler*>(c) || dynamic_cast<CharacterExpressionHandler*>(c) ||
           dynamic_cast<CharacterMovementHandler*>(c) || dynamic_cast<engine::Animator*>(c);
}

} // namespace

// Paired with OnDisable, so a disabled pool doesn't react to a world reset.
void CharacterPool::OnEnable() { InitGame::OnGlobalWorldResetEvent.Add(this, &CharacterPool::ReturnLentCharacters); }

void CharacterPool::OnDisable() {
    InitGame::OnGlobalWorldResetEvent.Remove(this, &CharacterPool::ReturnLentCharacters);
}

float CharacterPool::MemoryFactor() {
    const engine::Platform& platform = engine::Platform::Current();
    const int memoryMB = platform.systemMemoryMB();
    // An unknown memory size counts as the lowest factor.
    if (memoryMB <= 0) return 2.0f;
    float gb = static_cast<float>(memoryMB) / 1024.0f;
    if (platform.kind() == engine::PlatformKind::IPhone) gb *= 2.0f;
    // 3072 MB give 3, or 6 on an iPhone; 1024 MB give 1, raised to 2. The floor also keeps the
    // divisions in CreateCharacterPool away from zero.
    return std::max(gb, 2.0f);
}

float CharacterPool::CreateCharacterPool() {
    const float x = MemoryFactor();
    // A larger factor shortens the pause between two characters: 2 gives 0.075 s and 4 gives
    // 0.0375 s. The returned value shrinks alike, from 2.2 to 1.1.
    if (instance) instance->StartCoroutine(Fill(instance.get(), 0.15f / x));
    return 4.0f / x * 1.1f;
}

engine::Routine CharacterPool::Fill(engine::Ref<CharacterPool> pool, float interval) {
    for (int i = 0; i < ConstantsCatalog::amountCharacterPool; ++i) {
        // Checked in each round, since the pool may be destroyed during the wait.
        if (!pool) co_return;
        pool->pool_.push_back(pool->CreateCharacter());
        co_await engine::WaitSeconds{interval};
    }
}

CharacterHandler* CharacterPool::CreateCharacter() {
    // Counts every character made, pooled or extra, so the names run on from "Character1" without
    // repeating.
    ++created_;
    const std::string name = "Character" + std::to_string(created_);
    engine::GameObject* go =
        PrefabLoader::instance
            ? PrefabLoader::instance->SpawnCharacter(ConstantsCatalog::characterPoolPosition, CharacterScale, name)
            : nullptr;
    if (!go) {
        // Without its template the character still exists, unseen.
        LogHelper::LogError("No character template: " + name + " is created without its rig.");
        go = engine::GameObject::Create(name, transform());
        go->transform()->SetPosition(ConstantsCatalog::characterPoolPosition);
        auto* bare = go->AddComponent<CharacterHandler>();
        bare->sortingGroup = go->AddComponent<engine::SortingGroup>();
        return bare;
    }
    // Dresses the character in the fallback outfit, so it has one before a job chooses its own.
    if (auto* outfit = go->GetComponent<CharacterOutfitHandler>())
        outfit->SetCharacterOutfit(CharactersSpriteCatalog::fallbackCharacterOutfit());
    return go->GetComponent<CharacterHandler>();
}

void CharacterPool::ReturnLentCharacters() {
    for (const engine::Ref<CharacterHandler>& ref : lent_) {
        CharacterHandler* character = ref.get();
        if (!character) continue;
        engine::GameObject* go = character->gameObject();
        // A walk or a load wait under way ends here, never at the parking place.
        if (character->movement) character->movement->StopRunning();
        for (int i = 0; i < go->componentCount(); ++i)
            if (!IsCharacterPart(*character, go->GetComponentAt(i))) engine::Object::Destroy(go->GetComponentAt(i));
        // Without a rig, as on a character made without its template, every child is removed;
        // otherwise the rig's parts object is spared.
        const CharacterRig* rig = go->GetComponent<CharacterRig>();
        const std::vector<engine::Transform*> children = go->transform()->children();
        for (engine::Transform* child : children)
            if (!rig || child->gameObject() != rig->parts.get()) engine::Object::Destroy(child->gameObject());
        character->SetLayerType(CharacterHandler::LayerManagementType::initial);
        character->EnableAmount(false, false);
        character->transform()->SetPosition(ConstantsCatalog::characterPoolPosition);
        // Added at the back, where GetCharacter takes from, so returned characters are the first
        // to be lent again.
        pool_.push_back(character);
    }
    lent_.clear();
}

CharacterHandler* CharacterPool::GetCharacter(engine::Vec3 position,
                                              CharacterHandler::LayerManagementType layerManagementType) {
    // Drops destroyed characters first; otherwise back() could yield null, which is dereferenced
    // below.
    std::erase_if(pool_, [](const engine::Ref<CharacterHandler>& c) { return !c; });
    CharacterHandler* character = nullptr;
    if (pool_.empty()) {
        character = CreateCharacter();
        // created_ has already been raised by CreateCharacter, so the number matches the new
        // character's name. This can also happen while Fill is still at work.
        LogHelper::LogError("Pool empty. Creating additional character #" + std::to_string(created_));
    } else {
        character = pool_.back().get();
        pool_.pop_back();
    }
    character->transform()->SetPosition(position);
    character->SetLayerType(layerManagementType);
    // Without this entry the next world reset would not bring the character back.
    lent_.push_back(character);
    return character;
}

int CharacterPool::lentCount() const {
    // Counts living characters only, because entries of destroyed ones stay in lent_ until the
    // next reset.
    return static_cast<int>(std::count_if(lent_.begin(), lent_.end(), [](const auto& c) { return bool(c); }));
}

int CharacterPool::pooledCount() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const auto& c) { return bool(c); }));
}

} // namespace vellora
