// The save text of a late-game record, written with our writer and with the
// JSON library's own dump of the same document, and parsed back.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/DoubleStringConverter.h"
#include "core/save/SaveJsonReader.h"
#include "core/save/SaveJsonWriter.h"
#include "engine/Random.h"

using vellora::DoubleStringConverter;
using vellora::SaveJsonReader;
using vellora::SaveJsonWriter;
using Json = nlohmann::ordered_json;

namespace {

// MakeDocument fills these structs by position in braces. Swapping two fields of the same type,
// such as coins and buffer, would still compile but put the values under the wrong keys.
struct Ship {
    int ord, level;
    double coins, buffer, levelScale;
    bool unlocked, auto_;
};
// One Dock feeds three sections of the save: its own entry with the ships, a carrier entry from
// carrier[] and a factory entry from factory[]. All three are keyed by ord.
struct Dock {
    int ord, champion;
    double coins, carrier[5], factory[3], levelScale;
    float timer;
    std::vector<Ship> ships;
};
struct World {
    int id, stars;
    double coins, total;
    float gameTimeM;
    std::vector<Dock> docks;
    std::vector<std::pair<int, double>> quests;
};
struct Document {
    std::vector<World> worlds;
    std::vector<std::string> messages;
};

// Makes 3 worlds of 28 docks with 8 ships each, 672 ships in all, plus 200 quests per world and 40
// messages. These counts set the size of the text that all the rates are based on.
Document MakeDocument() {
    vellora::engine::Random rng(7);
    // Scales a small factor by a power of two from 0 to 89, so amounts run from around one to
    // beyond 10^26 and the number formatting meets both short and long values. A Value of 0.25
    // with exponent 10 gives 0.75 * 1024 = 768.
    auto amount = [&] { return std::ldexp(rng.Value() + 0.5, static_cast<int>(rng.NextBelow(90))); };
    Document d;
    for (int w = 1; w <= 3; ++w) {
        World world{w, 40 + w, amount(), amount(), rng.Range(0.0f, 1440.0f), {}, {}};
        for (int k = 1; k <= 28; ++k) {
            // The two empty braces zero the carrier and factory arrays, which the next loops fill.
            // The last one leaves the ships empty until they are pushed below.
            Dock dock{k, static_cast<int>(rng.NextBelow(60)), amount(), {}, {}, 0.6, rng.Value() * 100, {}};
            for (double& c : dock.carrier) c = amount();
            for (double& c : dock.factory) c = amount();
            for (int s = 1; s <= 8; ++s)
                dock.ships.push_back({s, static_cast<int>(rng.NextBelow(900)) + 1, amount(), rng.Value() * 1e4, 1.0 / 3,
                                      true, s % 2 == 0});
            world.docks.push_back(std::move(dock));
        }
        for (int q = 1; q <= 200; ++q) world.quests.push_back({q, amount()});
        d.worlds.push_back(std::move(world));
    }
    // The quotes and the tab make the writers take their escaping path: message 7 is news-"7", a
    // tab and read, with three characters that JSON must escape.
    for (int m = 0; m < 40; ++m) d.messages.push_back("news-\"" + std::to_string(m) + "\"\tread");
    return d;
}

// Streams the document straight to text, with the same keys in the same order as Build. Change the
// two together, or the benchmarks no longer compare the same document. Each Begin needs its End at
// the right depth, as the nesting exists only in the order of these calls.
void Write(SaveJsonWriter& w, const Document& d) {
    w.BeginObject();
    w.Key("Worlds").BeginObject();
    for (const World& world : d.worlds) {
        // JSON keys are strings, so the numeric id becomes a quoted key, which Build gets with
        // std::to_string.
        w.Key(int64_t{world.id}).BeginObject();
        w.Key("ProgressStars").Int(world.stars).Key("ID").Int(world.id).Key("Unlocked").Bool(true);
        w.Key("Coins").CoinString(world.coins).Key("TotalWorldCoins").CoinString(world.total);
        w.Key("GameTimeM").Float(world.gameTimeM);
        w.Key("Docks").BeginObject();
        for (const Dock& dock : world.docks) {
            w.Key(int64_t{dock.ord}).BeginObject().Key("WorldID").Int(world.id).Key("DockOrd").Int(dock.ord);
            w.Key("Deliveries").BeginObject();
            for (const Ship& s : dock.ships) {
                w.Key(int64_t{s.ord}).BeginObject();
                w.Key("StationCoinsBuffer").Double(s.buffer).Key("DockOrd").Int(dock.ord).Key("WorldID").Int(world.id);
                w.Key("Ord").Int(s.ord).Key("Level").Int(s.level).Key("StationCoins").CoinString(s.coins);
                w.Key("Unlocked").Bool(s.unlocked).Key("AutoPurchased").Bool(s.auto_);
                w.Key("LevelScale").Double(s.levelScale).EndObject();
            }
            w.EndObject();
            // These two fields follow the closed Deliveries object and still belong to the dock;
            // the EndObject at the end of the line closes the dock itself.
            w.Key("StationCoins").CoinString(dock.coins).Key("AssignedChampionID").Int(dock.champion).EndObject();
        }
        w.EndObject();
        // Carriers and factories are sections of their own beside Docks, so the docks are walked
        // again for each.
        w.Key("Carriers").BeginObject();
        for (const Dock& dock : world.docks) {
            w.Key(int64_t{dock.ord}).BeginObject().Key("WorldID").Int(world.id);
            // The float widens to double here, and Build casts it likewise, so both put the same
            // value in the document.
            w.Key("DockCarrierCoinsBuffer").Double(dock.timer).Key("DockOrd").Int(dock.ord);
            // Position ties a name to its amount: carrier[0] goes under DockCarrierCoins and
            // carrier[4] under ExportOrderCarrierAmount. Build has the same list, and the order
            // must agree.
            static const char* names[] = {"DockCarrierCoins", "FactoryCarrierCoins", "ExportCarrierCoins",
                                          "ExportCarrierMultCoins", "ExportOrderCarrierAmount"};
            for (int i = 0; i < 5; ++i) w.Key(names[i]).CoinString(dock.carrier[i]);
            w.Key("LevelScale").Double(dock.levelScale).EndObject();
        }
        w.EndObject();
        w.Key("Factories").BeginObject();
        for (const Dock& dock : world.docks) {
            w.Key(int64_t{dock.ord}).BeginObject().Key("WorldID").Int(world.id).Key("DockOrd").Int(dock.ord);
            w.Key("InputCoins").CoinString(dock.factory[0]).Key("OutputCoins").CoinString(dock.factory[1]);
            w.Key("OutputMultCoins").CoinString(dock.factory[2]).Key("LevelScale").Double(dock.levelScale).EndObject();
        }
        w.EndObject();
        w.Key("Quests").BeginObject();
        for (const auto& [id, reached] : world.quests)
            w.Key(int64_t{id}).BeginObject().Key("ID").Int(id).Key("ReachedValue").CoinString(reached).EndObject();
        w.EndObject();
        // Closes the world, after the line above has closed its Quests.
        w.EndObject();
    }
    w.EndObject();
    w.Key("ReadMessages").BeginArray();
    for (const auto& m : d.messages) w.String(m);
    w.EndArray();
    w.EndObject();
}

// Builds the same document as a library tree. Coin amounts are turned into text here, so a later
// dump finds them as finished strings.
Json Build(const Document& d) {
    Json root = Json::object();
    // Assigning an empty object first makes a section without entries come out as {} and not as
    // null. The assignment returns the stored element, so the reference points into the tree.
    Json& worlds = root["Worlds"] = Json::object();
    for (const World& world : d.worlds) {
        Json& o = worlds[std::to_string(world.id)] = Json::object();
        o["ProgressStars"] = world.stars;
        o["ID"] = world.id;
        o["Unlocked"] = true;
        o["Coins"] = DoubleStringConverter::ToText(world.coins);
        o["TotalWorldCoins"] = DoubleStringConverter::ToText(world.total);
        // The library stores floating numbers as doubles, so this float is dumped with the digits
        // of its widened value: 0.1f would come out as 0.10000000149011612.
        o["GameTimeM"] = world.gameTimeM;
        // The ordered JSON type keeps its members in a vector, so adding a key may move the others
        // and leave references to them dangling. Each section is therefore filled completely
        // before its parent gets the next key; docks must not be used once Carriers has been
        // added.
        Json& docks = o["Docks"] = Json::object();
        for (const Dock& dock : world.docks) {
            Json& k = docks[std::to_string(dock.ord)] = Json::object();
            k["WorldID"] = world.id;
            k["DockOrd"] = dock.ord;
            Json& ships = k["Deliveries"] = Json::object();
            for (const Ship& s : dock.ships) {
                Json& j = ships[std::to_string(s.ord)] = Json::object();
                j["StationCoinsBuffer"] = s.buffer;
                j["DockOrd"] = dock.ord;
                j["WorldID"] = world.id;
                j["Ord"] = s.ord;
                j["Level"] = s.level;
                j["StationCoins"] = DoubleStringConverter::ToText(s.coins);
                j["Unlocked"] = s.unlocked;
                j["AutoPurchased"] = s.auto_;
                j["LevelScale"] = s.levelScale;
            }
            k["StationCoins"] = DoubleStringConverter::ToText(dock.coins);
            k["AssignedChampionID"] = dock.champion;
        }
        Json& carriers = o["Carriers"] = Json::object();
        for (const Dock& dock : world.docks) {
            Json& c = carriers[std::to_string(dock.ord)] = Json::object();
            c["WorldID"] = world.id;
            c["DockCarrierCoinsBuffer"] = static_cast<double>(dock.timer);
            c["DockOrd"] = dock.ord;
            static const char* names[] = {"DockCarrierCoins", "FactoryCarrierCoins", "ExportCarrierCoins",
                                          "ExportCarrierMultCoins", "ExportOrderCarrierAmount"};
            for (int i = 0; i < 5; ++i) c[names[i]] = DoubleStringConverter::ToText(dock.carrier[i]);
            c["LevelScale"] = dock.levelScale;
        }
        Json& factories = o["Factories"] = Json::object();
        for (const Dock& dock : world.docks) {
            Json& f = factories[std::to_string(dock.ord)] = Json::object();
            f["WorldID"] = world.id;
            f["DockOrd"] = dock.ord;
            f["InputCoins"] = DoubleStringConverter::ToText(dock.factory[0]);
            f["OutputCoins"] = DoubleStringConverter::ToText(dock.factory[1]);
            f["OutputMultCoins"] = DoubleStringConverter::ToText(dock.factory[2]);
            f["LevelScale"] = dock.levelScale;
        }
        Json& quests = o["Quests"] = Json::object();
        for (const auto& [id, reached] : world.quests)
            quests[std::to_string(id)] = Json{{"ID", id}, {"ReachedValue", DoubleStringConverter::ToText(reached)}};
    }
    // The vector of strings converts to a JSON array.
    root["ReadMessages"] = d.messages;
    return root;
}

// Reads every value back the way the merge will.
double ReadAll(const Json& root) {
    double sum = 0;
    // Only Worlds is walked; ReadMessages adds nothing to the sum. The root is const, so [] can't
    // create a missing key and the document has to contain Worlds.
    for (const auto& [id, world] : root["Worlds"].items()) {
        // The ids are keys and so arrive as text; worlds 1 to 3 add 6 to the sum.
        sum += SaveJsonReader::ParseInt(id).value_or(0);
        for (const auto& [key, value] : world.items()) {
            // Plain fields such as Coins and GameTimeM are read here. What remains are the
            // sections Docks, Carriers, Factories and Quests, each an object of stations or
            // quests.
            if (!value.is_object()) {
                sum += SaveJsonReader::ToDouble(value).value_or(0);
                continue;
            }
            for (const auto& [k2, station] : value.items())
                for (const auto& [k3, v] : station.items()) {
                    // At this depth only a dock's Deliveries is an object, so its ships need two
                    // more levels of looping.
                    if (v.is_object()) {
                        for (const auto& [k4, ship] : v.items())
                            for (const auto& [k5, field] : ship.items())
                                sum += SaveJsonReader::ToDouble(field).value_or(0);
                    } else if (v.is_boolean()) {
                        // A flag counts as 0 or 1. As with the numbers, a value that can't be read
                        // counts as zero and the walk goes on.
                        sum += SaveJsonReader::ToBool(v).value_or(false);
                    } else {
                        sum += SaveJsonReader::ToDouble(v).value_or(0);
                    }
                }
        }
    }
    // The sum has no meaning of its own; it makes every read contribute to a result the caller can
    // keep alive.
    return sum;
}

const Document& Doc() {
    // Made once, so the writer and the library work on identical values within a run.
    static const Document d = MakeDocument();
    return d;
}

const std::string& Text() {
    // The text comes from our writer and is also what the parse benchmarks read and what every
    // rate is measured against.
    static const std::string t = [] {
        SaveJsonWriter w;
        Write(w, Doc());
        return w.Take();
    }();
    return t;
}

void BM_SaveJsonWriter(benchmark::State& state) {
    // Asking for Text() here builds the document and its text before the loop starts. The writer
    // is kept across passes, so its construction isn't timed.
    SaveJsonWriter w(Text().size());
    for (auto _ : state) {
        // Each pass writes a whole document, so the previous one has to be cleared first.
        w.Clear();
        Write(w, Doc());
        benchmark::DoNotOptimize(w.Text().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
    state.counters["bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_SaveJsonWriter);

void BM_LibraryDump(benchmark::State& state) {
    // The tree is built outside the loop, so the conversion of coins to text isn't timed, though
    // our writer does that work in every pass. BM_LibraryBuildAndDump is the closer counterpart.
    const Json tree = Build(Doc());
    for (auto _ : state) {
        std::string s = tree.dump();
        benchmark::DoNotOptimize(s.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_LibraryDump);

void BM_LibraryBuildAndDump(benchmark::State& state) {
    for (auto _ : state) {
        // Includes building the tree, converting the amounts and freeing the tree again at the end
        // of the statement.
        std::string s = Build(Doc()).dump();
        benchmark::DoNotOptimize(s.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_LibraryBuildAndDump);

void BM_LibraryParse(benchmark::State& state) {
    for (auto _ : state) {
        // The parse alone, with no value read back; the tree's destruction falls inside the loop
        // too.
        Json j = Json::parse(Text());
        benchmark::DoNotOptimize(&j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_LibraryParse);

void BM_ParseAndRead(benchmark::State& state) {
    for (auto _ : state) {
        const auto parsed = SaveJsonReader::Parse(Text());
        // Reads the values out of the parsed tree as well, so this figure covers more work than
        // BM_LibraryParse. The sum goes to DoNotOptimize, which keeps the reads from being
        // dropped.
        benchmark::DoNotOptimize(ReadAll(*parsed.value));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_ParseAndRead);

} // namespace
