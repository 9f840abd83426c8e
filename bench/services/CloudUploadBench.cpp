// The complete cloud upload of a late-game record beside one save
// serialisation of it by the save writer, in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "core/save/DataLoader.h"
#include "core/save/SaveRecordWriter.h"
#include "services/PlayFabUserData.h"
#include "support/LateGameRecord.h"

using namespace vellora;

namespace {

struct UploadFixture {
    DataLoader owner; // the live record the upload reads
    UploadFixture() { owner.gameData = testing::LateGameRecord(); }
};

UploadFixture& F() {
    static UploadFixture f;
    return f;
}

void BM_CloudUploadComplete(benchmark::State& state) {
    F();
    size_t bytes = 0;
    for (auto _ : state) {
        PlayFabUserData::UploadMap map = PlayFabUserData::BuildUploadData(true);
        benchmark::DoNotOptimize(map.data());
        bytes = 0;
        for (const auto& [key, text] : map) bytes += text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CloudUploadComplete);

void BM_CloudUploadSaveSerialise(benchmark::State& state) {
    for (auto _ : state) {
        std::string s = SaveRecordWriter::ToJson(F().owner.gameData);
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["bytes"] = static_cast<double>(SaveRecordWriter::ToJson(F().owner.gameData).size());
}
BENCHMARK(BM_CloudUploadSaveSerialise);

} // namespace
