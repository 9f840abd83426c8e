#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/Vec3.h"
#include "presentation/CharacterHandler.h"

namespace vellora {

// The pool of walking characters that carriers, station champions and
// fighters are taken from. Pooled characters are made from the template
// "CharacterPrefab" and wear the fallback outfit. Characters lent out come
// back when a world switch resets the world, stripped of what their job added.
class CharacterPool : public engine::Component, public engine::SingleInstance<CharacterPool> {
public:
    // Starts creating the pooled characters over time, one every 0.15 / x s,
    // and returns the seconds the start-up waits: 4 / x * 1.1, with x the
    // device memory in GB (doubled on iPhone), at least 2. Without a pool in
    // the scene only the time is computed.
    static float CreateCharacterPool();
    // The memory factor x above.
    static float MemoryFactor();

    // Takes a character from the pool (creating one, with an error, when the
    // pool is empty), places it and sets its sorting mode.
    CharacterHandler* GetCharacter(engine::Vec3 position, CharacterHandler::LayerManagementType layerManagementType);
    // Called once after the pool is spawned.
    void Init() {}

    int pooledCount() const;
    // Characters lent out and not returned yet.
    int lentCount() const;

protected:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    CharacterHandler* CreateCharacter();
    // Every lent character back into the pool, as it was created.
    void ReturnLentCharacters();
    static engine::Routine Fill(engine::Ref<CharacterPool> pool, float interval);

    std::vector<engine::Ref<CharacterHandler>> pool_;
    std::vector<engine::Ref<CharacterHandler>> lent_;
    int created_ = 0;
};

} // namespace vellora
