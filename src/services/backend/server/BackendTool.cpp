/*
 * The command-line tool for the backend: it parses the arguments, opens the store named by --db,
 * and either serves it over HTTP or runs one administrative subcommand on it. Main checks the
 * minimum arguments and dispatches to Serve or Admin, which borrow the store Main owns. Admin
 * checks its options before it writes, and each write is a transaction of its own. The exit code
 * is 0 on success, 2 for refused arguments and 1 when the work itself fails.
 */
#include "services/backend/server/BackendTool.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "services/backend/BackendCore.h"
#include "services/backend/SqliteStore.h"
#include "services/backend/postgres/PostgresStore.h"
#include "services/backend/server/BackendServer.h"

namespace vellora {

namespace {

using nlohmann::json;

struct Arguments {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

// An option takes the next word as its value, whatever it looks like, so "--clock-offset -5"
// works. "gift --player P1 --amount 3" gives the word "gift" and the options player=P1 and
// amount=3. A repeated option keeps its last value, and an option at the very end without a value
// gives nullopt.
std::optional<Arguments> Parse(int argc, const char* const* argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) == 0) {
            if (i + 1 >= argc) return std::nullopt;
            args.options[word.substr(2)] = argv[++i];
        } else {
            args.words.push_back(word);
        }
    }
    return args;
}

// Only the two address prefixes choose PostgreSQL; other text is taken as a file path, and
// SqliteStore creates that file when it does not exist.
std::unique_ptr<BackendStore> OpenStore(const std::string& db) {
    if (db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresStore>(db);
    return std::make_unique<SqliteStore>(db);
}

std::string Iso(int64_t ticks) { return engine::DateTime(ticks, engine::DateTimeKind::Utc).ToRoundTripString(); }

// Returns the exit code for refused arguments, so that callers can print and leave in one
// statement.
int Fail(const std::string& message) {
    std::cerr << "vellora-backend: " << message << "\n";
    return 2;
}

int Serve(BackendStore& store, const Arguments& args) {
    double offsetSeconds = 0;
    int port = 0;
    try {
        // stod and stoi throw both for text without a number and for one out of range; the catch
        // answers the two cases alike.
        if (args.options.count("clock-offset")) offsetSeconds = std::stod(args.options.at("clock-offset"));
        if (args.options.count("port")) port = std::stoi(args.options.at("port"));
    } catch (const std::exception&) {
        return Fail("--port and --clock-offset take numbers");
    }
    if (port < 0 || port > 65535) return Fail("--port takes 0 to 65535");
    const std::string host = args.options.count("host") ? args.options.at("host") : "127.0.0.1";

    // The signals end the service from a thread of their own, never inside a handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the server starts its threads, because new threads inherit the mask.
    // Otherwise a worker could receive the signal and its default action would end the process
    // without Stop; sigwait also needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    BackendCore core(store, engine::TimeSpan::FromSeconds(offsetSeconds));
    BackendServer server(core);
    const int bound = server.Bind(host, port);
    if (bound < 0) {
        std::cerr << "vellora-backend: cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    // With port 0 this prints the port actually bound, and endl flushes the line, so a program
    // that started the service through a pipe can read the port at once.
    std::cout << "vellora-backend listening on " << host << ":" << bound << std::endl;
    // Detached because it may wait for a signal that never comes: joining it would keep Serve from
    // returning when Run fails.
    std::thread([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    }).detach();
    // Blocks here until the signal thread calls Stop.
    return server.Run() ? 0 : 1;
}

int Players(BackendStore& store) {
    // The list is read in one transaction and printed after it ends, so slow output does not hold
    // the database.
    const auto players = store.Transaction([&] { return store.Players(); });
    for (const auto& player : players) {
        std::string devices, sections;
        for (const std::string& credential : player.credentials) {
            // A games account is kept as a digest only: it is shown as linked.
            const std::string shown = credential.rfind("games:", 0) == 0 ? "games:linked" : credential;
            // The separator goes before each entry but the first: "a" and "b" become "a, b". An
            // empty list is printed as "-".
            devices += (devices.empty() ? "" : ", ") + shown;
        }
        for (const std::string& section : player.sections) sections += (sections.empty() ? "" : ", ") + section;
        // A lastUpload of 0 means no upload and prints "never".
        std::cout << player.playerId << "  devices: " << (devices.empty() ? "-" : devices)
                  << "  sections: " << (sections.empty() ? "-" : sections)
                  << "  last upload: " << (player.lastUpload ? Iso(player.lastUpload) : "never") << "\n";
    }
    return 0;
}

bool PlayerExists(BackendStore& store, const std::string& player) {
    return store.Transaction([&] { return store.GetPlayer(player).has_value(); });
}

// Needs at least one word, which Main has checked. Options are read as optionals, so an option
// left out can be told from one given as empty text.
int Admin(BackendStore& store, const Arguments& args) {
    const std::string& what = args.words[0];
    auto option = [&](const char* name) {
        auto it = args.options.find(name);
        return it == args.options.end() ? std::optional<std::string>() : it->second;
    };
    if (what == "players") return Players(store);
    if (what == "news") {
        const auto title = option("title"), body = option("body");
        if (args.words.size() < 2 || args.words[1] != "add" || !title || !body)
            return Fail("news add --db DB --title TEXT --body JSON-TEXT [--time ISO-TIME]");
        // Without --time the news is stamped with this machine's current UTC time.
        engine::DateTime published = engine::SystemWallClock().UtcNow();
        if (const auto time = option("time")) {
            const auto parsed = engine::DateTime::ParseRoundTrip(*time);
            if (!parsed) return Fail("--time takes a date-time such as 2024-05-01T12:00:00Z");
            published = *parsed;
        }
        store.Transaction([&] { store.AddNews(published.Ticks(), *title, *body); });
        return 0;
    }
    const auto player = option("player");
    if (what == "gift") {
        const auto type = option("type");
        if (!player || !type || (*type != "gems" && *type != "stars"))
            return Fail("gift --db DB --player ID --type gems|stars [--amount N] [--message TEXT] [--origin TEXT] "
                        "[--date YYYY-MM-DD]");
        json gift = {{"Type", *type}};
        // The first ten characters of the round-trip text are the date: "2024-05-01T12:00:00"
        // gives "2024-05-01". It is the UTC day, which can differ from the local one.
        const std::string today = engine::SystemWallClock().UtcNow().ToRoundTripString().substr(0, 10);
        gift["GrantDate"] = option("date").value_or(today);
        try {
            // The amount is 1 when not given.
            gift["Amount"] = std::stoi(option("amount").value_or("1"));
        } catch (const std::exception&) {
            return Fail("--amount takes a whole number");
        }
        if (const auto message = option("message")) gift["Message"] = *message;
        if (const auto origin = option("origin")) gift["Origin"] = *origin;
        // A mistyped player ID is refused here, before a gift is stored under it.
        if (!PlayerExists(store, *player)) return Fail("no player " + *player);
        store.Transaction([&] { store.AddGift(*player, gift.dump()); });
        return 0;
    }
    // A review is a flag with a fixed name: "review --code X" stores the same as "flag --name
    // RateReview --value X".
    if (what == "flag" || what == "review") {
        const auto name = what == "review" ? std::optional<std::string>("RateReview") : option("name");
        const auto value = what == "review" ? option("code") : option("value");
        // Only these four names are accepted, so a misspelled flag is refused instead of being
        // stored.
        const bool known =
            name && (*name == "DevMode" || *name == "AdMode" || *name == "PurchaseReview" || *name == "RateReview");
        if (!known || !value)
            return Fail(what == "review" ? "review --db DB --code CODE [--player ID]"
                                         : "flag --db DB --name DevMode|AdMode|PurchaseReview --value TEXT "
                                           "[--player ID]");
        if (player && !PlayerExists(store, *player)) return Fail("no player " + *player);
        // Without --player the flag is stored under an empty player ID, which stands for every
        // player; the existence check above applies only to a named one.
        store.Transaction([&] { store.SetFlag(player.value_or(""), *name, *value); });
        return 0;
    }
    if (what == "command") {
        const auto name = option("name");
        if (!player || !name || name->empty())
            return Fail("command --db DB --player ID --name COMMAND [--data JSON-OBJECT]");
        // Stays empty when --data is not given, which asks for the stored copy as the usage text
        // says.
        std::string data;
        if (const auto given = option("data")) {
            // Malformed text parses to a discarded value without throwing, so the one is_object
            // test refuses it together with arrays and plain values. What is queued is the compact
            // form written by dump, not the text as typed.
            const json parsed = json::parse(*given, nullptr, false);
            if (!parsed.is_object()) return Fail("--data takes a JSON object");
            data = parsed.dump();
        }
        if (!PlayerExists(store, *player)) return Fail("no player " + *player);
        store.Transaction([&] { store.QueueCommand(*player, *name, data); });
        return 0;
    }
    return Fail(std::string("unknown subcommand ") + what + "\n" + BackendTool::Usage());
}

} // namespace

const char* BackendTool::Usage() {
    return "usage: vellora-backend SUBCOMMAND --db FILE|postgresql://… [options]\n"
           "  serve [--port N (0: any free)] [--host ADDRESS (127.0.0.1)] [--clock-offset SECONDS]\n"
           "  news add --title TEXT --body JSON-TEXT [--time ISO-TIME]\n"
           "  gift --player ID --type gems|stars [--amount N] [--message TEXT] [--origin TEXT] [--date YYYY-MM-DD]\n"
           "  flag --name DevMode|AdMode|PurchaseReview --value TEXT [--player ID (else every player)]\n"
           "  review --code CODE [--player ID (else every player)]\n"
           "  command --player ID --name COMMAND [--data JSON-OBJECT (else the stored copy)]\n"
           "  players\n";
}

int BackendTool::Main(int argc, const char* const* argv) {
    const auto args = Parse(argc, argv);
    // Checked before the store is opened, so a call without a subcommand or --db creates no
    // database file.
    if (!args || args->words.empty() || !args->options.count("db")) {
        std::cerr << Usage();
        return 2;
    }
    // Failures of the store, such as a file that cannot be opened or a lock conflict, arrive here
    // as exceptions and end with a message and code 1.
    try {
        auto store = OpenStore(args->options.at("db"));
        if (args->words[0] == "serve") return Serve(*store, *args);
        return Admin(*store, *args);
    } catch (const std::exception& e) {
        std::cerr << "vellora-backend: " << e.what() << "\n";
        return 1;
    }
}

} // namespace vellora
