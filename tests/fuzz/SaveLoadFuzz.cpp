// libFuzzer entry point of the save loader: the input as a desktop file and as
// a phone file merged into a new record, and, when it parses, as the data of
// every backend override on the live record. Run it with -close_fd_mask=2:
// every skipped value logs a warning.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/DataLoader.h"
#include "core/save/SaveFilePipeline.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveJsonReader.h"
#include "core/save/SaveRecordWriter.h"

using namespace vellora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DataLoader* const owner = new DataLoader(); // the live record behind GameData
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    for (SaveFilePipeline::Form form : {SaveFilePipeline::Form::Desktop, SaveFilePipeline::Form::Phone}) {
        GameDataModel record = SaveGameManager::CreateDefaultGameData();
        std::string reason;
        int skipped = 0;
        if (!SaveFilePipeline::MergeFile(bytes, form, record, reason, skipped)) continue;
        if (!record.Worlds.contains(record.CurrentWorldID)) __builtin_trap();
        // Whatever was merged must write again.
        if (!SaveJsonReader::Parse(SaveRecordWriter::ToJson(record)).Ok()) __builtin_trap();
    }

    const SaveJsonReader::Parsed parsed = SaveJsonReader::Parse(bytes);
    if (parsed.Ok()) {
        GameDataModel& live = owner->gameData;
        live = SaveGameManager::CreateDefaultGameData();
        const SaveJsonReader::Json& j = *parsed.value;
        SaveGameManager::UpdateWorld(j, live.Worlds.at(2));
        SaveGameManager::UpdateInventory(j);
        SaveGameManager::UpdateStorePersist(j, live.StorePersist);
        SaveGameManager::UpdateStatistics(j);
        SaveGameManager::UpdateExportOrder(j);
        SaveGameManager::UpdateBoosts(j);
        SaveGameManager::UpdateBattle(j, live.Battle);
    }
    return 0;
}
