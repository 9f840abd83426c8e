#include "core/DataLoader.h"

#include "core/SaveGameManager.h"

namespace vellora {

DataLoader* DataLoader::instance = nullptr;

DataLoader::DataLoader() {
    if (instance == nullptr) instance = this;
}

DataLoader::~DataLoader() {
    if (instance == this) instance = nullptr;
}

void DataLoader::Load() {
    gameData = SaveGameManager::CreateDefaultGameData();
    // No save file is read yet, so every start is a first start.
    NewPlayer = true;
}

} // namespace vellora
