#pragma once
#include "core/GameDataModel.h"

namespace vellora {

// Builds the save record and brings saved data into it. So far the new-player
// record; the merge of loaded and backend data and the device settings join it.
class SaveGameManager {
public:
    SaveGameManager() = delete;
    class PlayerPrefs;

    // A new root record with the new-player defaults; the save owner builds one
    // before every load.
    static GameDataModel CreateDefaultGameData();
};

} // namespace vellora
