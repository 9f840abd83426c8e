#include "presentation/CharacterPool.h"

#include <algorithm>
#include <string>

#include "core/ConstantsCatalog.h"
#include "core/LogHelper.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Transform.h"

namespace vellora {

float CharacterPool::MemoryFactor() {
    const engine::Platform& platform = engine::Platform::Current();
    const int memoryMB = platform.systemMemoryMB();
    if (memoryMB <= 0) return 2.0f;
    float gb = static_cast<float>(memoryMB) / 1024.0f;
    if (platform.kind() == engine::PlatformKind::IPhone) gb *= 2.0f;
    return std::max(gb, 2.0f);
}

float CharacterPool::CreateCharacterPool() {
    const float x = MemoryFactor();
    if (instance) instance->StartCoroutine(Fill(instance.get(), 0.15f / x));
    return 4.0f / x * 1.1f;
}

engine::Routine CharacterPool::Fill(engine::Ref<CharacterPool> pool, float interval) {
    for (int i = 0; i < ConstantsCatalog::amountCharacterPool; ++i) {
        if (!pool) co_return;
        pool->pool_.push_back(pool->CreateCharacter());
        co_await engine::WaitSeconds{interval};
    }
}

CharacterHandler* CharacterPool::CreateCharacter() {
    ++created_;
    engine::GameObject* go = engine::GameObject::Create("Character" + std::to_string(created_), transform());
    go->transform()->SetPosition(ConstantsCatalog::characterPoolPosition);
    return go->AddComponent<CharacterHandler>();
}

CharacterHandler* CharacterPool::GetCharacter(engine::Vec3 position,
                                              CharacterHandler::LayerManagementType layerManagementType) {
    std::erase_if(pool_, [](const engine::Ref<CharacterHandler>& c) { return !c; });
    CharacterHandler* character = nullptr;
    if (pool_.empty()) {
        character = CreateCharacter();
        LogHelper::LogError("Pool empty. Creating additional character #" + std::to_string(created_));
    } else {
        character = pool_.back().get();
        pool_.pop_back();
    }
    character->transform()->SetPosition(position);
    character->SetLayerType(layerManagementType);
    return character;
}

int CharacterPool::pooledCount() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const auto& c) { return bool(c); }));
}

} // namespace vellora
