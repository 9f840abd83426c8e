#pragma once
#include "core/GameDataModel.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace vellora {

// The save owner: holds the live root record for the life of the process. A
// persistent single instance of the first scene; a later copy destroys
// itself. Reading and writing the save file, and the repeating save, come
// with the save file; until then Load only builds the new-player record.
class DataLoader : public engine::Component, public engine::SingleInstance<DataLoader> {
public:
    // Outside a scene (tests, benchmarks) the first one created is the instance.
    DataLoader();
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    void Load();
    // The autosave (first after 15 s, then every 10 s) and the notification refresh.
    void StartSaveInvocation();

    GameDataModel gameData;
    bool NewPlayer = false;
    bool CurrentlySaving = false;

protected:
    void Awake() override { ClaimInstance(true); }
};

} // namespace vellora
