// The whole save of a late-game record: serialise and write, read and merge,
// each beside the JSON library's own dump and parse of the same document.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/save/DataLoader.h"
#include "core/save/SaveFilePipeline.h"
#include "core/save/SaveFileStore.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveRecordWriter.h"
#include "support/LateGameRecord.h"

using namespace vellora;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Holds the live record, its text and a scratch directory for the file benchmarks. The process id
// in the directory name keeps two runs at the same time apart.
struct Fixture {
    DataLoader owner; // the live record: derived members read it while writing
    std::string json;
    fs::path dir = fs::temp_directory_path() / ("vellora-savebench-" + std::to_string(::getpid()));
    Fixture() {
        owner.gameData = testing::LateGameRecord();
        // Made from the record just assigned, so the library benchmarks parse and dump the very
        // document our writer produces.
        json = SaveRecordWriter::ToJson(owner.gameData);
    }
    ~Fixture() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters in a destructor.
        // A directory that was never created is not an error.
        fs::remove_all(dir, ec);
    }
};

Fixture& F() {
    // Built on first use and shared by all the benchmarks; the directory is removed when the
    // program exits.
    static Fixture f;
    return f;
}

void Bytes(benchmark::State& state) {
    // Every benchmark here is rated by the size of the same JSON text, whatever it reads or
    // writes, so the bytes per second compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * F().json.size()));
    state.counters["bytes"] = static_cast<double>(F().json.size());
}

void BM_SaveSerialise(benchmark::State& state) {
    for (auto _ : state) {
        std::string s = SaveRecordWriter::ToJson(F().owner.gameData);
        benchmark::DoNotOptimize(s.data());
    }
    Bytes(state);
}
BENCHMARK(BM_SaveSerialise);

void BM_LibraryDump(benchmark::State& state) {
    // Parsed before the loop, so only the dump is timed. The ordered JSON type keeps the keys in
    // the order of the text.
    const Json tree = Json::parse(F().json);
    for (auto _ : state) {
        std::string s = tree.dump();
        benchmark::DoNotOptimize(s.data());
    }
    Bytes(state);
}
BENCHMARK(BM_LibraryDump);

void BM_SaveSerialiseAndWrite(benchmark::State& state) {
    for (auto _ : state) {
        const auto saved = SaveFilePipeline::Save(F().owner.gameData, F().dir, SaveFilePipeline::Form::Desktop, true);
        if (!saved.ok) state.SkipWithError(saved.error.c_str());
    }
    Bytes(state);
}
BENCHMARK(BM_SaveSerialiseAndWrite);

void BM_LibraryDumpAndWrite(benchmark::State& state) {
    const Json tree = Json::parse(F().json);
    // The same path the pipeline uses, so both write benchmarks put their file in the same place.
    const fs::path file = SaveFilePipeline::FilePath(F().dir);
    for (auto _ : state) {
        const auto written = SaveFileStore::Write(file, tree.dump());
        if (!written.ok) state.SkipWithError(written.error.c_str());
    }
    Bytes(state);
}
BENCHMARK(BM_LibraryDumpAndWrite);

void BM_SaveParseAndMerge(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh default record for each pass, or later passes would merge into one already
        // filled. Creating it is part of the measured time.
        GameDataModel record = SaveGameManager::CreateDefaultGameData();
        std::string reason;
        int skipped = 0;
        // The text is already in memory, so no disk access is timed; BM_SaveReadAndMerge adds the
        // file.
        if (!SaveFilePipeline::MergeFile(F().json, SaveFilePipeline::Form::Desktop, record, reason, skipped))
            state.SkipWithError(reason.c_str());
        benchmark::DoNotOptimize(&record);
    }
    Bytes(state);
}
BENCHMARK(BM_SaveParseAndMerge);

void BM_LibraryParse(benchmark::State& state) {
    for (auto _ : state) {
        Json tree = Json::parse(F().json);
        benchmark::DoNotOptimize(&tree);
    }
    Bytes(state);
}
BENCHMARK(BM_LibraryParse);

void BM_SaveReadAndMerge(benchmark::State& state) {
    // Saved once outside the timing, so the file exists even when this benchmark runs alone.
    SaveFilePipeline::Save(F().owner.gameData, F().dir, SaveFilePipeline::Form::Desktop, true);
    for (auto _ : state) {
        auto loaded = SaveFilePipeline::Load(F().dir, SaveFilePipeline::Form::Desktop);
        // Load tells where its record came from. Any source other than the file would mean that
        // something else was timed.
        if (loaded.report.source != SaveFilePipeline::Source::File) state.SkipWithError("not loaded from the file");
        benchmark::DoNotOptimize(&loaded);
    }
    Bytes(state);
}
BENCHMARK(BM_SaveReadAndMerge);

void BM_LibraryReadAndParse(benchmark::State& state) {
    const fs::path file = SaveFilePipeline::FilePath(F().dir);
    // Puts the plain JSON text at that path. Each of the two read benchmarks writes its own file
    // first, so neither relies on the other's form.
    SaveFileStore::Write(file, F().json);
    for (auto _ : state) {
        Json tree = Json::parse(SaveFileStore::Read(file).bytes);
        benchmark::DoNotOptimize(&tree);
    }
    Bytes(state);
}
BENCHMARK(BM_LibraryReadAndParse);

} // namespace
