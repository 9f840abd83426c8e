// vellora_prepare_save: writes a returning player's save into a data
// directory, for a check of the running game with --data-dir.
//
//   vellora_prepare_save --data-dir /tmp/back --away 7200 --stars 1
//       --managed delivery:1:1 --managed carrier:1 --managed export --champion 1:10:2@delivery:1:1
//       --coins 5000 --level carrier:1=12
//   vellora --headless --dt 0.015625 --seconds 12 --data-dir /tmp/back --screenshot back.png

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/PreparedSave.h"

namespace {

const char* Usage() {
    return "Usage: vellora_prepare_save --data-dir DIR [options]\n"
           "Writes DIR/UserData/PlayerData.dat: a player who played the current world before and\n"
           "left it SECONDS ago (a resume from more than 60 s away greets with the welcome-back window;\n"
           "a load always does).\n"
           "  --data-dir DIR       the directory the game is started with (--data-dir DIR)\n"
           "  --away SECONDS       time since the world was saved (default 7200)\n"
           "  --world N            the current world (default 1)\n"
           "  --stars N            progress stars of the current world (default 0)\n"
           "  --bought STATION     buys a station: a delivery slot, a factory's first stage (repeatable)\n"
           "  --managed STATION    buys it, its manager and a champion, so it runs by itself: the one\n"
           "                       --champion puts there, else the next free one at the automation level\n"
           "                       (repeatable)\n"
           "  --champion ID[:LEVEL[:STAGE]][@STATION]\n"
           "                       owns champion ID (1 to 16) at LEVEL (default 1) and evolve STAGE (0 to\n"
           "                       15, default 0), assigned to STATION when given (repeatable)\n"
           "  --coins AMOUNT       the current world's coins\n"
           "  --level STATION=N    the station's level (repeatable)\n"
           "  --set PATH=VALUE     any value of the save's JSON text, keys joined by '.':\n"
           "                       Gems=30, Worlds.1.Coins=5000, Worlds.1.Factories.1.Stage=2 (repeatable)\n"
           "STATION: delivery:DOCK:SLOT, carrier:DOCK, factory:DOCK or export\n"
           "Exit code 0 when written, 1 when it could not be written, 2 for a bad option.\n";
}

// Reads a finite number of at least 0 that fills the whole text: "7200" and "1e3" pass, while
// "12x", "-5", " 5" and "+5" do not. std::from_chars ignores the locale, so the decimal sign is a
// point everywhere. `out` may already be changed when the answer is false ("12x" leaves 12 in it),
// so a caller must give up on false, as main does.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    // The end check refuses trailing characters; the finite check is needed because
    // std::from_chars also accepts "inf" and "nan".
    return !text.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(out) && out >= 0.0;
}

// Goes through ParseNumber, so whole numbers in other spellings count too: "2.0" gives 2 and "1e3"
// gives 1000, while "2.5" is refused. Unlike there, `out` keeps its old value on failure.
bool ParseCount(const std::string& text, int& out) {
    double d = 0;
    if (!ParseNumber(text, d) || d != static_cast<double>(static_cast<int>(d))) return false;
    out = static_cast<int>(d);
    return true;
}

// Returns the exit code for a bad option, so that main can report and leave in one statement.
int Bad(const std::string& message) {
    std::fprintf(stderr, "vellora_prepare_save: %s\n%s", message.c_str(), Usage());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using vellora::test::PreparedSave;
    // The options only fill this record; nothing is written until all of them have been read, so a
    // bad option leaves the data directory as it was.
    PreparedSave save;
    std::string dataDir;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Asked before the check for a value, since help is the one option that takes none.
        if (name == "--help" || name == "-h") {
            std::fputs(Usage(), stdout);
            return 0;
        }
        // One check serves all the options below. The next argument is taken as the value whatever
        // it looks like, even when it starts with "--", and the loop then steps past it.
        if (i + 1 >= args.size()) return Bad(name + " needs a value");
        const std::string& value = args[++i];
        std::string error;
        if (name == "--data-dir") {
            dataDir = value;
        } else if (name == "--away") {
            if (!ParseNumber(value, save.awaySeconds)) return Bad("--away needs a number of seconds >= 0");
        } else if (name == "--world") {
            // ParseCount lets 0 through, so the lower bound is tested after it.
            if (!ParseCount(value, save.world) || save.world < 1) return Bad("--world needs a world id >= 1");
        } else if (name == "--stars") {
            if (!ParseCount(value, save.stars)) return Bad("--stars needs a whole number >= 0");
        } else if (name == "--bought" || name == "--managed") {
            const auto station = PreparedSave::ParseStation(value, &error);
            if (!station) return Bad(error);
            (name == "--bought" ? save.bought : save.managed).push_back(*station);
        } else if (name == "--champion") {
            const auto champion = PreparedSave::ParseChampion(value, &error);
            if (!champion) return Bad(error);
            save.champions.push_back(*champion);
        } else if (name == "--coins") {
            // Read into a local first, because `save.coins` is optional and must stay unset unless
            // the option is given.
            double coins = 0.0;
            if (!ParseNumber(value, coins)) return Bad("--coins needs an amount >= 0");
            save.coins = coins;
        } else if (name == "--level") {
            const auto level = PreparedSave::ParseLevel(value, &error);
            if (!level) return Bad(error);
            save.levels.push_back(*level);
        } else if (name == "--set") {
            // Only the first '=' splits, so a value may hold more of them: "A.B=x=y" sets "A.B" to
            // "x=y". The value may be empty, the path may not.
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0) return Bad("--set needs PATH=VALUE");
            save.values.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else {
            return Bad("unknown option: " + name);
        }
    }
    // Checked after the loop, so the option may stand anywhere; an empty directory name is refused
    // too.
    if (dataDir.empty()) return Bad("--data-dir is needed");
    std::string error;
    if (!save.Write(dataDir, &error)) {
        std::fprintf(stderr, "vellora_prepare_save: %s\n", error.c_str());
        return 1;
    }
    std::printf("Written: %s/UserData/PlayerData.dat\n", dataDir.c_str());
    return 0;
}
