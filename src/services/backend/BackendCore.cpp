/*
 * Answers the game's backend operations on top of a BackendStore. Handle checks the size, nesting
 * and syntax of a body, then runs Dispatch inside one store transaction. Logins trade a credential
 * for a ticket; the other operations first turn the ticket back into a player id. A Refusal thrown
 * at any depth ends the transaction and becomes an error reply, while a store conflict runs
 * Dispatch again from the start. Code under Dispatch must therefore keep its effects in the store,
 * where they can be rolled back and repeated.
 */
#include "services/backend/BackendCore.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/Log.h"
#include "engine/time/WallClock.h"
#include "services/backend/BackendProtocol.h"
#include "services/backend/IBackendClient.h"
#include "services/backend/Sha256.h"

namespace vellora {

using nlohmann::json;

namespace {

// A request the service turns down; thrown inside the transaction, so
// whatever it wrote is rolled back.
struct Refusal {
    int httpCode;
    int errorCode;
    std::string message;
};

// Does not return, so the lines after a failed check may rely on what was checked.
[[noreturn]] void BadRequest(const std::string& message) { throw Refusal{400, IBackendClient::InvalidParams, message}; }

// Nesting depth of a JSON text, counted before parsing so that a deep text
// cannot exhaust the parser's stack.
bool DeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the text. Brackets
            // inside texts are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 1, {"a":[1]} reaches depth 2 at the square bracket and is refused
            // there, without reading the rest.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            // Kinds of bracket are not matched; unbalanced text is left for the parser to reject.
            --depth;
        }
    }
    return false;
}

// Identifiers (device ids, custom ids, codes): what such ids are made of,
// and nothing that could be read as anything else.
bool ValidId(const std::string& id) {
    if (id.empty() || id.size() > 256) return false;
    // The character is taken as unsigned because std::isalnum is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~' || c == '+' || c == '/' || c == '=' ||
               c == ':';
    });
}

bool ValidSectionName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Treats a null value like a missing key. The pointer refers into body, so it holds only while
// body lives unchanged.
const json* Member(const json& body, const char* key) {
    auto it = body.find(key);
    return it == body.end() || it->is_null() ? nullptr : &*it;
}

std::string RequiredId(const json& body, const char* key) {
    const json* value = Member(body, key);
    if (!value || !value->is_string()) BadRequest(std::string(key) + " must be a text");
    std::string id = value->get<std::string>();
    if (!ValidId(id)) BadRequest(std::string(key) + " must be 1 to 256 letters, digits or . _ - ~ + / = :");
    return id;
}

// A missing or null value gives an empty text; a value of another type is refused, not converted.
// The limit counts bytes, so accented letters use more than one.
std::string OptionalText(const json& body, const char* key) {
    const json* value = Member(body, key);
    if (!value) return {};
    if (!value->is_string()) BadRequest(std::string(key) + " must be a text or null");
    std::string text = value->get<std::string>();
    if (text.size() > 256) BadRequest(std::string(key) + " is longer than 256 characters");
    return text;
}

// The fallback covers only a missing or null value. Numbers and texts such as "true" are refused.
bool OptionalBool(const json& body, const char* key, bool fallback) {
    const json* value = Member(body, key);
    if (!value) return fallback;
    if (!value->is_boolean()) BadRequest(std::string(key) + " must be true or false");
    return value->get<bool>();
}

std::string Iso(engine::DateTime utc) { return utc.WithKind(engine::DateTimeKind::Utc).ToRoundTripString(); }

// A number or the text of one, as the game writes its coin amounts.
std::optional<double> Number(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        // The whole text must be a number: "12abc" stops after 2 of 5 characters and gives
        // nothing. std::stod throws on text without a number and on values out of range, and both
        // end up as no value as well.
        const std::string text = value.get<std::string>();
        try {
            size_t used = 0;
            const double number = std::stod(text, &used);
            if (used == text.size()) return number;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

} // namespace

BackendCore::BackendCore(BackendStore& store, engine::TimeSpan clockOffset)
    : store_(store), clockOffset_(clockOffset) {}

// Every time this class stores or reports comes from here, so the offset shifts logins, server
// time and events alike.
engine::DateTime BackendCore::Now() const {
    return engine::SystemWallClock().UtcNow().Add(clockOffset_).WithKind(engine::DateTimeKind::Utc);
}

std::string BackendCore::RandomHex(size_t bytes) {
    // The system's random source, never the game's seedable one.
    std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    while (out.size() < bytes * 2) {
        // A draw yields up to eight hex digits, lowest four bits first. For 8 bytes the text has
        // 16 digits and takes two draws; the inner loop also stops at the wanted length, so other
        // sizes come out exact.
        const unsigned value = device();
        for (int i = 0; i < 8 && out.size() < bytes * 2; ++i) out.push_back(digits[(value >> (4 * i)) & 0xf]);
    }
    return out;
}

BackendCore::Reply BackendCore::Handle(std::string_view operation, std::string_view body, std::string_view ticket) {
    auto refuse = [](int http, int error, const std::string& message) {
        return Reply{http, BackendProtocol::Failure(http, error, message)};
    };
    // The checks run from cheapest to dearest, and before the transaction, so a malformed body
    // does not reach the store.
    if (body.size() > MaxBodyBytes)
        return refuse(413, BackendProtocol::RequestTooLarge,
                      "the body is larger than " + std::to_string(MaxBodyBytes) + " bytes");
    if (DeeperThan(body, MaxJsonDepth))
        return refuse(400, IBackendClient::InvalidParams,
                      "the body nests deeper than " + std::to_string(MaxJsonDepth) + " levels");
    // Parsing with exceptions off marks bad text as discarded, which the next check turns into a
    // 400.
    const json request = json::parse(body.begin(), body.end(), nullptr, false);
    if (request.is_discarded() || !request.is_object())
        return refuse(400, IBackendClient::InvalidParams, "the body is not a JSON object");

    for (int attempt = 1;; ++attempt) {
        try {
            // The lambda holds the whole operation, so a repeat reads the store afresh and decides
            // again. The success reply is built only after Transaction has returned.
            json data = store_.Transaction([&] { return Dispatch(operation, request, ticket); });
            return Reply{200, BackendProtocol::Success(std::move(data))};
        } catch (const Refusal& refusal) {
            // Refusal has no base class, so the std::exception handler below would not catch it
            // and it would escape from Handle.
            return refuse(refusal.httpCode, refusal.errorCode, refusal.message);
        } catch (const BackendStore::Conflict& conflict) {
            // The first and second conflict start over; the third answers 503, which the caller
            // may retry.
            if (attempt < 3) continue;
            return refuse(503, BackendProtocol::StoreBusy, "the store is busy, try again");
        } catch (const std::exception& error) {
            // The details go to the log only; the caller gets a general message.
            engine::Log::Error(std::string("backend: ") + std::string(operation) + " failed: " + error.what());
            return refuse(500, BackendProtocol::InternalError, "the request failed inside the service");
        }
    }
}

std::string BackendCore::PlayerOfTicket(std::string_view ticket) {
    const std::string text(ticket);
    // Tickets are the 64 hex digits that Login makes with RandomHex(32). Other shapes skip the
    // store lookup, and the lookup uses the digest, since the store is not given the ticket
    // itself. Malformed and unknown tickets get the same 401.
    if (text.size() == 64 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        if (auto player = store_.FindTicket(Sha256::Hex(text))) return *player;
    throw Refusal{401, IBackendClient::NotAuthenticated, "not authenticated: log in first"};
}

// Logins come first because they need no ticket.
json BackendCore::Dispatch(std::string_view operation, const json& body, std::string_view ticket) {
    if (operation == BackendProtocol::LoginWithServerAuthCode) {
        // The code stands for the games account; only its digest is kept.
        const std::string code = RequiredId(body, "ServerAuthCode");
        return Login("games", Sha256::Hex(code), OptionalBool(body, "CreateAccount", false), "");
    }
    if (operation == BackendProtocol::LoginWithAndroidDeviceId) {
        const std::string device = RequiredId(body, "AndroidDeviceId");
        // The results are dropped: these calls only refuse values that are not texts or are too
        // long.
        OptionalText(body, "OS");
        OptionalText(body, "AndroidDevice");
        // The device id serves twice, as the credential's key and as the last login device that
        // SingleLoginCheck compares.
        return Login("android", device, OptionalBool(body, "CreateAccount", false), device);
    }
    if (operation == BackendProtocol::LoginWithIOSDeviceId) {
        const std::string device = RequiredId(body, "DeviceId");
        OptionalText(body, "OS");
        OptionalText(body, "DeviceModel");
        return Login("ios", device, OptionalBool(body, "CreateAccount", false), device);
    }
    if (operation == BackendProtocol::LoginWithCustomId)
        return Login("custom", RequiredId(body, "CustomId"), OptionalBool(body, "CreateAccount", false), "");

    const bool known = operation == BackendProtocol::LinkServerAuthCode ||
                       operation == BackendProtocol::ExecuteCloudScript ||
                       operation == BackendProtocol::GetServerTime || operation == BackendProtocol::GetTitleNews ||
                       operation == BackendProtocol::WriteAnalyticsEvents;
    // Checked before the ticket, so an unknown name answers 404 even to a caller who is not logged
    // in.
    if (!known) throw Refusal{404, BackendProtocol::UnknownOperation, "no operation " + std::string(operation)};
    const std::string player = PlayerOfTicket(ticket);
    if (operation == BackendProtocol::LinkServerAuthCode) return Link(player, body);
    if (operation == BackendProtocol::ExecuteCloudScript) return CloudScript(player, body);
    if (operation == BackendProtocol::GetServerTime) return {{"Time", Iso(Now())}};
    if (operation == BackendProtocol::GetTitleNews) return TitleNews(body);
    // The known check above leaves only WriteAnalyticsEvents for this line. An operation added
    // there needs its own branch before it.
    return Analytics(player, body);
}

// Finds or creates the player for a credential and hands out a new ticket. Earlier tickets are not
// touched here.
json BackendCore::Login(const std::string& kind, const std::string& key, bool create, const std::string& device) {
    const int64_t now = Now().Ticks();
    bool created = false;
    std::optional<std::string> player = store_.FindCredential(kind, key);
    if (!player) {
        if (!create) throw Refusal{400, IBackendClient::AccountNotFound, "no account for the given credentials"};
        player = RandomHex(8);
        // If the credential turns out to be taken below, the Conflict rolls this new player back
        // too, so no player without a credential remains.
        store_.CreatePlayer(*player, now);
        // A service beside this one may have created the account meanwhile:
        // run again, and the login finds it.
        if (!store_.AddCredential(kind, key, *player))
            throw BackendStore::Conflict("the credential was given meanwhile");
        created = true;
    }
    // Written at every login, also with an empty device, so the newest login decides what
    // SingleLoginCheck answers.
    store_.SetLastLogin(*player, device, now);
    // The plain ticket exists only in the reply; the store receives its digest.
    const std::string ticket = RandomHex(32);
    store_.AddTicket(Sha256::Hex(ticket), *player, now);
    return {{"PlayerId", *player}, {"NewlyCreated", created}, {"Ticket", ticket}};
}

json BackendCore::Link(const std::string& playerId, const json& body) {
    // Must be the same digest that Dispatch makes for a games login, or a linked code would not be
    // found when logging in.
    const std::string code = Sha256::Hex(RequiredId(body, "ServerAuthCode"));
    const bool force = OptionalBool(body, "ForceLink", false);
    const std::optional<std::string> holder = store_.FindCredential("games", code);
    if (holder && *holder != playerId && !force)
        throw Refusal{400, IBackendClient::LinkedAccountAlreadyClaimed,
                      "the games account is already linked to another account"};
    // An empty holder also differs from playerId, so a free code is written. A code held by "b" is
    // written for "a" only with ForceLink, and one already held by "a" causes no write.
    if (holder != playerId) store_.PutCredential("games", code, playerId);
    return json::object();
}

json BackendCore::CloudScript(const std::string& playerId, const json& body) {
    const json* name = Member(body, "FunctionName");
    if (!name || !name->is_string()) BadRequest("FunctionName must be a text");
    const json* argumentMember = Member(body, "FunctionParameter");
    // A missing or null parameter counts as an empty object; each function then decides which
    // members it requires.
    const json argument = argumentMember ? *argumentMember : json::object();
    if (!argument.is_object()) BadRequest("FunctionParameter must be a JSON object");
    const std::string function = name->get<std::string>();
    if (function == "initialDataComparison") return InitialDataComparison(playerId, argument);
    if (function == "updateUserData") return UpdateUserData(playerId, argument);
    if (function == "singleLoginCheck") return SingleLoginCheck(playerId, argument);
    throw Refusal{404, BackendProtocol::UnknownOperation, "no cloud script of that name"};
}

// Compares the coins on the device with those in the stored copy, and sends that copy back when it
// holds more. Flags and star counts are added in either case.
json BackendCore::InitialDataComparison(const std::string& playerId, const json& argument) {
    const json* totalCoins = Member(argument, "TotalCoins");
    if (!totalCoins || !totalCoins->is_number()) BadRequest("TotalCoins must be a number");
    OptionalText(argument, "AdID");
    OptionalText(argument, "DeviceID");

    json result = {{"ServerTime", Iso(Now())}};
    const BackendStore::PlayerState state = store_.GetPlayer(playerId).value_or(BackendStore::PlayerState{});
    if (!state.blocked) {
        const BackendStore::Sections sections = store_.GetSections(playerId);
        auto data = std::find_if(sections.begin(), sections.end(), [](auto& s) { return s.first == "Data"; });
        if (data != sections.end()) {
            // The section is a JSON object kept as text. If it does not parse or has no usable
            // TotalCoins, no override is sent.
            const json general = json::parse(data->second, nullptr, false);
            std::optional<double> stored;
            if (general.is_object() && general.contains("TotalCoins")) stored = Number(general["TotalCoins"]);
            // Strictly more: stored 500 against 300 on the device sends the copy, while 500
            // against 500 leaves the device's data in place.
            if (stored && *stored > totalCoins->get<double>()) {
                json copy = json::object();
                // All sections go along, not just Data, each wrapped as an object with a Value,
                // the same form UpdateUserData uses for commands.
                for (const auto& [section, text] : sections) copy[section] = {{"Value", text}};
                result["Invocation"] = "OverrideALL";
                result["Data"] = std::move(copy);
            }
        }
    }
    for (const char* flag : {"DevMode", "AdMode", "RateReview", "PurchaseReview"})
        if (auto value = store_.Flag(playerId, flag)) result[flag] = *value;

    // "0": every player; "s": the players with at least s stars.
    json board = json::object();
    board["0"] = store_.PlayerCount();
    // Summed from the highest star count down, which needs the entries in ascending order. With 5
    // players at 0 stars, 3 at 1 and 2 at 3, the board gets "3": 2 and "1": 5. The zero entry is
    // skipped because "0" is already set, and a count nobody has, here 2, gets no key.
    const auto perStars = store_.PlayersPerStars();
    int64_t atLeast = 0;
    for (auto it = perStars.rbegin(); it != perStars.rend(); ++it) {
        atLeast += it->second;
        if (it->first > 0) board[std::to_string(it->first)] = atLeast;
    }
    result["StarLeaderboards"] = std::move(board);
    return {{"FunctionResult", std::move(result)}, {"Logs", json::array()}};
}

// Stores the uploaded sections and answers with a waiting command and gifts, if there are any.
json BackendCore::UpdateUserData(const std::string& playerId, const json& argument) {
    const json* upload = Member(argument, "Data");
    if (!upload || !upload->is_object()) BadRequest("Data must be a JSON object of texts");
    if (upload->size() > MaxSections) BadRequest("Data has more than " + std::to_string(MaxSections) + " sections");
    std::optional<int64_t> starsX10;
    for (const auto& [name, value] : upload->items()) {
        if (!ValidSectionName(name)) BadRequest("section names are 1 to 64 letters, digits or _");
        if (!value.is_string()) BadRequest("section " + name + " must be a text");
        if (name == "Data") {
            if (DeeperThan(value.get_ref<const std::string&>(), MaxJsonDepth))
                BadRequest("section Data nests too deep");
            const json general = json::parse(value.get<std::string>(), nullptr, false);
            if (!general.is_object()) BadRequest("section Data must hold a JSON object");
            // An upload with a Data section sets the stars anew: a missing or non-integer StarsX10
            // gives 0, and so does a negative one. Without a Data section the value stays empty
            // and the stored stars are kept further down.
            starsX10 = 0;
            if (auto stars = general.find("StarsX10"); stars != general.end() && stars->is_number_integer())
                starsX10 = std::max<int64_t>(0, stars->get<int64_t>());
        }
    }

    const BackendStore::PlayerState state = store_.GetPlayer(playerId).value_or(BackendStore::PlayerState{});
    // Read before the writes below, because a command without its own data must carry the sections
    // as they were before this upload.
    const BackendStore::Sections before = store_.GetSections(playerId);
    const std::optional<BackendStore::Command> command = store_.TakeCommand(playerId);
    // Only the presence of the name counts, not its text. It is passed on as a state and is not
    // stored as a section.
    const bool blocked = upload->contains("Blocked");
    int stored = 0;
    for (const auto& [name, value] : upload->items()) {
        if (name == "Blocked") continue;
        store_.PutSection(playerId, name, value.get<std::string>());
        ++stored;
    }
    // Passes the blocked state on every upload, so one without the Blocked name passes false.
    store_.SetCopyState(playerId, blocked, starsX10.value_or(state.starsX10), Now().Ticks());

    json result = json::object();
    json logs = json::array({"Stored " + std::to_string(stored) + " sections" + (blocked ? " (blocked)" : "")});
    if (command) {
        json data = json::parse(command->data, nullptr, false);
        if (!data.is_object()) {
            // Without data of its own the command carries the copy as it was.
            data = json::object();
            for (const auto& [section, text] : before) data[section] = {{"Value", text}};
        }
        result["Invocation"] = command->name;
        result["Data"] = std::move(data);
        logs.push_back("Command " + command->name);
    }
    json gifts = json::array();
    for (const std::string& gift : store_.Gifts(playerId)) {
        // A gift that is not a JSON object is left out of the answer without failing the upload.
        json parsed = json::parse(gift, nullptr, false);
        if (parsed.is_object()) gifts.push_back(std::move(parsed));
    }
    // The list travels as text inside the JSON, so the receiver has to parse it a second time.
    // With no gifts the member is absent.
    if (!gifts.empty()) result["RemoteGift"] = gifts.dump();
    return {{"FunctionResult", std::move(result)}, {"Logs", std::move(logs)}};
}

json BackendCore::SingleLoginCheck(const std::string& playerId, const json& argument) {
    const std::string device = OptionalText(argument, "ClientDeviceID");
    const BackendStore::PlayerState state = store_.GetPlayer(playerId).value_or(BackendStore::PlayerState{});
    // A login without a device id (games account, custom id) counts as another device.
    const bool logOut = state.lastLoginDevice != device;
    return {{"FunctionResult", {{"LogOut", logOut}}}, {"Logs", json::array()}};
}

json BackendCore::TitleNews(const json& body) {
    const json* count = Member(body, "Count");
    // The range is checked at 64 bits, before the value is narrowed to int for the store. A count
    // such as 2.0 or "2" is refused, as it is not a JSON integer.
    if (!count || !count->is_number_integer() || count->get<int64_t>() < 1 || count->get<int64_t>() > MaxNewsCount)
        BadRequest("Count must be a whole number from 1 to " + std::to_string(MaxNewsCount));
    json news = json::array();
    // The id is sent as text, unlike the number the store uses.
    for (const auto& item : store_.LatestNews(static_cast<int>(count->get<int64_t>())))
        news.push_back({{"NewsId", std::to_string(item.id)},
                        {"Timestamp", Iso(engine::DateTime(item.published, engine::DateTimeKind::Utc))},
                        {"Title", item.title},
                        {"Body", item.body}});
    return {{"News", std::move(news)}};
}

// One entry that is not an object refuses the whole batch before any event is stored.
json BackendCore::Analytics(const std::string& playerId, const json& body) {
    const json* events = Member(body, "Events");
    if (!events || !events->is_array() || events->size() > IBackendClient::MaxAnalyticsEvents)
        BadRequest("Events must be a list of at most " + std::to_string(IBackendClient::MaxAnalyticsEvents) +
                   " event objects");
    if (!std::all_of(events->begin(), events->end(), [](const json& e) { return e.is_object(); }))
        BadRequest("every event must be a JSON object");
    // A batch the game sends again (its answer was lost) keeps each event once.
    const int64_t received = Now().Ticks();
    int64_t stored = 0;
    for (const json& event : *events) {
        // An id that is missing or not a text is passed on as no id, and the event is still handed
        // to the store.
        const json* id = Member(event, "id");
        std::optional<std::string> eventId;
        if (id && id->is_string()) eventId = id->get<std::string>();
        if (store_.AddAnalyticsEvent(playerId, eventId, received, event.dump())) ++stored;
    }
    // Counts the events newly added, so a batch sent again can report fewer than it holds, down to
    // 0, and still succeed.
    return {{"Stored", stored}};
}

} // namespace vellora
