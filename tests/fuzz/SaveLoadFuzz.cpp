// libFuzzer entry point of the save loader: the input as a desktop file and as
// a phone file merged into a new record, and, when it parses, as the data of
// every backend override on the live record. The game's log is dropped (every
// skipped value logs a warning); libFuzzer's findings still reach stderr.
// scripts/test.sh runs it over the saves of tests/fuzz/corpus and tests/core/data.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/save/DataLoader.h"
#include "core/save/SaveFilePipeline.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveJsonReader.h"
#include "core/save/SaveRecordWriter.h"
#include "engine/Log.h"
#include "engine/LogSink.h"

using namespace vellora;

namespace {
class DroppedLog final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSinks({std::make_shared<DroppedLog>()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DataLoader* const owner = new DataLoader(); // the live record behind GameData
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    for (SaveFilePipeline::Form form : {SaveFilePipeline::Form::Desktop, SaveFilePipeline::Form::Phone}) {
        GameDataModel record = SaveGameManager::CreateDefaultGameData();
        std::string reason;
        int skipped = 0;
        if (!SaveFilePipeline::MergeFile(bytes, form, record, reason, skipped)) continue;
        if (!record.Worlds.contains(record.CurrentWorldID)) __builtin_trap();
        if (record.Gems < 0 || record.Tokens < 0 || record.TokensEvent < 0 || record.Credibility < 0) __builtin_trap();
        for (const auto& [id, world] : record.Worlds)
            if (world.Coins < 0) __builtin_trap();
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
