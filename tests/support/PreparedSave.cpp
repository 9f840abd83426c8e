/*
 * Turns a short description of a wanted game state into a save that the game's own loader accepts.
 * The Parse methods read stations, levels and champions from text, and Record applies them to a
 * fresh model. SaveText first rejects clashing champions, then writes the record as JSON, replaces
 * single values by path and merges the result back as a check. Write encodes that text and stores
 * it under the data directory. Failures come back as an empty optional or false, with the reason
 * in the error string if the caller gave one.
 */
#include "support/PreparedSave.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "core/GameData.h"
#include "core/save/DataLoader.h"
#include "core/save/SaveFilePipeline.h"
#include "core/save/SaveFileStore.h"
#include "core/save/SaveRecordWriter.h"
#include "engine/time/WallClock.h"
#include "production/world/WorldCatalog.h"

namespace vellora::test {
namespace {

using Json = nlohmann::ordered_json;

// Succeeds only if the whole text is one number that fits an int: "12" passes, while "", "12x",
// "+12" and " 12" fail. Negative numbers pass, so callers check the range themselves. After a
// failure out may still have changed: "12x" leaves 12 in it.
bool ParseInt(std::string_view s, int& out) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

// Keeps empty parts and returns at least one, so callers may read parts[0] unchecked: "a::b" gives
// "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Returns false so that a bool function can report and leave in one statement; error may be null.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// A world has a single export station, so its dock and slot don't count. For carriers and
// factories the slot is compared too and must be equal on both sides; ParseStation leaves it at
// its default for them.
bool SameStation(const PreparedSave::Station& a, const PreparedSave::Station& b) {
    return a.type == b.type && (a.type == StationType::Export || (a.dock == b.dock && a.slot == b.slot));
}

// The inverse of ParseStation, so a station named in a message can be typed back in as it stands.
std::string StationText(const PreparedSave::Station& s) {
    switch (s.type) {
    case StationType::Delivery: return "delivery:" + std::to_string(s.dock) + ":" + std::to_string(s.slot);
    case StationType::Carrier: return "carrier:" + std::to_string(s.dock);
    case StationType::Factory: return "factory:" + std::to_string(s.dock);
    case StationType::Export: return "export";
    }
    return {};
}

// The champion a station gets: the one placed there, else the next catalog
// champion nobody else has, just of the level that automates the station.
// Null when the catalog has no champion left.
std::optional<PreparedSave::Champion> ChampionFor(const PreparedSave& save, const PreparedSave::Station& s,
                                                  std::vector<int>& used) {
    // A champion placed by the caller is returned with its own level and stage, even if that level
    // is too low to automate the station. It needn't go into used, as the search below skips the
    // ids in save.champions anyway.
    for (const PreparedSave::Champion& c : save.champions)
        if (c.at && SameStation(*c.at, s)) return c;
    // Goes in catalog order past the ids handed out earlier in this pass and those the caller
    // named. With 1 named and 2 in used, a catalog that starts 1, 2, 3 gives 3. One used list must
    // therefore serve all stations of a pass.
    for (const auto& [id, row] : ChampionCatalog::catalog()) {
        if (std::find(used.begin(), used.end(), id) != used.end()) continue;
        if (std::any_of(save.champions.begin(), save.champions.end(),
                        [id = id](const PreparedSave::Champion& c) { return c.id == id; }))
            continue;
        used.push_back(id);
        PreparedSave::Champion c;
        c.id = id;
        // The level depends on the kind of station, the world and the dock; the export station has
        // no dock and passes 0.
        c.level =
            ChampionManager::GetLevelForAutomation(s.type, save.world, s.type == StationType::Export ? 0 : s.dock);
        c.at = s;
        return c;
    }
    return std::nullopt;
}

// The champions clash, or there are too few: why, else empty.
std::string ChampionProblem(const PreparedSave& save) {
    // Compares each pair once. Record stores champions by id and a station holds a single champion
    // id, so with a clash the later entry would silently replace the earlier one.
    for (size_t i = 0; i < save.champions.size(); ++i)
        for (size_t j = i + 1; j < save.champions.size(); ++j) {
            const PreparedSave::Champion &a = save.champions[i], &b = save.champions[j];
            if (a.id == b.id) return "champion " + std::to_string(a.id) + " is given twice";
            if (a.at && b.at && SameStation(*a.at, *b.at))
                return "two champions at " + StationText(*a.at) + ": " + std::to_string(a.id) + " and " +
                       std::to_string(b.id);
        }
    // A dry run of the picks Record makes, over the same stations in the same order with a fresh
    // used list. If it gets through, Record finds a champion for each managed station.
    std::vector<int> used;
    for (const PreparedSave::Station& s : save.managed)
        if (!ChampionFor(save, s, used))
            return "more stations managed than the catalog has champions left for " + StationText(s);
    return {};
}

// The value in the kind of the one it replaces.
bool Convert(const Json& old, const std::string& text, Json& out, std::string* error) {
    // The kind of the old value decides how the text is read, so an override can't change the type
    // the loader meets. The readers that may throw do so inside this block and end as an error
    // message.
    try {
        if (old.is_string()) {
            out = text;
        } else if (old.is_boolean()) {
            if (text != "true" && text != "false") return Fail(error, "expects true or false");
            // Only the two exact words get here, so "1" or "True" is refused instead of counting
            // as false.
            out = text == "true";
        } else if (old.is_number_integer() || old.is_number_unsigned()) {
            // Integers are tested before floats: "5.5" for a whole number is refused, while "5"
            // for a float is read as the double 5. Numbers beyond 64 bits fail as well.
            long long n = 0;
            const char* end = text.data() + text.size();
            const auto r = std::from_chars(text.data(), end, n);
            if (text.empty() || r.ec != std::errc() || r.ptr != end) return Fail(error, "expects a whole number");
            out = n;
        } else if (old.is_number_float()) {
            double d = 0.0;
            const char* end = text.data() + text.size();
            // from_chars also accepts "inf" and "nan", which JSON has no number for, hence the
            // test for a finite value.
            const auto r = std::from_chars(text.data(), end, d);
            if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(d))
                return Fail(error, "expects a number");
            out = d;
        } else {
            // Arrays, objects and null are given as JSON text. A list can't become an object, but
            // a null carries no kind and may become anything; a string put in its place needs its
            // quotes.
            out = Json::parse(text);
            if (out.type() != old.type() && !old.is_null()) return Fail(error, "expects JSON of the same kind");
        }
    } catch (const std::exception& e) {
        return Fail(error, std::string("is not readable JSON: ") + e.what());
    }
    return true;
}

// Puts a record behind the facade for as long as it lives (the save text
// reads derived members through it), with a save owner of its own when the
// process has none.
class BehindFacade {
public:
    // Swaps the record with the loader's data instead of copying it. While this object lives, the
    // caller's variable holds the loader's former data, so the record must be read through the
    // facade.
    explicit BehindFacade(GameDataModel& record) : record_(record) {
        // Making a DataLoader is relied on to set instance, which the next line reads.
        if (!DataLoader::instance) own_ = std::make_unique<DataLoader>();
        loader_ = DataLoader::instance.get();
        std::swap(loader_->gameData, record_);
    }
    // Runs before own_ is destroyed, so the loader is still there when the record is swapped back.
    ~BehindFacade() { std::swap(loader_->gameData, record_); }
    BehindFacade(const BehindFacade&) = delete;
    BehindFacade& operator=(const BehindFacade&) = delete;

private:
    GameDataModel& record_;
    std::unique_ptr<DataLoader> own_;
    // Points at the loader in use, whether it is own_ or one that was there before; it owns
    // nothing.
    DataLoader* loader_ = nullptr;
};

} // namespace

// Checks the form only: "delivery:2:3" is dock 2, slot 3, and "export:1" is refused for its extra
// part. Docks and slots count from 1 and have no upper limit here, as the world isn't known yet;
// Record passes over those the world lacks.
std::optional<PreparedSave::Station> PreparedSave::ParseStation(const std::string& text, std::string* error) {
    const std::vector<std::string> parts = Split(text, ':');
    Station s;
    auto bad = [&]() -> std::optional<Station> {
        Fail(error, "a station is delivery:DOCK:SLOT, carrier:DOCK, factory:DOCK or export, not " + text);
        return std::nullopt;
    };
    if (parts[0] == "export" && parts.size() == 1) {
        s.type = StationType::Export;
        return s;
    }
    if (parts[0] == "delivery" && parts.size() == 3) {
        s.type = StationType::Delivery;
        if (!ParseInt(parts[1], s.dock) || !ParseInt(parts[2], s.slot) || s.dock < 1 || s.slot < 1) return bad();
        return s;
    }
    if ((parts[0] == "carrier" || parts[0] == "factory") && parts.size() == 2) {
        s.type = parts[0] == "carrier" ? StationType::Carrier : StationType::Factory;
        if (!ParseInt(parts[1], s.dock) || s.dock < 1) return bad();
        return s;
    }
    return bad();
}

// Reads "factory:2=150" as the factory of dock 2 at level 150. The level is checked before the
// station, so if both are wrong the message is about the level.
std::optional<std::pair<PreparedSave::Station, int>> PreparedSave::ParseLevel(const std::string& text,
                                                                              std::string* error) {
    const auto eq = text.find('=');
    int level = 0;
    // The test for a missing '=' must come first: npos + 1 wraps to 0, and the whole text would be
    // read as the level.
    if (eq == std::string::npos || !ParseInt(std::string_view(text).substr(eq + 1), level) || level < 1) {
        Fail(error, "a level is STATION=LEVEL with a level of 1 or more, not " + text);
        return std::nullopt;
    }
    const auto station = ParseStation(text.substr(0, eq), error);
    if (!station) return std::nullopt;
    return std::make_pair(*station, level);
}

// Applies purchases, coins, levels, champions and managers in that order to a default model.
// Stations are looked up with find, so one the world doesn't have is skipped without an error and
// no entry is made for it. An unknown world, though, makes Worlds.at throw.
GameDataModel PreparedSave::Record(engine::DateTime nowUtc) const {
    GameDataModel data;
    // The game began a day before the last save: with an absence of 3600 seconds, the save is one
    // hour old and the start 25 hours back.
    data.GameStartedTimeStamp = nowUtc.AddSeconds(-awaySeconds - 86400.0);
    data.SetCurrentWorldID(world);
    WorldModel& w = data.Worlds.at(data.CurrentWorldID);
    // Played before: neither a new player's nor a new world's greeting.
    w.Unlocked = true;
    w.TotalWorldCoins = WorldCatalog::GetWorldConfig(w.ID).CoinsStartingAmount + 1000.0;
    data.Statistics.DeliveriesCount = 50;
    w.ProgressStars = stars;
    w.SaveTimeStamp = nowUtc.AddSeconds(-awaySeconds);

    // Only ships and factories carry a bought state here; carriers and the export station pass
    // through unchanged. The maximum keeps a factory stage that is already higher than 1.
    auto buy = [&](const Station& s) {
        if (s.type == StationType::Delivery)
            if (auto dock = w.Docks.find(s.dock); dock != w.Docks.end())
                if (auto slot = dock->second.Deliveries.find(s.slot); slot != dock->second.Deliveries.end())
                    slot->second.Unlocked = true;
        if (s.type == StationType::Factory)
            if (auto factory = w.Factories.find(s.dock); factory != w.Factories.end())
                factory->second.Stage = std::max(factory->second.Stage, 1);
    };
    // The manager of a station, bought.
    auto automate = [&](const Station& s) {
        if (s.type == StationType::Delivery)
            if (auto dock = w.Docks.find(s.dock); dock != w.Docks.end())
                if (auto slot = dock->second.Deliveries.find(s.slot); slot != dock->second.Deliveries.end())
                    slot->second.AutoPurchased = true;
        // Nothing is set for a factory in this lambda; being managed shows there only in the
        // champion it is assigned.
        if (s.type == StationType::Carrier)
            if (auto carrier = w.Carriers.find(s.dock); carrier != w.Carriers.end())
                carrier->second.AutoPurchased = true;
        if (s.type == StationType::Export) w.Export.AutoPurchased = true;
    };
    // A champion without a station just joins the inventory. One with a station also buys it, so
    // the caller needn't list it under bought. For a delivery the id is stored on the dock, in a
    // field its ships share.
    auto assign = [&](const Champion& c) {
        data.Inventory.Champions.insert_or_assign(c.id, ChampionModel(c.id, c.level, 0, c.evolveStage));
        if (!c.at) return;
        buy(*c.at);
        const Station& s = *c.at;
        if (s.type == StationType::Delivery)
            if (auto dock = w.Docks.find(s.dock); dock != w.Docks.end()) dock->second.AssignedChampionID = c.id;
        if (s.type == StationType::Carrier)
            if (auto carrier = w.Carriers.find(s.dock); carrier != w.Carriers.end())
                carrier->second.AssignedChampionID = c.id;
        if (s.type == StationType::Factory)
            if (auto factory = w.Factories.find(s.dock); factory != w.Factories.end())
                factory->second.AssignedChampionID = c.id;
        if (s.type == StationType::Export) w.Export.AssignedChampionID = c.id;
    };
    for (const Station& s : bought) buy(s);
    if (coins) w.Coins = *coins;
    // Sets levels only and buys nothing: a ship given a level but not bought stays locked. If a
    // station is listed twice, the later level holds.
    for (const auto& [s, level] : levels) {
        switch (s.type) {
        case StationType::Delivery:
            if (auto dock = w.Docks.find(s.dock); dock != w.Docks.end())
                if (auto slot = dock->second.Deliveries.find(s.slot); slot != dock->second.Deliveries.end())
                    slot->second.Level = level;
            break;
        case StationType::Carrier:
            if (auto carrier = w.Carriers.find(s.dock); carrier != w.Carriers.end()) carrier->second.Level = level;
            break;
        case StationType::Factory:
            if (auto factory = w.Factories.find(s.dock); factory != w.Factories.end()) factory->second.Level = level;
            break;
        case StationType::Export: w.Export.Level = level; break;
        }
    }
    for (const Champion& c : champions) assign(c);
    // Starts empty, as in ChampionProblem, so the picks are the same. For a station whose champion
    // was placed above, ChampionFor returns that one again and assigning it twice changes nothing.
    std::vector<int> used;
    for (const Station& s : managed) {
        buy(s);
        automate(s);
        // If no champion is left, the station stays bought and managed without one. SaveText rules
        // this out beforehand; a direct call of Record doesn't.
        if (const auto c = ChampionFor(*this, s, used)) assign(*c);
    }
    return data;
}

// Reads "12:30:2@carrier:1" as champion 12, level 30, stage 2, at the carrier of dock 1. Parts
// left out keep the defaults of Champion.
std::optional<PreparedSave::Champion> PreparedSave::ParseChampion(const std::string& text, std::string* error) {
    auto bad = [&](const std::string& why) -> std::optional<Champion> {
        Fail(error, "a champion is ID[:LEVEL[:STAGE]][@STATION]: " + why + ", not " + text);
        return std::nullopt;
    };
    Champion c;
    // The station is cut off before the split, because it contains colons of its own. Without an
    // '@' the position is npos, and substr(0, npos) below takes the whole text.
    const auto at = text.find('@');
    if (at != std::string::npos) {
        std::string why;
        c.at = ParseStation(text.substr(at + 1), &why);
        if (!c.at) return bad(why);
    }
    const std::vector<std::string> parts = Split(text.substr(0, at), ':');
    if (parts.size() > 3) return bad("too many parts");
    if (!ParseInt(parts[0], c.id) || !ChampionCatalog::catalog().contains(c.id))
        return bad("the id is one of the catalog's 1 to " + std::to_string(ChampionCatalog::catalog().size()));
    if (parts.size() > 1 && (!ParseInt(parts[1], c.level) || c.level < 1)) return bad("the level is 1 or more");
    if (parts.size() > 2 &&
        (!ParseInt(parts[2], c.evolveStage) || c.evolveStage < 0 || c.evolveStage > ChampionCatalog::MaxEvolve))
        return bad("the stage is 0 to " + std::to_string(ChampionCatalog::MaxEvolve));
    return c;
}

std::optional<std::string> PreparedSave::SaveText(engine::DateTime nowUtc, std::string* error) const {
    // Must come before Record, which has no way to report a clash or a lack of champions.
    if (const std::string problem = ChampionProblem(*this); !problem.empty()) {
        Fail(error, problem);
        return std::nullopt;
    }
    GameDataModel record = Record(nowUtc);
    Json json;
    {
        // The block ends the swap as soon as the text is made. ToJson gets GameData::Data() and
        // not record, since record holds the loader's former data until the closing brace.
        BehindFacade facade(record);
        json = Json::parse(SaveRecordWriter::ToJson(GameData::Data()));
    }
    // Follows a dotted path such as "A.B" down through nested objects. Lists can't be entered by
    // index, only replaced whole.
    for (const auto& [path, value] : values) {
        Json* at = &json;
        for (const std::string& key : Split(path, '.')) {
            // Checked at each step because operator[] would add a missing key, and a mistyped path
            // would then pass as a new value.
            if (!at->is_object() || !at->contains(key)) {
                Fail(error, "the save has no " + path);
                return std::nullopt;
            }
            at = &(*at)[key];
        }
        Json converted;
        std::string why;
        if (!Convert(*at, value, converted, &why)) {
            Fail(error, path + "=" + value + ": " + why);
            return std::nullopt;
        }
        *at = std::move(converted);
    }
    std::string text = json.dump();
    // What the game will read: the save merged back without a value lost.
    GameDataModel check;
    // Receives the cause if the merge fails; skipped counts the values it passed over.
    std::string reason;
    int skipped = 0;
    const auto bytes = SaveFilePipeline::Encode(text, SaveFilePipeline::Form::Desktop);
    if (!bytes || !SaveFilePipeline::MergeFile(*bytes, SaveFilePipeline::Form::Desktop, check, reason, skipped)) {
        Fail(error, "the game could not read the save: " + reason);
        return std::nullopt;
    }
    // A merge can succeed and still leave values out, so the count is tested apart from the
    // result.
    if (skipped > 0) {
        Fail(error, "the game would skip " + std::to_string(skipped) + " value(s) of the save");
        return std::nullopt;
    }
    return text;
}

bool PreparedSave::Write(const std::string& dataDir, std::string* error) const {
    // Takes the time from the installed wall clock, so a test with a fake clock must install it
    // before this call for the absence to come out right.
    const auto text = SaveText(engine::WallClock::Current().UtcNow(), error);
    if (!text) return false;
    // SaveText returned a text only after encoding it in this same form, which is what reading
    // bytes without a check rests on.
    const auto bytes = SaveFilePipeline::Encode(*text, SaveFilePipeline::Form::Desktop);
    const std::filesystem::path dir = std::filesystem::path(dataDir) / "UserData";
    const SaveFileStore::Outcome written = SaveFileStore::Write(SaveFilePipeline::FilePath(dir), *bytes);
    if (!written.ok) return Fail(error, written.error);
    return true;
}

} // namespace vellora::test
