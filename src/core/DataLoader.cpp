#include "core/DataLoader.h"

#include "core/SaveGameManager.h"

namespace vellora {

DataLoader::DataLoader() {
    if (!instance) instance = this;
}

void DataLoader::Load() {
    gameData = SaveGameManager::CreateDefaultGameData();
    // No save file is read yet, so every start is a first start.
    NewPlayer = true;
}

// Stand-in until the save file is written: nothing repeats yet.
void DataLoader::StartSaveInvocation() {}

} // namespace vellora
