#pragma once
#include "core/GameDataModel.h"

namespace vellora {

// The save owner: holds the live root record for the life of the process.
// Reading and writing the save file, and the repeating save, come with the
// save file; until then Load only builds the new-player record.
class DataLoader {
public:
    // The one save owner: the first one created; cleared when it goes.
    static DataLoader* instance;

    DataLoader();
    ~DataLoader();
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    void Load();

    GameDataModel gameData;
    bool NewPlayer = false;
    bool CurrentlySaving = false;
};

} // namespace vellora
